#pragma once

#include "common/utils/tcSingleton.h"

#include <QObject>

namespace Vek {

class klManagerMenu;
class klManagerNetwork;
class klManagerProcessControl;
class klManagerSettings;
class klManagerStyle;
class klManagerTranslator;

// The device manager's managers, filled once by the managers builder. A
// getter asked for a manager that was never registered ends the application.
class klTrackerManagers : public QObject, public tcSingleton<klTrackerManagers>
{
    Q_OBJECT
public:
    klManagerMenu* managerMenu() const;
    klManagerNetwork* managerNetwork() const;
    klManagerProcessControl* managerProcessControl() const;
    // Null instead of the end when none is registered: the discovery runs
    // without one in tools and tests.
    klManagerProcessControl* findManagerProcessControl() const { return m_managerProcessControl; }
    klManagerSettings* managerSettings() const;
    klManagerStyle* managerStyle() const;
    klManagerTranslator* managerTranslator() const;

    void setManagerMenu(klManagerMenu* pManager) { m_managerMenu = pManager; }
    void setManagerNetwork(klManagerNetwork* pManager) { m_managerNetwork = pManager; }
    void setManagerProcessControl(klManagerProcessControl* pManager) { m_managerProcessControl = pManager; }
    void setManagerSettings(klManagerSettings* pManager) { m_managerSettings = pManager; }
    void setManagerStyle(klManagerStyle* pManager) { m_managerStyle = pManager; }
    void setManagerTranslator(klManagerTranslator* pManager) { m_managerTranslator = pManager; }

private:
    template <class Manager>
    Manager* checked(Manager* pManager) const;

    klManagerMenu* m_managerMenu = nullptr;
    klManagerNetwork* m_managerNetwork = nullptr;
    klManagerProcessControl* m_managerProcessControl = nullptr;
    klManagerSettings* m_managerSettings = nullptr;
    klManagerStyle* m_managerStyle = nullptr;
    klManagerTranslator* m_managerTranslator = nullptr;
};

} // namespace Vek
