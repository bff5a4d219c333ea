#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_HARDWARE_INPUTS_KEYS(GET_SET, SET_ONLY) \
    GET_SET( Sdi1, sdi1, setSdi1, "int", int, 255)  \
    GET_SET( Sdi2, sdi2, setSdi2, "int", int, 255)  \
    GET_SET( Sdi3, sdi3, setSdi3, "int", int, 255)  \
    GET_SET( Sdi4, sdi4, setSdi4, "int", int, 255)  \
    GET_SET( Hdmi, hdmi, setHdmi, "int", int, 255)  \
    GET_SET( Dp,   dp,   setDp,   "int", int, 255)

namespace Vek {

// Video format code detected per connector; 255 means nothing is connected.
class tr4cDataBackendHardwareInputs : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendHardwareInputs)
public:
    tr4cDataBackendHardwareInputs();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_HARDWARE_INPUTS_KEYS)
};

} // namespace Vek
