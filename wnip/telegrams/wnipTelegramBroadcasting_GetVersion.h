/*
 * Declares a broadcast request whose constructor does all the work; setMacAddress is inherited.
 */
#pragma once

#include "wnip/telegrams/wnipTelegramBroadcasting.h"

namespace Vek {

// "GET_VERSION"
class wnipTelegramBroadcasting_GetVersion : public wnipTelegramBroadcasting
{
    Q_GADGET
public:
    wnipTelegramBroadcasting_GetVersion();
    ~wnipTelegramBroadcasting_GetVersion() override;
};

} // namespace Vek
