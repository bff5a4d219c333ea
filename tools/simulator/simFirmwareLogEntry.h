#pragma once

#include "tools/simulator/simFirmwareMessage.h"

#include <QDateTime>
#include <QHostAddress>
#include <QMetaType>
#include <QStringList>

namespace Vek {

// One firmware-service message as the simulated device received it.
class simFirmwareLogEntry
{
public:
    QDateTime time;
    // 0 for a datagram; 1, 2, … for the firmware TCP connections in the
    // order they were opened.
    int connection = 0;
    QHostAddress peer;
    quint16 peerPort = 0;
    // The message with its payload, as received.
    simFirmwareMessage message;
    // What was wrong with it; empty for a sound request.
    QStringList errors;
    // Received while the device was rebooting: not carried out.
    bool ignored = false;

    int code() const { return message.code; }
    // WriteFlash and ReadMemory: the address and length words; WriteFlash:
    // the flag and the data.
    quint32 address() const { return message.payloadWord(0); }
    quint32 length() const;
    quint32 flag() const { return message.payloadWord(4); }
    QByteArray data() const;

    QString toString() const;
};

} // namespace Vek

Q_DECLARE_METATYPE(Vek::simFirmwareLogEntry)
