/*
 * Packs and unpacks the header and supplies the little-endian helpers shared by requests and
 * replies. Serialising writes the stored payload length as it stands, which setting the payload
 * keeps in step. Parsing overwrites that length but not the payload, so the two may differ
 * afterwards.
 */
#include "Tarn-40/firmware/tr40TelegramFirmware.h"

namespace Vek {

tr40TelegramFirmware::tr40TelegramFirmware() = default;

tr40TelegramFirmware::~tr40TelegramFirmware() = default;

QByteArray tr40TelegramFirmware::serialize() const
{
    QByteArray bytes;
    bytes.reserve(HeaderSize + m_payload.size());
    bytes.append(char(m_version));
    bytes.append(char(m_type));
    appendLE16(bytes, m_message);
    appendLE32(bytes, m_payloadLength);
    bytes.append(m_payload);
    return bytes;
}

int tr40TelegramFirmware::parse(const QByteArray& rBytes)
{
    if (rBytes.size() < HeaderSize)
        return Status_HeaderTooShort;
    m_version = quint8(rBytes.at(0));
    m_type = quint8(rBytes.at(1));
    m_message = readLE16(rBytes, 2);
    m_payloadLength = readLE32(rBytes, 4);
    return Status_Ok;
}

void tr40TelegramFirmware::setPayload(const QByteArray& rPayload)
{
    m_payload = rPayload;
    m_payloadLength = quint32(rPayload.size());
}

quint16 tr40TelegramFirmware::readLE16(const QByteArray& rBytes, int iOffset)
{
    // Subtracting from the size, not adding to the offset, avoids overflow and also rejects arrays
    // shorter than the field.
    if (iOffset < 0 || iOffset > rBytes.size() - 2)
        return 0;
    // Bytes 06 01 give 0x0106. The quint8 casts stop a signed char from extending its sign into
    // the high bits.
    return quint16(quint8(rBytes.at(iOffset)) | quint8(rBytes.at(iOffset + 1)) << 8);
}

quint32 tr40TelegramFirmware::readLE32(const QByteArray& rBytes, int iOffset)
{
    if (iOffset < 0 || iOffset > rBytes.size() - 4)
        return 0;
    quint32 value = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint8(rBytes.at(iOffset + i));
    return value;
}

void tr40TelegramFirmware::appendLE16(QByteArray& rBytes, quint16 iValue)
{
    rBytes.append(char(iValue & 0xFF));
    rBytes.append(char(iValue >> 8));
}

void tr40TelegramFirmware::appendLE32(QByteArray& rBytes, quint32 iValue)
{
    for (int i = 0; i < 4; ++i)
        rBytes.append(char((iValue >> (8 * i)) & 0xFF));
}

} // namespace Vek
