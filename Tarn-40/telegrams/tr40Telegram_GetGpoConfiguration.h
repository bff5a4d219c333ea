/*
 * Declares the request for one GPO's configuration; parameter 0 selects which one.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: gpo.
class tr40Telegram_GetGpoConfiguration : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_GetGpoConfiguration();
    ~tr40Telegram_GetGpoConfiguration() override;
};

} // namespace Vek
