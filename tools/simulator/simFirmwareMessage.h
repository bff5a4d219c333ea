#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace Vek {

// The simulator's own codec of the firmware service protocol. Every
// message: version u8, type u8, code u16, payload length u32 (all
// little-endian), then the payload. Requests carry version 0x10, type 0 and
// the payload's length; replies carry type 1.
class simFirmwareMessage
{
public:
    enum Code {
        Code_Discover = 0x0001,
        Code_WriteFlash = 0x0106,
        Code_ReadMemory = 0x010A,
        Code_RelocateFlash = 0x010B,
    };

    // What a reply's payload-length field counts; the device's choice is
    // open, so the simulator can play either.
    enum LengthMode {
        LengthMode_PayloadOnly,
        LengthMode_HeaderIncluded,
    };

    struct Relocation
    {
        quint32 source = 0;
        quint32 destination = 0;
        quint32 size = 0;
        quint32 flag = 0;
    };

    static constexpr int HeaderSize = 8;
    static constexpr quint8 Version = 0x10;
    static constexpr int DiscoverReplySize = 156;
    static constexpr int ReadReplyMinimumSize = 156;
    static constexpr int ReadReplyDataOffset = 16;
    static constexpr int WriteFlashHeadSize = 12;
    static constexpr int DiscoverPortOffset = 28;
    static constexpr int DiscoverMacOffset = 30;

    quint8 version = Version;
    quint8 type = 0;
    quint16 code = 0;
    quint32 payloadLength = 0;
    QByteArray payload;

    // Reads the header of the first 8 bytes; false when there are fewer.
    bool decodeHeader(const QByteArray& rBytes);
    // The header as it stands, then the payload.
    QByteArray encode() const;

    // A u32 of the payload; 0 outside it.
    quint32 payloadWord(int iOffset) const;
    // The relocation entries the payload holds (as many as fit).
    QList<Relocation> relocations() const;
    // What makes this request unsound: header, code, payload length and
    // layout, flags; empty when it is a sound request.
    QStringList requestErrors() const;

    static QByteArray discoverKey();
    static QString codeName(int iCode);

    // Requests, as a sound client sends them.
    static simFirmwareMessage discoverRequest();
    static simFirmwareMessage readMemoryRequest(quint32 iAddress, quint32 iLength);
    static simFirmwareMessage writeFlashRequest(quint32 iAddress, quint32 iFlag, quint32 iLength,
                                                const QByteArray& rData);
    static simFirmwareMessage relocateFlashRequest(const QList<Relocation>& rEntries);

    // Replies: type 1, the payload-length field as the mode says.
    static simFirmwareMessage reply(int iCode, const QByteArray& rPayload, LengthMode eMode);
    // result, size, data; zero-padded to the 156 bytes every reply has.
    static simFirmwareMessage readMemoryReply(quint32 iResult, const QByteArray& rData, LengthMode eMode);
    // 156 bytes: word 1, text 1 (16), port, MAC (6), text 2 (32), words 2
    // and 3, text 3 (64), words 4 to 7.
    static simFirmwareMessage discoverReply(quint16 iPort, const QByteArray& rMac, LengthMode eMode);

    static void appendWord(QByteArray& rBytes, quint32 iValue);
    static quint32 word(const QByteArray& rBytes, int iOffset);
};

} // namespace Vek
