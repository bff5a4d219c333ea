/*
 * Builds a flash-write request, encoding the payload again after each setter, so the setters may
 * be called in any order.
 */
#include "Tarn-40/firmware/tr40TelegramFirmware_WriteFlash.h"

namespace Vek {

tr40TelegramFirmware_WriteFlash::tr40TelegramFirmware_WriteFlash()
{
    setMessage(WriteFlash);
    rebuild();
}

tr40TelegramFirmware_WriteFlash::~tr40TelegramFirmware_WriteFlash() = default;

void tr40TelegramFirmware_WriteFlash::setAddress(quint32 iAddress)
{
    m_address = iAddress;
    rebuild();
}

void tr40TelegramFirmware_WriteFlash::setFlag(quint32 iFlag)
{
    m_flag = iFlag;
    rebuild();
}

void tr40TelegramFirmware_WriteFlash::setLength(quint32 iLength)
{
    m_length = iLength;
    rebuild();
}

void tr40TelegramFirmware_WriteFlash::setData(const QByteArray& rData)
{
    m_data = rData;
    rebuild();
}

void tr40TelegramFirmware_WriteFlash::rebuild()
{
    QByteArray payload;
    payload.reserve(12 + m_data.size());
    appendLE32(payload, m_address);
    appendLE32(payload, m_flag);
    // Written as set, whatever the data's size. The header's payload length does follow the data:
    // 256 bytes give 12 + 256 = 268.
    appendLE32(payload, m_length);
    payload.append(m_data);
    setPayload(payload);
}

} // namespace Vek
