/*
 * Fills a fixed list of eight parameters, in which the two speeds take the index pairs 3, 4 and 5,
 * 6. Each setter writes only its own indexes, so their order does not matter.
 */
#include "Tarn-40/telegrams/tr40Telegram_SetTrackSpeed.h"

namespace Vek {

tr40Telegram_SetTrackSpeed::tr40Telegram_SetTrackSpeed()
{
    setUp(staticMetaObject, Command_SetTrackSpeed,
          {InputIndex_1, FrameIndex_A, MovementMode_Single, 0, 0, 0, 0, 1});
}

tr40Telegram_SetTrackSpeed::~tr40Telegram_SetTrackSpeed() = default;

void tr40Telegram_SetTrackSpeed::setSpeed1(int iSpeed)
{
    // 4095 becomes 0x0F and 0xFF; 5000 (0x1388) would lose its top digit and travel as 904.
    setParameter(3, (iSpeed >> 8) & 0x0F);
    setParameter(4, iSpeed & 0xFF);
}

void tr40Telegram_SetTrackSpeed::setSpeed2(int iSpeed)
{
    // Unlike the first speed, this one keeps 16 bits, so 5000 travels whole as 0x13 and 0x88.
    setParameter(5, (iSpeed >> 8) & 0xFF);
    setParameter(6, iSpeed & 0xFF);
}

void tr40Telegram_SetTrackSpeed::setTriggers(int iTriggers)
{
    // Stored without a mask; callers keep the set within tr40UtilsTelegramLimits::BitsMaximum.
    setParameter(7, iTriggers);
}

} // namespace Vek
