#pragma once

#include <QByteArray>
#include <QObject>

namespace Vek {

// One message of the device's firmware service protocol, on UDP (discover)
// and on the firmware TCP connection. Little-endian header of 8 bytes:
//   version u8, type u8, message u16, payload length u32
// followed by the payload. Requests derive from it and rebuild their payload
// (and the header's payload length) on every setter, so a message is always
// ready to serialise; replies override parse.
class tr40TelegramFirmware
{
    Q_GADGET
public:
    enum Message : int {
        Discover = 0x0001,
        WriteFlash = 0x0106,
        ReadMemory = 0x010A,
        RelocateFlash = 0x010B,
    };
    Q_ENUM(Message)

    enum Status : int {
        Status_Ok = 0,
        Status_HeaderTooShort = 1,
        Status_ReplyTooShort = 2,
    };
    Q_ENUM(Status)

    enum Type : int {
        Type_Request = 0,
        Type_Reply = 1,
    };
    Q_ENUM(Type)

    static constexpr int HeaderSize = 8;
    static constexpr quint8 RequestVersion = 0x10;
    // Replies are shorter than this only when damaged.
    static constexpr int ReplyMinimumSize = 156;

    tr40TelegramFirmware();
    virtual ~tr40TelegramFirmware();

    // Header, then the payload.
    virtual QByteArray serialize() const;
    // Reads the header only; the payload is left alone. A Status.
    virtual int parse(const QByteArray& rBytes);

    quint8 version() const { return m_version; }
    quint8 type() const { return m_type; }
    // The code as received; compare with Message.
    int message() const { return m_message; }
    quint32 payloadLength() const { return m_payloadLength; }
    QByteArray payload() const { return m_payload; }

    void setMessage(int iMessage) { m_message = quint16(iMessage); }
    // Also sets the header's payload length to its size.
    void setPayload(const QByteArray& rPayload);

    // Little-endian readers; a field outside the bytes reads as 0.
    static quint16 readLE16(const QByteArray& rBytes, int iOffset);
    static quint32 readLE32(const QByteArray& rBytes, int iOffset);
    static void appendLE16(QByteArray& rBytes, quint16 iValue);
    static void appendLE32(QByteArray& rBytes, quint32 iValue);

protected:
    void setType(quint8 iType) { m_type = iType; }

private:
    quint8 m_version = RequestVersion;
    quint8 m_type = Type_Request;
    quint16 m_message = 0;
    quint32 m_payloadLength = 0;
    QByteArray m_payload;
};

} // namespace Vek
