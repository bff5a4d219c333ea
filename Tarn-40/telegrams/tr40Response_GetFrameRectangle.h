#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input, frame, then left, right, top, bottom (big-endian 16 bits).
class tr40Response_GetFrameRectangle : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetFrameRectangle();
    ~tr40Response_GetFrameRectangle() override;

    bool isValid() const override;

    int left() const;
    int right() const;
    int top() const;
    int bottom() const;
};

} // namespace Vek
