/*
 * Builds a memory-read request, encoding its payload anew whenever the address or length changes.
 */
#include "Tarn-40/firmware/tr40TelegramFirmware_ReadMemory.h"

namespace Vek {

tr40TelegramFirmware_ReadMemory::tr40TelegramFirmware_ReadMemory(quint32 iAddress, quint32 iLength)
    : m_address(iAddress)
    , m_length(iLength)
{
    setMessage(ReadMemory);
    rebuild();
}

tr40TelegramFirmware_ReadMemory::~tr40TelegramFirmware_ReadMemory() = default;

void tr40TelegramFirmware_ReadMemory::setAddress(quint32 iAddress)
{
    m_address = iAddress;
    rebuild();
}

void tr40TelegramFirmware_ReadMemory::setLength(quint32 iLength)
{
    m_length = iLength;
    rebuild();
}

// Address 0x100 and length 16 give 00 01 00 00 10 00 00 00; setPayload then puts 8 into the
// header's payload length.
void tr40TelegramFirmware_ReadMemory::rebuild()
{
    QByteArray payload;
    appendLE32(payload, m_address);
    appendLE32(payload, m_length);
    setPayload(payload);
}

} // namespace Vek
