#pragma once

#include <QByteArray>
#include <QHostAddress>

namespace Vek {

// A datagram waiting to be sent: its target (null = the manager's
// destination address), its bytes and the pause that follows it in ms.
struct wnipDatagram
{
    QHostAddress address;
    QByteArray datagram;
    int pause = 0;

    bool operator==(const wnipDatagram& rOther) const
    {
        return address == rOther.address && datagram == rOther.datagram && pause == rOther.pause;
    }
    bool operator!=(const wnipDatagram& rOther) const { return !(*this == rOther); }
};

} // namespace Vek
