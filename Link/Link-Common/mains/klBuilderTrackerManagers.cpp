/*
 * Gives the abstract builder its out-of-line destructor; build() stays pure virtual.
 */
#include "Link/Link-Common/mains/klBuilderTrackerManagers.h"

namespace Vek {

klBuilderTrackerManagers::~klBuilderTrackerManagers() = default;

} // namespace Vek
