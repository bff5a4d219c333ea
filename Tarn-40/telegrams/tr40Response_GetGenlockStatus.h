#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: GenlockSignal, GenlockLock, VideoFormat of the genlock signal.
class tr40Response_GetGenlockStatus : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetGenlockStatus();
    ~tr40Response_GetGenlockStatus() override;
};

} // namespace Vek
