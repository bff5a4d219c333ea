#include "Tarn-40/managers/tr40ManagerTranslator.h"

#include "Tarn-Common/data/tr4cDataSettingsLocale.h"
#include "Tarn-Common/managers/tr4cLockerSettings.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "Tarn-Common/utils/tr4cInterfaceGui.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"

namespace Vek {

tr40ManagerTranslator::tr40ManagerTranslator(QObject* parent) : tcManagerTranslator(parent)
{
    // English is the fallback and has no files.
    setLocales(offeredLocales().mid(1));
}

void tr40ManagerTranslator::storeLocale()
{
    tr4cUtilsModel::edit<tr4cLockerSettings>([](tr4cModelSettings& m) { return m.locale(); },
                                             [this](tr4cModelSettings& m, tr4cDataSettingsLocale& rItem) {
                                                 rItem.setLocale(locale());
                                                 m.commit(rItem);
                                             });
}

void tr40ManagerTranslator::retranslate()
{
    storeLocale();
    // At start-up no interface and no window exists yet: nothing to do.
    if (tr4cInterfaceGui* gui = tr4cInterfaceGui::instance())
        gui->retranslate();
}

} // namespace Vek
