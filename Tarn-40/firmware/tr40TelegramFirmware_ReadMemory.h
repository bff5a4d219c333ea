#pragma once

#include "Tarn-40/firmware/tr40TelegramFirmware.h"

namespace Vek {

// Asks for length bytes of device memory from address. Payload: address
// u32, length u32.
class tr40TelegramFirmware_ReadMemory : public tr40TelegramFirmware
{
    Q_GADGET
public:
    tr40TelegramFirmware_ReadMemory(quint32 iAddress = 0, quint32 iLength = 0);
    ~tr40TelegramFirmware_ReadMemory() override;

    quint32 address() const { return m_address; }
    quint32 length() const { return m_length; }
    void setAddress(quint32 iAddress);
    void setLength(quint32 iLength);

private:
    void rebuild();

    quint32 m_address;
    quint32 m_length;
};

} // namespace Vek
