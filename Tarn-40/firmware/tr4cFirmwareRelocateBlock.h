#pragma once

#include <QtGlobal>

namespace Vek {

// One entry of a relocate request: the device copies size bytes from source
// to destination. Kept by value in the request's list.
class tr4cFirmwareRelocateBlock
{
public:
    tr4cFirmwareRelocateBlock() = default;
    tr4cFirmwareRelocateBlock(quint32 iSource, quint32 iDestination, quint32 iSize, quint32 iFlag = 1);
    virtual ~tr4cFirmwareRelocateBlock();

    quint32 source() const { return m_source; }
    quint32 destination() const { return m_destination; }
    quint32 size() const { return m_size; }
    quint32 flag() const { return m_flag; }

    void setSource(quint32 iSource) { m_source = iSource; }
    void setDestination(quint32 iDestination) { m_destination = iDestination; }
    void setSize(quint32 iSize) { m_size = iSize; }
    void setFlag(quint32 iFlag) { m_flag = iFlag; }

    bool operator==(const tr4cFirmwareRelocateBlock& rOther) const;

private:
    // Payload order.
    quint32 m_source = 0;
    quint32 m_destination = 0;
    quint32 m_size = 0;
    quint32 m_flag = 1;
};

} // namespace Vek
