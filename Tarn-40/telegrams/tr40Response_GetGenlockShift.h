#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// The genlock shift: line and pixel (big-endian 16 bits).
class tr40Response_GetGenlockShift : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetGenlockShift();
    ~tr40Response_GetGenlockShift() override;

    int line() const;
    int pixel() const;
};

} // namespace Vek
