#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input, frame, then the start and end rectangles as in the
// request (big-endian 16 bits each).
class tr40Response_GetTrackRectangle : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetTrackRectangle();
    ~tr40Response_GetTrackRectangle() override;

    int startLeft() const;
    int startRight() const;
    int startTop() const;
    int startBottom() const;
    int endLeft() const;
    int endRight() const;
    int endTop() const;
    int endBottom() const;
};

} // namespace Vek
