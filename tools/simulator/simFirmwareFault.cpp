/*
 * Builds faults through named factories, each storing its kind plus the number, delay or bytes
 * that kind needs, which the getters hand back.
 */
#include "tools/simulator/simFirmwareFault.h"

#include <QtGlobal>

namespace Vek {

simFirmwareFault::simFirmwareFault(Kind eKind, int iValue)
    : m_kind(eKind)
    , m_value(iValue)
{
}

simFirmwareFault simFirmwareFault::drop()
{
    return simFirmwareFault(Kind_Drop);
}

simFirmwareFault simFirmwareFault::corruptByte(int iDataOffset)
{
    return simFirmwareFault(Kind_CorruptByte, iDataOffset);
}

simFirmwareFault simFirmwareFault::split(int iPieces, int iDelayMs)
{
    // One piece would be no split and a negative delay no pause, so split(1, -5) gives value 2 and
    // delay 0.
    simFirmwareFault fault(Kind_Split, qMax(2, iPieces));
    fault.m_delay = qMax(0, iDelayMs);
    return fault;
}

simFirmwareFault simFirmwareFault::wrongCode(int iCode)
{
    return simFirmwareFault(Kind_WrongCode, iCode);
}

simFirmwareFault simFirmwareFault::unsolicited(const QByteArray& rBytes)
{
    simFirmwareFault fault(Kind_Unsolicited);
    fault.m_bytes = rBytes;
    return fault;
}

simFirmwareFault simFirmwareFault::shortReply(int iBytes)
{
    // A negative count becomes 0, which leaves no byte of the reply to send.
    return simFirmwareFault(Kind_Short, qMax(0, iBytes));
}

simFirmwareFault simFirmwareFault::close()
{
    return simFirmwareFault(Kind_Close);
}

simFirmwareFault simFirmwareFault::silent()
{
    return simFirmwareFault(Kind_Silent);
}

} // namespace Vek
