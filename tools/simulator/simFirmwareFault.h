#pragma once

#include <QByteArray>

namespace Vek {

// A misbehaviour of the simulated device's firmware service, for one reply:
// a memory-read reply chosen by its number, or discover replies.
class simFirmwareFault
{
public:
    enum Kind {
        Kind_None,
        Kind_Drop,        // no reply; the request is carried out
        Kind_CorruptByte, // one data byte of the reply is inverted
        Kind_Split,       // the reply in pieces with a pause between them
        Kind_WrongCode,   // the reply carries another message code
        Kind_Unsolicited, // another message goes out just before the reply
        Kind_Short,       // only the first bytes of the reply
        Kind_Close,       // the device closes the connection instead of replying
        Kind_Silent,      // no reply, and no reply to anything after it
    };

    simFirmwareFault() = default; // no fault

    static simFirmwareFault drop();
    // iDataOffset < 0: the middle of the data.
    static simFirmwareFault corruptByte(int iDataOffset = -1);
    static simFirmwareFault split(int iPieces = 3, int iDelayMs = 50);
    static simFirmwareFault wrongCode(int iCode = 0x0001);
    // Empty bytes: a discover reply.
    static simFirmwareFault unsolicited(const QByteArray& rBytes = QByteArray());
    static simFirmwareFault shortReply(int iBytes);
    static simFirmwareFault close();
    static simFirmwareFault silent();

    Kind kind() const { return m_kind; }
    int value() const { return m_value; }
    int delay() const { return m_delay; }
    QByteArray bytes() const { return m_bytes; }

private:
    explicit simFirmwareFault(Kind eKind, int iValue = 0);

    Kind m_kind = Kind_None;
    int m_value = 0;
    int m_delay = 0;
    QByteArray m_bytes;
};

} // namespace Vek
