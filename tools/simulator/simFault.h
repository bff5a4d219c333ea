#pragma once

#include <QByteArray>

namespace Vek {

// A misbehaviour the simulated device shows when it answers one request.
// Built with the named constructors; injected per command or for the next
// request through simDevice.
class simFault
{
public:
    enum Kind {
        Kind_None,
        Kind_NoAnswer,        // the request is dropped: not carried out, never answered
        Kind_PartialAnswer,   // the first bytes of the answer, then silence for this request
        Kind_SplitAnswer,     // the answer in pieces with a pause between them
        Kind_WrongChecksum,   // the answer telegram's checksum byte is off by one
        Kind_ErrorAnswer,     // the error answer instead; the request is not carried out
        Kind_ExtraFrame,      // an unsolicited envelope follows the answer
        Kind_CloseMidAnswer,  // the first bytes of the answer, then the device closes the connection
        Kind_RawGap,          // a pause inside a picture transfer
        Kind_HugeChunkLength, // the first picture chunk announces a huge length
    };

    simFault() = default; // no fault

    static simFault noAnswer();
    // iBytes < 0: half of the answer (at least one byte, never all of it).
    static simFault partialAnswer(int iBytes = -1);
    static simFault splitAnswer(int iPieces = 2, int iDelayMs = 100);
    static simFault wrongChecksum();
    static simFault errorAnswer();
    // Empty bytes: the accepted answer 00 06 AA 02 80 80. iDelayMs 0: written
    // together with the answer; otherwise that long after it.
    static simFault extraFrame(const QByteArray& rBytes = QByteArray(), int iDelayMs = 0);
    static simFault closeMidAnswer(int iBytes = -1);
    // The pause comes after iAfterChunks whole chunks of the transfer.
    static simFault rawGap(int iDelayMs, int iAfterChunks = 1);
    static simFault hugeChunkLength(quint32 iLength = 0xFFFFFFF0u);

    Kind kind() const;
    int bytes() const;
    int pieces() const;
    int delay() const;
    QByteArray extra() const;
    int afterChunks() const;
    quint32 chunkLength() const;

    // Cuts an answer the way a partial or closing fault sends it.
    int cutLength(int iAnswerSize) const;

private:
    explicit simFault(Kind eKind);

    Kind m_kind = Kind_None;
    int m_bytes = -1;
    int m_pieces = 2;
    int m_delay = 0;
    QByteArray m_extra;
    int m_afterChunks = 1;
    quint32 m_chunkLength = 0;
};

} // namespace Vek
