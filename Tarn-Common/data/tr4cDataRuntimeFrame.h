/*
 * Describes the runtime frame item: a format and a rectangle held as doubles, so fractional
 * positions and sizes can be stored. The rectangle defaults to 1920 by 1080 at the origin, unlike
 * the backend frame, whose width and height default to 0. Both items, and the configuration one,
 * pass the name "Frame" to tcData, so that name alone does not tell them apart.
 */
#pragma once

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_RUNTIME_FRAME_KEYS(GET_SET, SET_ONLY)                                                                          \
    GET_SET( Format, format, setFormat, "Vek::tr4cTypes::FrameFormat", tr4cTypes::FrameFormat, tr4cTypes::FrameFormat_169_Zoom)  \
    GET_SET( X,      x,      setX,      "double",                      double,                 0.0)                              \
    GET_SET( Y,      y,      setY,      "double",                      double,                 0.0)                              \
    GET_SET( Width,  width,  setWidth,  "double",                      double,                 1920.0)                           \
    GET_SET( Height, height, setHeight, "double",                      double,                 1080.0)

namespace Vek {

// Format and rectangle of one frame.
class tr4cDataRuntimeFrame : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeFrame)
public:
    tr4cDataRuntimeFrame();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_FRAME_KEYS)
};

} // namespace Vek
