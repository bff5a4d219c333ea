/*
 * Declares a broadcast request without parameters; its wire form comes from the inherited
 * serialize.
 */
#pragma once

#include "wnip/telegrams/wnipTelegramBroadcasting.h"

namespace Vek {

// "GET_MODEL"
class wnipTelegramBroadcasting_GetModel : public wnipTelegramBroadcasting
{
    Q_GADGET
public:
    wnipTelegramBroadcasting_GetModel();
    ~wnipTelegramBroadcasting_GetModel() override;
};

} // namespace Vek
