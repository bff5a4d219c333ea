/*
 * Decodes a discover reply by copying fields from fixed offsets, after the base class has read the
 * header. A reply that fails a length check leaves the fields of an earlier parse in place.
 */
#include "Tarn-40/firmware/tr40ResponseFirmware_Discover.h"

namespace Vek {

namespace {

const int WordOffsets[7] = {8, 68, 72, 140, 144, 148, 152};
// offset, length
const int TextFields[3][2] = {{12, 16}, {36, 32}, {76, 64}};
const int PortOffset = 28;
const int MacOffset = 30;

} // namespace

tr40ResponseFirmware_Discover::tr40ResponseFirmware_Discover()
{
    setType(Type_Reply);
    setMessage(Discover);
}

tr40ResponseFirmware_Discover::~tr40ResponseFirmware_Discover() = default;

int tr40ResponseFirmware_Discover::parse(const QByteArray& rBytes)
{
    const int status = tr40TelegramFirmware::parse(rBytes);
    if (status != Status_Ok)
        return status;
    // Must come before the field reads: word 7 at 152 ends at byte 156, the furthest of all, and
    // fromLatin1 below reads through a raw pointer without a bounds check.
    if (rBytes.size() < ReplyMinimumSize)
        return Status_ReplyTooShort;
    for (int i = 0; i < 7; ++i)
        m_words[i] = readLE32(rBytes, WordOffsets[i]);
    for (int i = 0; i < 3; ++i)
        m_texts[i] = QString::fromLatin1(rBytes.constData() + TextFields[i][0], TextFields[i][1]);
    m_port = readLE16(rBytes, PortOffset);
    m_macAddress = tcMacAddress(rBytes.mid(MacOffset, 6));
    return Status_Ok;
}

quint32 tr40ResponseFirmware_Discover::word(int iIndex) const
{
    // Indexes count from 1, so word(7) is m_words[6].
    return iIndex >= 1 && iIndex <= 7 ? m_words[iIndex - 1] : 0;
}

QString tr40ResponseFirmware_Discover::text(int iIndex) const
{
    return iIndex >= 1 && iIndex <= 3 ? m_texts[iIndex - 1] : QString();
}

} // namespace Vek
