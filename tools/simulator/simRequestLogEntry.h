#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QMetaType>
#include <QString>
#include <QVector>

namespace Vek {

// One request as the simulated device received it.
class simRequestLogEntry
{
public:
    QDateTime time;
    // 0 for a discovery datagram; 1, 2, … for the control connections in
    // the order they were opened.
    int connection = 0;
    QHostAddress peer;
    quint16 peerPort = 0;
    // The command byte; -1 when the bytes hold no readable command.
    int command = -1;
    // The ASCII name of a discovery request; empty for control telegrams.
    QByteArray commandName;
    // Parameter bytes of a control telegram or a discovery request.
    QVector<int> parameters;
    // Everything received: the whole envelope, or the whole datagram.
    QByteArray raw;

    // One line for a log: time, origin, command and its name, parameters, raw bytes.
    QString toString() const;

    // The name of a control command ("GetDeviceStatus"), or its number.
    static QString controlCommandName(int iCommand);
};

} // namespace Vek

Q_DECLARE_METATYPE(Vek::simRequestLogEntry)
