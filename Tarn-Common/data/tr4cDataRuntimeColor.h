#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

#include <QColor>

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_RUNTIME_COLOR_KEYS(GET_SET, SET_ONLY)                                 \
    GET_SET( Start,   start, setStart,   "QColor", QColor, QColor(255, 255, 255, 255))  \
    SET_ONLY(Current, none,  setCurrent, "QColor", QColor, QColor(255, 255, 255, 255))  \
    GET_SET( End,     end,   setEnd,     "QColor", QColor, QColor(255, 255, 255, 255))

namespace Vek {

// Colours of one frame for its start, current and end state.
class tr4cDataRuntimeColor : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeColor)
public:
    tr4cDataRuntimeColor();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_COLOR_KEYS)
};

} // namespace Vek
