#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input, frame, type.
class tr40Response_GetTrackSelect : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetTrackSelect();
    ~tr40Response_GetTrackSelect() override;
};

} // namespace Vek
