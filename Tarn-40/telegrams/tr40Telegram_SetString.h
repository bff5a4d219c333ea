#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Sets the device name or a preset name. Parameters: StringType, byte
// count n, then the n bytes of the text in UTF-8 (what every reader of
// names decodes), at most 64 for the name and 32 for a preset, cut before
// a character that would not fit whole.
class tr40Telegram_SetString : public tr40Telegram
{
    Q_GADGET
public:
    static constexpr int MaxNameBytes = 64;
    static constexpr int MaxPresetNameBytes = 32;

    tr40Telegram_SetString();
    ~tr40Telegram_SetString() override;

    void setType(int iType);
    void setText(const QString& rText);
    int type() const { return m_type; }
    QString text() const { return m_text; }

    // The UTF-8 bytes of rText, cut at a character boundary to at most
    // iMaxBytes.
    static QByteArray encode(const QString& rText, int iMaxBytes);

private:
    void rebuild();

    int m_type = StringType_Name;
    QString m_text;
};

} // namespace Vek
