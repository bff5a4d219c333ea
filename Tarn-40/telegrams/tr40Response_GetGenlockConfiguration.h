/*
 * Declares the genlock configuration answer, which adds no getters; its values are read through
 * inherited ones.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: GenlockMode, GenlockTermination.
class tr40Response_GetGenlockConfiguration : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetGenlockConfiguration();
    ~tr40Response_GetGenlockConfiguration() override;
};

} // namespace Vek
