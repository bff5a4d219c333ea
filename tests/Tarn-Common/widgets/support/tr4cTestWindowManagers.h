#pragma once

// What a main window asks the registry for while it is built, for tests
// that build one: the program's style, an English translator (both owned
// by the test object) and the settings model, registered through the
// test's registration, which removes them again.

#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerSettings.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"

namespace Vek {

struct tr4cTestWindowManagers
{
    tr4cManagerStyle_Tarn* style = nullptr;
    tr40ManagerTranslator* translator = nullptr;

    static tr4cTestWindowManagers install(QObject* pOwner, tr4cTestRegistration& rRegistration,
                                          tr4cModelSettings* pSettings)
    {
        tr4cTestWindowManagers managers;
        managers.style = new tr4cManagerStyle_Tarn(pOwner);
        rRegistration.setManager(&tr4cTrackerManagers::setManagerStyle, managers.style);
        managers.translator = new tr40ManagerTranslator(pOwner);
        managers.translator->setFilePrefixes({QStringLiteral("Tarn40")});
        managers.translator->setLanguage(QLocale::English, QLocale::UnitedStates);
        rRegistration.setManager(&tr4cTrackerManagers::setManagerTranslator, managers.translator);
        rRegistration.setModel<tr4cTrackerSettings>(pSettings);
        return managers;
    }
};

} // namespace Vek
