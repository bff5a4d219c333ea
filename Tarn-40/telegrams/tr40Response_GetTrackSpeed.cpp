/*
 * Holds the track speed answer and reads its speeds and trigger byte, which follow three selector
 * bytes.
 */
#include "Tarn-40/telegrams/tr40Response_GetTrackSpeed.h"

namespace Vek {

tr40Response_GetTrackSpeed::tr40Response_GetTrackSpeed()
{
    // The four zeros are the two speeds, high byte first; the final 1 is triggers.
    setUp(staticMetaObject, Command_GetTrackSpeed,
          {InputIndex_1, FrameIndex_A, MovementMode_Single, 0, 0, 0, 0, 1});
}

tr40Response_GetTrackSpeed::~tr40Response_GetTrackSpeed() = default;

int tr40Response_GetTrackSpeed::speed1() const
{
    return parameterBE16(3);
}

int tr40Response_GetTrackSpeed::speed2() const
{
    return parameterBE16(5);
}

int tr40Response_GetTrackSpeed::triggers() const
{
    return parameter(7);
}

} // namespace Vek
