#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// The start and end rectangles of a frame's animation. Parameters: input,
// frame, then start left, right, top, bottom and end left, right, top, bottom.
class tr40Telegram_SetTrackRectangle : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_SetTrackRectangle();
    ~tr40Telegram_SetTrackRectangle() override;

    // Each value is 16 bits, high byte first.
    void setStartLeft(int iValue);
    void setStartRight(int iValue);
    void setStartTop(int iValue);
    void setStartBottom(int iValue);
    void setEndLeft(int iValue);
    void setEndRight(int iValue);
    void setEndTop(int iValue);
    void setEndBottom(int iValue);
    int startLeft() const;
    int startRight() const;
    int startTop() const;
    int startBottom() const;
    int endLeft() const;
    int endRight() const;
    int endTop() const;
    int endBottom() const;

private:
    void setPair(int iFirst, int iValue);
};

} // namespace Vek
