/*
 * Reads the fields of a logged request out of its raw payload on demand and renders the entry as
 * one line of text. The line starts with time, transport, peer and code name, then adds what the
 * message code calls for, then the notes on how the request was received.
 */
#include "tools/simulator/simFirmwareLogEntry.h"

namespace Vek {

quint32 simFirmwareLogEntry::length() const
{
    // WriteFlash has its flag word at offset 4, which moves the length to 8. A payload too short
    // for the word gives 0.
    return message.payloadWord(message.code == simFirmwareMessage::Code_WriteFlash ? 8 : 4);
}

QByteArray simFirmwareLogEntry::data() const
{
    if (message.code != simFirmwareMessage::Code_WriteFlash)
        return QByteArray();
    return message.payload.mid(simFirmwareMessage::WriteFlashHeadSize);
}

QString simFirmwareLogEntry::toString() const
{
    QString line = QStringLiteral("%1 firmware %2 %3:%4 %5")
                           .arg(time.toString(QStringLiteral("HH:mm:ss.zzz")))
                           .arg(connection == 0 ? QStringLiteral("udp") : QStringLiteral("tcp#%1").arg(connection))
                           .arg(peer.toString())
                           .arg(peerPort)
                           .arg(simFirmwareMessage::codeName(message.code));
    switch (message.code) {
    case simFirmwareMessage::Code_WriteFlash:
        // The length word and the real data size are both printed, so a mismatch shows in the log.
        line += QStringLiteral(" address 0x%1 length %2 data %3").arg(address(), 8, 16, QLatin1Char('0')).arg(length()).arg(data().size());
        break;
    case simFirmwareMessage::Code_ReadMemory:
        line += QStringLiteral(" address 0x%1 length %2").arg(address(), 8, 16, QLatin1Char('0')).arg(length());
        break;
    case simFirmwareMessage::Code_RelocateFlash:
        for (const simFirmwareMessage::Relocation& entry : message.relocations())
            line += QStringLiteral(" 0x%1->0x%2 size %3").arg(entry.source, 8, 16, QLatin1Char('0')).arg(entry.destination, 8, 16, QLatin1Char('0')).arg(entry.size);
        break;
    default:
        break;
    }
    if (ignored)
        line += QStringLiteral(" (ignored while rebooting)");
    for (const QString& error : errors)
        line += QStringLiteral(" [%1]").arg(error);
    return line;
}

} // namespace Vek
