/*
 * Declares a request whose class adds no accessors, so input and frame are plain positional
 * parameters.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input, frame.
class tr40Telegram_GetTrackRectangle : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_GetTrackRectangle();
    ~tr40Telegram_GetTrackRectangle() override;
};

} // namespace Vek
