/*
 * Declares a telegram that pairs a GPO with its trigger bits, a set that travels in one byte.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: gpo, triggers.
class tr40Telegram_SetGpoConfiguration : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_SetGpoConfiguration();
    ~tr40Telegram_SetGpoConfiguration() override;
};

} // namespace Vek
