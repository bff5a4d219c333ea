/*
 * Answer telegram that reports an input's type; its isValid override is the last check when the
 * base class parses.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input, InputType.
class tr40Response_GetInputConfiguration : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetInputConfiguration();
    ~tr40Response_GetInputConfiguration() override;

    bool isValid() const override;
};

} // namespace Vek
