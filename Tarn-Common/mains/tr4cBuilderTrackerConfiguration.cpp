/*
 * Holds the configuration builder's destructor; build() stays with concrete subclasses.
 */
#include "Tarn-Common/mains/tr4cBuilderTrackerConfiguration.h"

namespace Vek {

tr4cBuilderTrackerConfiguration::~tr4cBuilderTrackerConfiguration() = default;

} // namespace Vek
