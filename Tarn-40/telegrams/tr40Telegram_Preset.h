#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Acts on a stored preset. Parameters: PresetParameter, slot. Base of the
// load and save requests; it sets no name of its own.
class tr40Telegram_Preset : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_Preset();
    ~tr40Telegram_Preset() override;

    int slot() const;
};

} // namespace Vek
