/*
 * Declares a broadcast request that differs from its base only in what its constructor sets.
 */
#pragma once

#include "wnip/telegrams/wnipTelegramBroadcasting.h"

namespace Vek {

// "GET_MODEL_NAME"
class wnipTelegramBroadcasting_GetModelName : public wnipTelegramBroadcasting
{
    Q_GADGET
public:
    wnipTelegramBroadcasting_GetModelName();
    ~wnipTelegramBroadcasting_GetModelName() override;
};

} // namespace Vek
