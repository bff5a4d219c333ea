#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_ANIMATION_KEYS(GET_SET, SET_ONLY)        \
    GET_SET( X,      x,      setX,      "double", double, 0.0)     \
    GET_SET( Y,      y,      setY,      "double", double, 0.0)     \
    GET_SET( Width,  width,  setWidth,  "double", double, 1920.0)  \
    GET_SET( Height, height, setHeight, "double", double, 1080.0)

namespace Vek {

// Animation rectangle of one frame as the device reports it.
class tr4cDataBackendAnimation : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendAnimation)
public:
    tr4cDataBackendAnimation();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_ANIMATION_KEYS)
};

} // namespace Vek
