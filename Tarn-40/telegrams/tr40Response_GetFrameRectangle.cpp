/*
 * Decodes a frame's four edges, each a two-byte number after the input and frame.
 */
#include "Tarn-40/telegrams/tr40Response_GetFrameRectangle.h"

namespace Vek {

tr40Response_GetFrameRectangle::tr40Response_GetFrameRectangle()
{
    setUp(staticMetaObject, Command_GetFrameRectangle, {InputIndex_1, FrameIndex_A, 0, 0, 0, 0, 0, 0, 0, 0});
}

tr40Response_GetFrameRectangle::~tr40Response_GetFrameRectangle() = default;

bool tr40Response_GetFrameRectangle::isValid() const
{
    return parametersCount() == 10;
}

// The high byte comes first: 7, 128 gives 7 * 256 + 128 = 1920. Both horizontal edges precede the
// vertical ones.
int tr40Response_GetFrameRectangle::left() const
{
    return parameterBE16(2);
}

int tr40Response_GetFrameRectangle::right() const
{
    return parameterBE16(4);
}

int tr40Response_GetFrameRectangle::top() const
{
    return parameterBE16(6);
}

int tr40Response_GetFrameRectangle::bottom() const
{
    return parameterBE16(8);
}

} // namespace Vek
