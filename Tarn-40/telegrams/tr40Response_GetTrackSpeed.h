#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input, frame, MovementMode, two speeds (big-endian 16 bits,
// all bits read), triggers.
class tr40Response_GetTrackSpeed : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetTrackSpeed();
    ~tr40Response_GetTrackSpeed() override;

    int speed1() const;
    int speed2() const;
    int triggers() const;
};

} // namespace Vek
