#pragma once

#include "wnip/telegrams/wnipTelegram.h"

namespace Vek {

// A request meant for every device that receives it (category 0x80).
class wnipTelegramBroadcasting : public wnipTelegram
{
    Q_GADGET
public:
    wnipTelegramBroadcasting();
    ~wnipTelegramBroadcasting() override;

    using wnipTelegram::setMacAddress;
    // Names the one device that is asked; an empty address sends six zeros.
    void setMacAddress(const tcMacAddress& rAddress);
};

} // namespace Vek
