/*
 * Converts firmware messages between fields and little-endian bytes, checks requests and builds
 * both requests and replies. All numbers in a payload go through appendWord() or payloadWord(),
 * except the port of a discover reply, which has two bytes. The builders fill the payload first
 * and take its length last. Decoding covers the header alone, so the payload must be set
 * separately before the payload readers or requestErrors() can tell anything.
 */
#include "tools/simulator/simFirmwareMessage.h"

namespace Vek {

namespace {

// Gives exactly iSize bytes: longer text is cut, shorter text is filled with zeros. "Tarn-40" at
// size 16 becomes 7 characters and 9 zeros, so the fields after it keep their offsets.
QByteArray padded(const QByteArray& rText, int iSize)
{
    QByteArray bytes = rText.left(iSize);
    bytes.append(QByteArray(iSize - bytes.size(), '\0'));
    return bytes;
}

} // namespace

bool simFirmwareMessage::decodeHeader(const QByteArray& rBytes)
{
    // Too few bytes leave every field as it was.
    if (rBytes.size() < HeaderSize)
        return false;
    version = quint8(rBytes.at(0));
    type = quint8(rBytes.at(1));
    // The casts to quint8 keep bytes from 0x80 up from being sign-extended where char is signed.
    // The bytes 0A 01 give 0x010A.
    code = quint16(quint8(rBytes.at(2)) | quint8(rBytes.at(3)) << 8);
    payloadLength = word(rBytes, 4);
    return true;
}

QByteArray simFirmwareMessage::encode() const
{
    QByteArray bytes;
    bytes.reserve(HeaderSize + payload.size());
    bytes.append(char(version));
    bytes.append(char(type));
    bytes.append(char(code & 0xFF));
    bytes.append(char(code >> 8));
    // The length field is written as stored, not taken from the payload, so a reply can count its
    // header too.
    appendWord(bytes, payloadLength);
    bytes.append(payload);
    return bytes;
}

quint32 simFirmwareMessage::payloadWord(int iOffset) const
{
    return word(payload, iOffset);
}

QList<simFirmwareMessage::Relocation> simFirmwareMessage::relocations() const
{
    QList<Relocation> entries;
    // The count comes from the sender and may be as high as 0xFFFFFFFF, so the arithmetic is done
    // in 64 bits. The size test ends the loop after the last whole entry: a payload of 40 bytes
    // holds two, as 4 + 32 fits and 4 + 48 does not, whatever larger count it claims.
    const qint64 count = payloadWord(0);
    for (qint64 i = 0; i < count && 4 + 16 * (i + 1) <= payload.size(); ++i) {
        const int at = int(4 + 16 * i);
        entries.append({payloadWord(at), payloadWord(at + 4), payloadWord(at + 8), payloadWord(at + 12)});
    }
    return entries;
}

QStringList simFirmwareMessage::requestErrors() const
{
    QStringList errors;
    const QString name = codeName(code);
    if (version != Version)
        errors << QStringLiteral("%1: version 0x%2, not 0x10").arg(name).arg(version, 2, 16, QLatin1Char('0'));
    if (type != 0)
        errors << QStringLiteral("%1: type %2 in a request").arg(name).arg(type);
    // Both sides are needed here: the length from the header and the payload as it was stored.
    if (payloadLength != quint32(payload.size()))
        errors << QStringLiteral("%1: payload length %2 for %3 payload bytes").arg(name).arg(payloadLength).arg(payload.size());

    const int size = payload.size();
    switch (code) {
    case Code_Discover:
        if (payload != discoverKey())
            errors << QStringLiteral("Discover: payload is not the key text");
        break;
    case Code_ReadMemory:
        // The size is tested first because payloadWord() gives 0 for a missing word, which would
        // pass as a valid range. The sum is made in 64 bits so that it cannot wrap: 0xFFFFFFFF + 1
        // still fits, 0xFFFFFFFF + 2 is an error.
        if (size != 8)
            errors << QStringLiteral("ReadMemory: %1 payload bytes, not 8").arg(size);
        else if (quint64(payloadWord(0)) + payloadWord(4) > Q_UINT64_C(0x100000000))
            errors << QStringLiteral("ReadMemory: 0x%1 + %2 runs past the address space").arg(payloadWord(0), 0, 16).arg(payloadWord(4));
        break;
    case Code_WriteFlash: {
        // Stops here because the head is incomplete and the data size computed below would be
        // negative.
        if (size < WriteFlashHeadSize) {
            errors << QStringLiteral("WriteFlash: %1 payload bytes, fewer than 12").arg(size);
            break;
        }
        const quint32 address = payloadWord(0), flag = payloadWord(4), length = payloadWord(8);
        const int data = size - WriteFlashHeadSize;
        if (flag != 1)
            errors << QStringLiteral("WriteFlash: flag %1, not 1").arg(flag);
        if (length != quint32(data))
            errors << QStringLiteral("WriteFlash: length word %1 for %2 data bytes").arg(length).arg(data);
        // The range is judged by the bytes really present, not by the length word, which may
        // disagree with them.
        if (quint64(address) + quint32(data) > Q_UINT64_C(0x100000000))
            errors << QStringLiteral("WriteFlash: 0x%1 + %2 runs past the address space").arg(address, 0, 16).arg(data);
        break;
    }
    case Code_RelocateFlash: {
        if (size < 4) {
            errors << QStringLiteral("RelocateFlash: %1 payload bytes, fewer than 4").arg(size);
            break;
        }
        const quint32 count = payloadWord(0);
        // Two entries need exactly 4 + 32 = 36 bytes. An empty list counts as an error as well.
        if (count == 0 || quint64(size) != 4 + 16 * quint64(count))
            errors << QStringLiteral("RelocateFlash: %1 entries in %2 payload bytes").arg(count).arg(size);
        // relocations() returns whole entries only, so a wrong count is reported above and the
        // entries that are there are still checked.
        for (const Relocation& entry : relocations()) {
            if (entry.flag != 1)
                errors << QStringLiteral("RelocateFlash: flag %1, not 1").arg(entry.flag);
            if (quint64(entry.source) + entry.size > Q_UINT64_C(0x100000000)
                || quint64(entry.destination) + entry.size > Q_UINT64_C(0x100000000))
                errors << QStringLiteral("RelocateFlash: an entry runs past the address space");
        }
        break;
    }
    default:
        errors << QStringLiteral("unknown message code 0x%1").arg(code, 4, 16, QLatin1Char('0'));
        break;
    }
    return errors;
}

QByteArray simFirmwareMessage::discoverKey()
{
    // The explicit size keeps the two closing zeros, which a plain C string would lose: 14
    // characters and 2 zeros.
    return QByteArray("Vek Key Server\0\0", 16);
}

QString simFirmwareMessage::codeName(int iCode)
{
    switch (iCode) {
    case Code_Discover: return QStringLiteral("Discover");
    case Code_WriteFlash: return QStringLiteral("WriteFlash");
    case Code_ReadMemory: return QStringLiteral("ReadMemory");
    case Code_RelocateFlash: return QStringLiteral("RelocateFlash");
    default: return QStringLiteral("0x%1").arg(iCode, 4, 16, QLatin1Char('0'));
    }
}

simFirmwareMessage simFirmwareMessage::discoverRequest()
{
    simFirmwareMessage message;
    message.code = Code_Discover;
    message.payload = discoverKey();
    message.payloadLength = quint32(message.payload.size());
    return message;
}

simFirmwareMessage simFirmwareMessage::readMemoryRequest(quint32 iAddress, quint32 iLength)
{
    simFirmwareMessage message;
    message.code = Code_ReadMemory;
    appendWord(message.payload, iAddress);
    appendWord(message.payload, iLength);
    message.payloadLength = quint32(message.payload.size());
    return message;
}

simFirmwareMessage simFirmwareMessage::writeFlashRequest(quint32 iAddress, quint32 iFlag, quint32 iLength,
                                                         const QByteArray& rData)
{
    // Flag and length are taken as given, so a request that requestErrors() objects to can be
    // built too. The payload length still matches the real payload.
    simFirmwareMessage message;
    message.code = Code_WriteFlash;
    appendWord(message.payload, iAddress);
    appendWord(message.payload, iFlag);
    appendWord(message.payload, iLength);
    message.payload.append(rData);
    message.payloadLength = quint32(message.payload.size());
    return message;
}

simFirmwareMessage simFirmwareMessage::relocateFlashRequest(const QList<Relocation>& rEntries)
{
    simFirmwareMessage message;
    message.code = Code_RelocateFlash;
    appendWord(message.payload, quint32(rEntries.size()));
    for (const Relocation& entry : rEntries) {
        appendWord(message.payload, entry.source);
        appendWord(message.payload, entry.destination);
        appendWord(message.payload, entry.size);
        appendWord(message.payload, entry.flag);
    }
    message.payloadLength = quint32(message.payload.size());
    return message;
}

simFirmwareMessage simFirmwareMessage::reply(int iCode, const QByteArray& rPayload, LengthMode eMode)
{
    simFirmwareMessage message;
    message.type = 1;
    message.code = quint16(iCode);
    message.payload = rPayload;
    // With a payload of 148 bytes the field holds 148, or 156 when the header is counted.
    message.payloadLength = quint32(rPayload.size() + (eMode == LengthMode_HeaderIncluded ? HeaderSize : 0));
    return message;
}

simFirmwareMessage simFirmwareMessage::readMemoryReply(quint32 iResult, const QByteArray& rData, LengthMode eMode)
{
    QByteArray payload;
    appendWord(payload, iResult);
    appendWord(payload, quint32(rData.size()));
    payload.append(rData);
    // The padding follows the size word, which keeps the true data count, so a reader can tell
    // data from filler. With 156 - 8 = 148 payload bytes and two leading words, data shorter than
    // 140 bytes is padded.
    const int minimum = ReadReplyMinimumSize - HeaderSize;
    if (payload.size() < minimum)
        payload.append(QByteArray(minimum - payload.size(), '\0'));
    return reply(Code_ReadMemory, payload, eMode);
}

simFirmwareMessage simFirmwareMessage::discoverReply(quint16 iPort, const QByteArray& rMac, LengthMode eMode)
{
    // The fields add up to 4 + 16 + 2 + 6 + 32 + 4 + 4 + 64 + 16 = 148 bytes, 156 with the header.
    // The port therefore lies at 8 + 4 + 16 = 28 and the MAC at 30, as the offset constants in the
    // header say; changing a field's size shifts all that follows.
    QByteArray payload;
    appendWord(payload, 1);                                      // word 1
    payload.append(padded("Tarn-40", 16));                       // text 1
    payload.append(char(iPort & 0xFF));
    payload.append(char(iPort >> 8));
    payload.append(padded(rMac, 6));
    payload.append(padded("Vek Key Server", 32));                // text 2
    appendWord(payload, 0);                                      // word 2
    appendWord(payload, 0);                                      // word 3
    payload.append(padded("simulated firmware service", 64));    // text 3
    for (int i = 4; i <= 7; ++i)
        appendWord(payload, 0);
    return reply(Code_Discover, payload, eMode);
}

void simFirmwareMessage::appendWord(QByteArray& rBytes, quint32 iValue)
{
    for (int i = 0; i < 4; ++i)
        rBytes.append(char((iValue >> (8 * i)) & 0xFF));
}

quint32 simFirmwareMessage::word(const QByteArray& rBytes, int iOffset)
{
    // Subtracting from the size, not adding to the offset, avoids overflow for large offsets. With
    // fewer than 4 bytes the limit is negative and every offset is refused.
    if (iOffset < 0 || iOffset > rBytes.size() - 4)
        return 0;
    // Each byte is widened to quint32 before its shift, since a top byte of 0x80 or more shifted
    // by 24 would not fit a signed int.
    return quint32(quint8(rBytes.at(iOffset))) | quint32(quint8(rBytes.at(iOffset + 1))) << 8
           | quint32(quint8(rBytes.at(iOffset + 2))) << 16 | quint32(quint8(rBytes.at(iOffset + 3))) << 24;
}

} // namespace Vek
