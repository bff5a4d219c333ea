/*
 * Returns the project constants after a null check, so callers can use the result directly.
 */
#include "Tarn-Common/managers/tr4cTrackerProject.h"

#include "common/utils/tcPointerChecker.h"

namespace Vek {

tr4cProjectConstants* tr4cTrackerProject::projectConstants() const
{
    tcPointerChecker::checkPointer(const_cast<tr4cTrackerProject*>(this), m_projectConstants);
    return m_projectConstants;
}

} // namespace Vek
