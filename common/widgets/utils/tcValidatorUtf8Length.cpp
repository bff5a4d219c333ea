#include "common/widgets/utils/tcValidatorUtf8Length.h"

#include <QTextBoundaryFinder>

namespace Vek {

namespace {

// Bytes and code points of a piece of text. A lone surrogate counts as the
// three bytes of the replacement character it is encoded as.
void measure(const QString& rText, int iFrom, int iTo, qint64& rBytes, qint64& rCharacters)
{
    for (int i = iFrom; i < iTo; ++i) {
        const QChar c = rText.at(i);
        ++rCharacters;
        if (c.isHighSurrogate() && i + 1 < iTo && rText.at(i + 1).isLowSurrogate()) {
            rBytes += 4;
            ++i;
        } else if (c.unicode() < 0x80) {
            rBytes += 1;
        } else if (c.unicode() < 0x800) {
            rBytes += 2;
        } else {
            rBytes += 3;
        }
    }
}

bool fits(qint64 iBytes, qint64 iCharacters, int iMaximumBytes, int iMaximumCharacters)
{
    return iBytes <= iMaximumBytes && (iMaximumCharacters <= 0 || iCharacters <= iMaximumCharacters);
}

} // namespace

tcValidatorUtf8Length::tcValidatorUtf8Length(int iMaximumBytes, int iMaximumCharacters, QObject* parent)
    : QValidator(parent), m_maximumBytes(qMax(0, iMaximumBytes)), m_maximumCharacters(qMax(0, iMaximumCharacters))
{
}

int tcValidatorUtf8Length::fittingLength(const QString& rText, int iMaximumBytes, int iMaximumCharacters)
{
    qint64 bytes = 0;
    qint64 characters = 0;
    measure(rText, 0, rText.size(), bytes, characters);
    if (fits(bytes, characters, iMaximumBytes, iMaximumCharacters))
        return rText.size();
    bytes = 0;
    characters = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, rText);
    int start = 0;
    for (int end = finder.toNextBoundary(); end > start; end = finder.toNextBoundary()) {
        measure(rText, start, end, bytes, characters);
        if (!fits(bytes, characters, iMaximumBytes, iMaximumCharacters))
            return start;
        start = end;
    }
    return start;
}

QString tcValidatorUtf8Length::cut(const QString& rText, int iMaximumBytes, int iMaximumCharacters)
{
    return rText.left(fittingLength(rText, iMaximumBytes, iMaximumCharacters));
}

QValidator::State tcValidatorUtf8Length::validate(QString& rInput, int& rPosition) const
{
    if (fittingLength(rInput, m_maximumBytes, m_maximumCharacters) == rInput.size())
        return Acceptable;
    // What was just put in ends at the cursor: the text after it stays, and
    // of the text before it the start that leaves room for it.
    const int position = qBound(0, rPosition, rInput.size());
    const QString after = rInput.mid(position);
    qint64 afterBytes = 0;
    qint64 afterCharacters = 0;
    measure(after, 0, after.size(), afterBytes, afterCharacters);
    if (!fits(afterBytes, afterCharacters, m_maximumBytes, m_maximumCharacters)) {
        rInput = cut(after, m_maximumBytes, m_maximumCharacters);
        rPosition = 0;
        return Acceptable;
    }
    const int roomBytes = int(m_maximumBytes - afterBytes);
    const int roomCharacters = m_maximumCharacters > 0 ? qMax(0, int(m_maximumCharacters - afterCharacters)) : 0;
    // With no room left for characters the start is empty.
    const QString before = m_maximumCharacters > 0 && roomCharacters == 0
            ? QString()
            : cut(rInput.left(position), roomBytes, roomCharacters);
    rInput = before + after;
    rPosition = before.size();
    return Acceptable;
}

void tcValidatorUtf8Length::fixup(QString& rInput) const
{
    rInput = cut(rInput, m_maximumBytes, m_maximumCharacters);
}

} // namespace Vek
