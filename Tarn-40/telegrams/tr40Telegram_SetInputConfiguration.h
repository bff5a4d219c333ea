/*
 * Declares a telegram whose second parameter is a code of tr40Telegram::InputType, not of the
 * application's tr4cTypes::InputType.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input, InputType.
class tr40Telegram_SetInputConfiguration : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_SetInputConfiguration();
    ~tr40Telegram_SetInputConfiguration() override;
};

} // namespace Vek
