/*
 * Holds only the destructor; creating the model is left to build() overrides.
 */
#include "Link/Link-Common/mains/klBuilderTrackerSettings.h"

namespace Vek {

klBuilderTrackerSettings::~klBuilderTrackerSettings() = default;

} // namespace Vek
