/*
 * Decodes a memory-read reply: the base class reads the header, then the result, size and data
 * follow.
 */
#include "Tarn-40/firmware/tr40ResponseFirmware_ReadMemory.h"

namespace Vek {

tr40ResponseFirmware_ReadMemory::tr40ResponseFirmware_ReadMemory()
{
    setType(Type_Reply);
    setMessage(ReadMemory);
}

tr40ResponseFirmware_ReadMemory::~tr40ResponseFirmware_ReadMemory() = default;

int tr40ResponseFirmware_ReadMemory::parse(const QByteArray& rBytes)
{
    const int status = tr40TelegramFirmware::parse(rBytes);
    if (status != Status_Ok)
        return status;
    if (rBytes.size() < ReplyMinimumSize)
        return Status_ReplyTooShort;
    m_result = readLE32(rBytes, 8);
    m_size = readLE32(rBytes, 12);
    // The size is the device's word: never read past the message.
    const qint64 available = rBytes.size() - DataOffset;
    // A 156-byte message holds 140 data bytes, so a size of 200 gives 140 and a size of 100 gives
    // 100. Comparing in 64 bits keeps a huge size from turning negative.
    m_data = rBytes.mid(DataOffset, int(qMin<qint64>(m_size, available)));
    return Status_Ok;
}

} // namespace Vek
