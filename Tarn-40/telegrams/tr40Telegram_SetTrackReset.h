#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Resets the start or end rectangle of a frame. Parameters: input, frame, FrameType.
class tr40Telegram_SetTrackReset : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_SetTrackReset();
    ~tr40Telegram_SetTrackReset() override;

    void setType(int iType);
    int type() const;
    int input() const;
};

} // namespace Vek
