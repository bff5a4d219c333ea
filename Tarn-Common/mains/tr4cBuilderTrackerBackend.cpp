/*
 * Gives the abstract backend builder its one out-of-line virtual destructor.
 */
#include "Tarn-Common/mains/tr4cBuilderTrackerBackend.h"

namespace Vek {

tr4cBuilderTrackerBackend::~tr4cBuilderTrackerBackend() = default;

} // namespace Vek
