/*
 * Carries a language change through the program: the new locale goes into the settings model, then
 * the plug-ins, the main window and the host network table set their texts again.
 */
#include "Link/Link-Common/widgets/managers/klManagerTranslator.h"

#include "Link/Link-Common/data/klDataSettingsLocale.h"
#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klLockerNetwork.h"
#include "Link/Link-Common/managers/klLockerSettings.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/models/klModelSettings.h"
#include "Link/Link-Common/models/klModelTableNetwork.h"
#include "Link/Link-Common/widgets/pages/klScreen1.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "common/models/tcUtilsModelEdit.h"
#include "common/widgets/utils/tcUtilsLocale.h"

namespace Vek {

klManagerTranslator::klManagerTranslator(QObject* pParent) : tcManagerTranslator(pParent)
{
    // English is the fallback and has no files.
    setLocales(offeredLocales().mid(1));
}

klManagerTranslator::~klManagerTranslator() = default;

void klManagerTranslator::retranslate()
{
    // The first function picks the settings item to edit; the second changes it and commits it to
    // the model.
    tcUtilsModelEdit::edit<klLockerSettings>([](klModelSettings& m) { return m.locale(); },
                                             [this](klModelSettings& m, klDataSettingsLocale& rItem) {
                                                 rItem.setLocale(locale());
                                                 m.commit(rItem);
                                             });
    tcUtilsLocale::followDefaultLocale();
    // First the plug-ins: the window shows their texts.
    for (klInterfaceDevice* plugin : klTrackerDevice::instance()->devices())
        plugin->retranslate();
    // Null as long as there is no main window; klScreen1's constructor calls retranslate() itself,
    // so a window made later still gets its texts.
    if (klScreen1* window = klUtilsApplication::findObject<klScreen1>())
        window->retranslate();
    // Taken only now, so that it is not held while the window sets its texts, and kept until the
    // table is done.
    klLockerNetwork locker;
    if (klModelTableNetwork* table = klLockerNetwork::model())
        table->retranslate();
}

} // namespace Vek
