#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_FRAME_KEYS(GET_SET, SET_ONLY)                     \
    SET_ONLY(CurrentFrame, none,   setCurrentFrame, "int",    int,    0)    \
    GET_SET( X,            x,      setX,            "double", double, 0.0)  \
    GET_SET( Y,            y,      setY,            "double", double, 0.0)  \
    GET_SET( Width,        width,  setWidth,        "double", double, 0.0)  \
    GET_SET( Height,       height, setHeight,       "double", double, 0.0)

namespace Vek {

// Frame rectangle of one frame as the device reports it.
class tr4cDataBackendFrame : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendFrame)
public:
    tr4cDataBackendFrame();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_FRAME_KEYS)
};

} // namespace Vek
