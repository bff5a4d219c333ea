/*
 * Declares the GPO configuration answer, which relies on the base class for validity and reading.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: gpo, triggers.
class tr40Response_GetGpoConfiguration : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetGpoConfiguration();
    ~tr40Response_GetGpoConfiguration() override;
};

} // namespace Vek
