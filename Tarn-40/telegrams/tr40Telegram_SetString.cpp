/*
 * Turns a text into a counted list of UTF-8 bytes. Both setters store their value and rebuild the
 * whole list, since type and text together decide its length.
 */
#include "Tarn-40/telegrams/tr40Telegram_SetString.h"

namespace Vek {

tr40Telegram_SetString::tr40Telegram_SetString()
{
    // The same list that rebuild() gives for an empty name: type, then a count of 0.
    setUp(staticMetaObject, Command_SetString, {StringType_Name, 0});
}

tr40Telegram_SetString::~tr40Telegram_SetString() = default;

void tr40Telegram_SetString::setType(int iType)
{
    m_type = iType;
    rebuild();
}

void tr40Telegram_SetString::setText(const QString& rText)
{
    // Stored uncut, so a later change of type cuts the full text again at the new limit.
    m_text = rText;
    rebuild();
}

QByteArray tr40Telegram_SetString::encode(const QString& rText, int iMaxBytes)
{
    QByteArray bytes = rText.toUtf8();
    if (bytes.size() <= iMaxBytes)
        return bytes;
    // The text is longer than the limit here, so at(end) is in range. With 63 ASCII letters and a
    // two-byte character, 65 bytes against 64, index 64 holds the second byte; end steps back to
    // 63 and the character is dropped whole. A negative limit gives an empty result.
    int end = qMax(iMaxBytes, 0);
    // Step back over continuation bytes (10xxxxxx) to the start of the
    // character that does not fit.
    while (end > 0 && (quint8(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

void tr40Telegram_SetString::rebuild()
{
    // A type other than StringType_Name gets the shorter preset limit.
    const QByteArray bytes = encode(m_text, m_type == StringType_Name ? MaxNameBytes : MaxPresetNameBytes);
    QVector<int> parameters;
    parameters.reserve(bytes.size() + 2);
    // The count is taken after the cut and in bytes, not characters.
    parameters << m_type << bytes.size();
    // The cast keeps bytes from 0x80 up positive where char is signed: 0xC3 goes in as 195, not
    // -61.
    for (const char byte : bytes)
        parameters << quint8(byte);
    setParameters(parameters);
}

} // namespace Vek
