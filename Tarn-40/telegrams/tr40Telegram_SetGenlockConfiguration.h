/*
 * Declares a setting telegram with two positional parameters and no accessors of its own, mode
 * before termination.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: GenlockMode, GenlockTermination.
class tr40Telegram_SetGenlockConfiguration : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_SetGenlockConfiguration();
    ~tr40Telegram_SetGenlockConfiguration() override;
};

} // namespace Vek
