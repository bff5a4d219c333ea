/*
 * Holds two rectangles as eight 16-bit values in a flat list of 18 parameters. The named accessors
 * differ only in the index of their high byte: start edges at 2 to 8, end edges at 10 to 16, in
 * steps of 2. Setters split a value through setPair(), and getters read it back from the same
 * index, so the indexes of a pair must change together.
 */
#include "Tarn-40/telegrams/tr40Telegram_SetTrackRectangle.h"

namespace Vek {

tr40Telegram_SetTrackRectangle::tr40Telegram_SetTrackRectangle()
{
    // The parentheses matter: QVector<int>(16, 0) is sixteen zeros, while braces would make a list
    // of the two numbers 16 and 0. Two bytes for each of the eight edges fill indexes 2 to 17.
    setUp(staticMetaObject, Command_SetTrackRectangle,
          QVector<int>{InputIndex_1, FrameIndex_A} + QVector<int>(16, 0));
}

tr40Telegram_SetTrackRectangle::~tr40Telegram_SetTrackRectangle() = default;

void tr40Telegram_SetTrackRectangle::setStartLeft(int iValue)
{
    setPair(2, iValue);
}

void tr40Telegram_SetTrackRectangle::setStartRight(int iValue)
{
    setPair(4, iValue);
}

void tr40Telegram_SetTrackRectangle::setStartTop(int iValue)
{
    setPair(6, iValue);
}

void tr40Telegram_SetTrackRectangle::setStartBottom(int iValue)
{
    setPair(8, iValue);
}

void tr40Telegram_SetTrackRectangle::setEndLeft(int iValue)
{
    setPair(10, iValue);
}

void tr40Telegram_SetTrackRectangle::setEndRight(int iValue)
{
    setPair(12, iValue);
}

void tr40Telegram_SetTrackRectangle::setEndTop(int iValue)
{
    setPair(14, iValue);
}

void tr40Telegram_SetTrackRectangle::setEndBottom(int iValue)
{
    setPair(16, iValue);
}

int tr40Telegram_SetTrackRectangle::startLeft() const
{
    return parameterBE16(2);
}

int tr40Telegram_SetTrackRectangle::startRight() const
{
    return parameterBE16(4);
}

int tr40Telegram_SetTrackRectangle::startTop() const
{
    return parameterBE16(6);
}

int tr40Telegram_SetTrackRectangle::startBottom() const
{
    return parameterBE16(8);
}

int tr40Telegram_SetTrackRectangle::endLeft() const
{
    return parameterBE16(10);
}

int tr40Telegram_SetTrackRectangle::endRight() const
{
    return parameterBE16(12);
}

int tr40Telegram_SetTrackRectangle::endTop() const
{
    return parameterBE16(14);
}

int tr40Telegram_SetTrackRectangle::endBottom() const
{
    return parameterBE16(16);
}

void tr40Telegram_SetTrackRectangle::setPair(int iFirst, int iValue)
{
    // An edge of 7679 (0x1DFF) is stored as 0x1D and 0xFF. Bits above the sixteenth are lost, so
    // 70000 would read back as 4464.
    setParameter(iFirst, (iValue >> 8) & 0xFF);
    setParameter(iFirst + 1, iValue & 0xFF);
}

} // namespace Vek
