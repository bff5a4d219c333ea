#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: OutputIndex, type (output format, or the MappingLevel for
// OutputIndex_MappingLevel).
class tr40Telegram_SetOutputsConfiguration : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_SetOutputsConfiguration();
    ~tr40Telegram_SetOutputsConfiguration() override;

    void setType(int iType);
};

} // namespace Vek
