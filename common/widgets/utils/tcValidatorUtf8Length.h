#pragma once

#include <QValidator>

namespace Vek {

// Keeps a line edit's text within what a device stores of it: at most so
// many bytes of UTF-8 and, when given, so many characters (code points).
// Cuts only whole characters (grapheme clusters, so no emoji or accent is
// split): typing at the limit stops, and a longer text pasted or set is cut
// where it was put in, before the cursor, so the field shows what will be
// kept.
class tcValidatorUtf8Length : public QValidator
{
    Q_OBJECT
public:
    // iMaximumCharacters 0: no limit but the bytes.
    tcValidatorUtf8Length(int iMaximumBytes, int iMaximumCharacters, QObject* parent = nullptr);

    State validate(QString& rInput, int& rPosition) const override;
    void fixup(QString& rInput) const override;

    // The length in UTF-16 units of the longest start of rText, ending
    // between two characters, that holds at most the bytes and characters.
    static int fittingLength(const QString& rText, int iMaximumBytes, int iMaximumCharacters = 0);
    // rText cut to that length.
    static QString cut(const QString& rText, int iMaximumBytes, int iMaximumCharacters = 0);

private:
    int m_maximumBytes;
    int m_maximumCharacters;
};

} // namespace Vek
