#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

#include <QSize>

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_CONFIGURATION_FRAME_KEYS(GET_SET, SET_ONLY)                                    \
    GET_SET( MinResolution, minResolution, setMinResolution, "QSize", QSize, QSize(256, 144))    \
    GET_SET( MaxResolution, maxResolution, setMaxResolution, "QSize", QSize, QSize(3840, 2160))

namespace Vek {

// Size limits of one frame.
class tr4cDataConfigurationFrame : public tcData
{
    TC_DATA_ITEM(tr4cDataConfigurationFrame)
public:
    tr4cDataConfigurationFrame();

    TR4C_DATA_ACCESSORS(TR4C_DATA_CONFIGURATION_FRAME_KEYS)
};

} // namespace Vek
