/*
 * Each getter sends its stored pointer through checked(), so the setter for that manager must have
 * run before the getter is called.
 */
#include "Link/Link-Common/managers/klTrackerManagers.h"

#include "common/utils/tcPointerChecker.h"

namespace Vek {

// The template can be defined here because its callers, the getters, are in this file too. The
// const_cast lets const getters pass this object to the checker.
template <class Manager>
Manager* klTrackerManagers::checked(Manager* pManager) const
{
    tcPointerChecker::checkPointer(const_cast<klTrackerManagers*>(this), pManager);
    return pManager;
}

klManagerMenu* klTrackerManagers::managerMenu() const
{
    return checked(m_managerMenu);
}

klManagerNetwork* klTrackerManagers::managerNetwork() const
{
    return checked(m_managerNetwork);
}

klManagerProcessControl* klTrackerManagers::managerProcessControl() const
{
    return checked(m_managerProcessControl);
}

klManagerSettings* klTrackerManagers::managerSettings() const
{
    return checked(m_managerSettings);
}

klManagerStyle* klTrackerManagers::managerStyle() const
{
    return checked(m_managerStyle);
}

klManagerTranslator* klTrackerManagers::managerTranslator() const
{
    return checked(m_managerTranslator);
}

} // namespace Vek
