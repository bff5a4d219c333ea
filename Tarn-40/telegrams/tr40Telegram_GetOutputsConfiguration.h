/*
 * Declares the request for one output's configuration; parameter 0 selects the output.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: OutputIndex.
class tr40Telegram_GetOutputsConfiguration : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_GetOutputsConfiguration();
    ~tr40Telegram_GetOutputsConfiguration() override;
};

} // namespace Vek
