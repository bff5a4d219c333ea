#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Selects the start or end rectangle of a frame. Parameters: input, frame, FrameType.
class tr40Telegram_SetTrackSelect : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_SetTrackSelect();
    ~tr40Telegram_SetTrackSelect() override;

    void setType(int iType);
    int type() const;
    int input() const;
};

} // namespace Vek
