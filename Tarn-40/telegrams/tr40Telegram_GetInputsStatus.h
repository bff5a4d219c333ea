/*
 * Declares the request for one input's connector states; parameter 0 selects the input.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input.
class tr40Telegram_GetInputsStatus : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_GetInputsStatus();
    ~tr40Telegram_GetInputsStatus() override;
};

} // namespace Vek
