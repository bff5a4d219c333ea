/*
 * Describes the multiviewer setting item: a mode, an integer assignment and an SDI output flag,
 * which default to full, 0 and off. The backend multiviewer item passes the same name to tcData
 * but uses the signal table, so the two have different keys and cannot stand in for each other.
 */
#pragma once

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_RUNTIME_MULTIVIEWER_KEYS(GET_SET, SET_ONLY)                                                                                        \
    GET_SET( Mode,       mode,       setMode,       "Vek::tr4cTypes::MultiviewerMode", tr4cTypes::MultiviewerMode, tr4cTypes::MultiviewerMode_Full)  \
    GET_SET( Assignment, assignment, setAssignment, "int",                             int,                        0)                                \
    GET_SET( SdiOutput,  sdiOutput,  setSdiOutput,  "bool",                            bool,                       false)

namespace Vek {

// Multiviewer setting of a track.
class tr4cDataRuntimeMultiviewer : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeMultiviewer)
public:
    tr4cDataRuntimeMultiviewer();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_MULTIVIEWER_KEYS)
};

} // namespace Vek
