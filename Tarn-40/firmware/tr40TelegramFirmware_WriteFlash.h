#pragma once

#include "Tarn-40/firmware/tr40TelegramFirmware.h"

namespace Vek {

// Writes data into device flash at address. Payload: address u32, flag u32,
// length u32, then the data bytes. The length word is a field of its own:
// it is not derived from the data.
class tr40TelegramFirmware_WriteFlash : public tr40TelegramFirmware
{
    Q_GADGET
public:
    // Header and the three words: what goes out before the data.
    static constexpr int HeadSize = HeaderSize + 12;

    tr40TelegramFirmware_WriteFlash();
    ~tr40TelegramFirmware_WriteFlash() override;

    quint32 address() const { return m_address; }
    quint32 flag() const { return m_flag; }
    quint32 length() const { return m_length; }
    QByteArray data() const { return m_data; }
    void setAddress(quint32 iAddress);
    void setFlag(quint32 iFlag);
    void setLength(quint32 iLength);
    void setData(const QByteArray& rData);

private:
    void rebuild();

    quint32 m_address = 0;
    quint32 m_flag = 1;
    quint32 m_length = 0;
    QByteArray m_data;
};

} // namespace Vek
