#pragma once

#include "common/models/tcDataKeys.h"

// The configuration application declares its items with the common key
// tables; these names keep its tables as they are written.
namespace Vek {
using tr4cDataKeys = tcDataKeys;
using tr4cNoDefault = tcNoDefault;
} // namespace Vek

#define TR4C_UNDECLARED TC_UNDECLARED
#define TR4C_NO_DEFAULT TC_NO_DEFAULT
#define TR4C_DATA_SETTER(...) TC_DATA_SETTER(__VA_ARGS__)
#define TR4C_DATA_ACCESSORS(KEYS) TC_DATA_ACCESSORS(KEYS)
#define TR4C_DATA_CONSTRUCT(KEYS) TC_DATA_CONSTRUCT(KEYS)
