/*
 * Declares the request for one input's configuration; parameter 0 selects the input.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input.
class tr40Telegram_GetInputConfiguration : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_GetInputConfiguration();
    ~tr40Telegram_GetInputConfiguration() override;
};

} // namespace Vek
