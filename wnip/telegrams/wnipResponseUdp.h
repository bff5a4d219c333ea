#pragma once

#include "wnip/telegrams/wnipTelegram.h"

namespace Vek {

// A reply to a unicast request (category 0x81): the header, the command
// and one parameter per payload byte; no MAC address, no command name.
class wnipResponseUdp : public wnipTelegram
{
    Q_GADGET
public:
    wnipResponseUdp();
    ~wnipResponseUdp() override;

    // -1 and -2 as the header parse, -3 when the length field is below 4.
    // A datagram of another category parses as 0 with nothing read.
    int parse(const QByteArray& rData) override;
};

} // namespace Vek
