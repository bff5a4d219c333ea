#pragma once

#include "wnip/telegrams/wnipTelegram.h"

namespace Vek {

// A request meant for the device at the address it is sent to (category 0x81).
class wnipTelegramUdp : public wnipTelegram
{
    Q_GADGET
public:
    wnipTelegramUdp();
    ~wnipTelegramUdp() override;
};

} // namespace Vek
