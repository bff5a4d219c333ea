/*
 * Reads the start and end rectangles of a track from the answer's parameters. Each edge takes two
 * bytes, so the getters step through the even indexes 2 to 16, in the order left, right, top,
 * bottom.
 */
#include "Tarn-40/telegrams/tr40Response_GetTrackRectangle.h"

namespace Vek {

tr40Response_GetTrackRectangle::tr40Response_GetTrackRectangle()
{
    // The + joins the vectors: 2 index bytes and 8 edges of 2 bytes make 18 parameters.
    setUp(staticMetaObject, Command_GetTrackRectangle,
          QVector<int>{InputIndex_1, FrameIndex_A} + QVector<int>(16, 0));
}

tr40Response_GetTrackRectangle::~tr40Response_GetTrackRectangle() = default;

int tr40Response_GetTrackRectangle::startLeft() const
{
    return parameterBE16(2);
}

int tr40Response_GetTrackRectangle::startRight() const
{
    return parameterBE16(4);
}

int tr40Response_GetTrackRectangle::startTop() const
{
    return parameterBE16(6);
}

int tr40Response_GetTrackRectangle::startBottom() const
{
    return parameterBE16(8);
}

int tr40Response_GetTrackRectangle::endLeft() const
{
    return parameterBE16(10);
}

int tr40Response_GetTrackRectangle::endRight() const
{
    return parameterBE16(12);
}

int tr40Response_GetTrackRectangle::endTop() const
{
    return parameterBE16(14);
}

int tr40Response_GetTrackRectangle::endBottom() const
{
    return parameterBE16(16);
}

} // namespace Vek
