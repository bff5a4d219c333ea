#pragma once

#include "wnip/telegrams/wnipTelegram.h"

namespace Vek {

// A reply to a broadcasting request (category 0x80): the header, the command
// and one parameter per payload byte; no MAC address, no command name.
class wnipResponseBroadcasting : public wnipTelegram
{
    Q_GADGET
public:
    wnipResponseBroadcasting();
    ~wnipResponseBroadcasting() override;

    // -1 and -2 as the header parse, -3 when the length field is below 4.
    // A datagram of another category parses as 0 with nothing read.
    int parse(const QByteArray& rData) override;
};

} // namespace Vek
