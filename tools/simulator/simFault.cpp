/*
 * Describes one fault as a plain value: a kind and the numbers or bytes that go with it. The named
 * constructors fill in just the fields their kind uses and leave the others at their defaults, so
 * read kind() before relying on a field.
 */
#include "tools/simulator/simFault.h"

#include <QtGlobal>

namespace Vek {

simFault::simFault(Kind eKind)
    : m_kind(eKind)
{
}

simFault simFault::noAnswer()
{
    return simFault(Kind_NoAnswer);
}

simFault simFault::partialAnswer(int iBytes)
{
    simFault fault(Kind_PartialAnswer);
    fault.m_bytes = iBytes;
    return fault;
}

simFault simFault::splitAnswer(int iPieces, int iDelayMs)
{
    simFault fault(Kind_SplitAnswer);
    // Fewer than two pieces would not split anything, so 0 or 1 becomes 2.
    fault.m_pieces = qMax(2, iPieces);
    fault.m_delay = qMax(0, iDelayMs);
    return fault;
}

simFault simFault::wrongChecksum()
{
    return simFault(Kind_WrongChecksum);
}

simFault simFault::errorAnswer()
{
    return simFault(Kind_ErrorAnswer);
}

simFault simFault::extraFrame(const QByteArray& rBytes, int iDelayMs)
{
    simFault fault(Kind_ExtraFrame);
    fault.m_extra = rBytes.isEmpty() ? QByteArray::fromHex("0006aa028080") : rBytes;
    fault.m_delay = qMax(0, iDelayMs);
    return fault;
}

simFault simFault::closeMidAnswer(int iBytes)
{
    simFault fault(Kind_CloseMidAnswer);
    fault.m_bytes = iBytes;
    return fault;
}

simFault simFault::rawGap(int iDelayMs, int iAfterChunks)
{
    simFault fault(Kind_RawGap);
    fault.m_delay = qMax(0, iDelayMs);
    fault.m_afterChunks = qMax(1, iAfterChunks);
    return fault;
}

simFault simFault::hugeChunkLength(quint32 iLength)
{
    simFault fault(Kind_HugeChunkLength);
    fault.m_chunkLength = iLength;
    return fault;
}

simFault::Kind simFault::kind() const
{
    return m_kind;
}

int simFault::bytes() const
{
    return m_bytes;
}

int simFault::pieces() const
{
    return m_pieces;
}

int simFault::delay() const
{
    return m_delay;
}

QByteArray simFault::extra() const
{
    return m_extra;
}

int simFault::afterChunks() const
{
    return m_afterChunks;
}

quint32 simFault::chunkLength() const
{
    return m_chunkLength;
}

int simFault::cutLength(int iAnswerSize) const
{
    // An answer of one byte or none cannot be cut into a non-empty part that is still incomplete.
    if (iAnswerSize <= 1)
        return 0;
    const int wanted = m_bytes < 0 ? iAnswerSize / 2 : m_bytes;
    // At least one byte goes out and at least one is missing. For an answer of 10 bytes, -1 gives
    // 5, 0 gives 1 and 20 gives 9.
    return qBound(1, wanted, iAnswerSize - 1);
}

} // namespace Vek
