/*
 * Declares the answer that reports an output's type; isValid is inherited, so any parameter count
 * passes.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: OutputIndex, type.
class tr40Response_GetOutputsConfiguration : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetOutputsConfiguration();
    ~tr40Response_GetOutputsConfiguration() override;
};

} // namespace Vek
