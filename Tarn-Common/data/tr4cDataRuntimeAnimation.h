/*
 * Describes the animation item of a frame: an enable flag, a mode, a status, a rectangle and a
 * speed. The defaults are enabled, single mode, stopped, speed 1 and a 1920 by 1080 rectangle at
 * the origin. Being enabled is therefore separate from running, since a default item is enabled
 * while its status is stop. Enabled has a setter row only, so its getter column holds a
 * placeholder.
 */
#pragma once

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_RUNTIME_ANIMATION_KEYS(GET_SET, SET_ONLY)                                                                                \
    SET_ONLY(Enabled, none,   setEnabled, "bool",                            bool,                       true)                             \
    GET_SET( Mode,    mode,   setMode,    "Vek::tr4cTypes::AnimationMode",   tr4cTypes::AnimationMode,   tr4cTypes::AnimationMode_Single)  \
    GET_SET( Status,  status, setStatus,  "Vek::tr4cTypes::AnimationStatus", tr4cTypes::AnimationStatus, tr4cTypes::AnimationStatus_Stop)  \
    GET_SET( X,       x,      setX,       "double",                          double,                     0.0)                              \
    GET_SET( Y,       y,      setY,       "double",                          double,                     0.0)                              \
    GET_SET( Width,   width,  setWidth,   "double",                          double,                     1920.0)                           \
    GET_SET( Height,  height, setHeight,  "double",                          double,                     1080.0)                           \
    GET_SET( Speed,   speed,  setSpeed,   "int",                             int,                        1)

namespace Vek {

// Animation of one frame.
class tr4cDataRuntimeAnimation : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeAnimation)
public:
    tr4cDataRuntimeAnimation();

    // The enum value types lack the Vek prefix, so the table has to be expanded inside that
    // namespace.
    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_ANIMATION_KEYS)
};

} // namespace Vek
