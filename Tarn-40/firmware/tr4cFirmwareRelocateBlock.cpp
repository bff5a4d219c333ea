/*
 * Holds the four values of one relocate entry, with comparison by value.
 */
#include "Tarn-40/firmware/tr4cFirmwareRelocateBlock.h"

namespace Vek {

tr4cFirmwareRelocateBlock::tr4cFirmwareRelocateBlock(quint32 iSource, quint32 iDestination, quint32 iSize,
                                                     quint32 iFlag)
    : m_source(iSource)
    , m_destination(iDestination)
    , m_size(iSize)
    , m_flag(iFlag)
{
}

tr4cFirmwareRelocateBlock::~tr4cFirmwareRelocateBlock() = default;

// The flag counts as well: two blocks with equal areas but flags 0 and 1 are unequal.
bool tr4cFirmwareRelocateBlock::operator==(const tr4cFirmwareRelocateBlock& rOther) const
{
    return m_source == rOther.m_source && m_destination == rOther.m_destination && m_size == rOther.m_size
           && m_flag == rOther.m_flag;
}

} // namespace Vek
