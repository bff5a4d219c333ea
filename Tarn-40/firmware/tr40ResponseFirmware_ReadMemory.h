#pragma once

#include "Tarn-40/firmware/tr40TelegramFirmware.h"

namespace Vek {

// The device's answer to a memory read (at least 156 bytes): result u32 at
// 8, size u32 at 12, then the data from 16 (fewer bytes than size when the
// message is shorter).
class tr40ResponseFirmware_ReadMemory : public tr40TelegramFirmware
{
    Q_GADGET
public:
    static constexpr int DataOffset = 16;

    tr40ResponseFirmware_ReadMemory();
    ~tr40ResponseFirmware_ReadMemory() override;

    int parse(const QByteArray& rBytes) override;

    quint32 result() const { return m_result; }
    quint32 size() const { return m_size; }
    QByteArray data() const { return m_data; }

private:
    quint32 m_result = 0;
    quint32 m_size = 0;
    QByteArray m_data;
};

} // namespace Vek
