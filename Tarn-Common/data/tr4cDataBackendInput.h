#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

#include <QSize>

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_SIGNAL_KEYS(GET_SET, SET_ONLY)                                         \
    GET_SET( Resolution, resolution, setResolution, TR4C_UNDECLARED, QSize,  QSize(1920, 1080))  \
    GET_SET( Format,     format,     setFormat,     TR4C_UNDECLARED, int,    0)                  \
    GET_SET( Mode,       mode,       setMode,       TR4C_UNDECLARED, int,    0)                  \
    GET_SET( Refresh,    refresh,    setRefresh,    TR4C_UNDECLARED, double, 0.0)

namespace Vek {

// One input signal: resolution, video format and mode codes, frame rate.
// None of the keys is declared; the table serves Output and Multiviewer too.
class tr4cDataBackendInput : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendInput)
public:
    tr4cDataBackendInput();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_SIGNAL_KEYS)
};

} // namespace Vek
