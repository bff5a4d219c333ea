/*
 * Both getters hand the registered pointer to tcPointerChecker before returning it; builderData()
 * has no such check, so its callers must test for null.
 */
#include "Link/Link-Common/managers/klTrackerProject.h"

#include "common/utils/tcPointerChecker.h"

namespace Vek {

klBuilderTrackerManagers* klTrackerProject::builderManagers() const
{
    tcPointerChecker::checkPointer(const_cast<klTrackerProject*>(this), m_builderManagers);
    return m_builderManagers;
}

klProjectConstants* klTrackerProject::projectConstants() const
{
    tcPointerChecker::checkPointer(const_cast<klTrackerProject*>(this), m_projectConstants);
    return m_projectConstants;
}

} // namespace Vek
