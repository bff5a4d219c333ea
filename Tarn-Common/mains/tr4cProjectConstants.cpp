/*
 * Holds the destructor through which device-specific constants can be deleted.
 */
#include "Tarn-Common/mains/tr4cProjectConstants.h"

namespace Vek {

tr4cProjectConstants::~tr4cProjectConstants() = default;

} // namespace Vek
