#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input, frame, MovementMode, first speed (12 bits in 2 bytes),
// second speed (2 bytes), triggers; big-endian speeds.
class tr40Telegram_SetTrackSpeed : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_SetTrackSpeed();
    ~tr40Telegram_SetTrackSpeed() override;

    // Only the low 12 bits travel; higher bits are dropped.
    void setSpeed1(int iSpeed);
    void setSpeed2(int iSpeed);
    void setTriggers(int iTriggers);
};

} // namespace Vek
