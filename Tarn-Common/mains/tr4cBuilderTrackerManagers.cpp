/*
 * Holds the managers builder's destructor; the device layer implements build().
 */
#include "Tarn-Common/mains/tr4cBuilderTrackerManagers.h"

namespace Vek {

tr4cBuilderTrackerManagers::~tr4cBuilderTrackerManagers() = default;

} // namespace Vek
