/*
 * Holds the settings builder's destructor, so deleting through the base works.
 */
#include "Tarn-Common/mains/tr4cBuilderTrackerSettings.h"

namespace Vek {

tr4cBuilderTrackerSettings::~tr4cBuilderTrackerSettings() = default;

} // namespace Vek
