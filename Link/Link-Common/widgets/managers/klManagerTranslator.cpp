#include "Link/Link-Common/widgets/managers/klManagerTranslator.h"

#include "Link/Link-Common/data/klDataSettingsLocale.h"
#include "Link/Link-Common/managers/klLockerNetwork.h"
#include "Link/Link-Common/managers/klLockerSettings.h"
#include "Link/Link-Common/models/klModelSettings.h"
#include "Link/Link-Common/models/klModelTableNetwork.h"
#include "Link/Link-Common/widgets/pages/klScreen1.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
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
    {
        klLockerSettings locker;
        klModelSettings* model = klLockerSettings::model();
        if (const klDataSettingsLocale* item = model ? model->locale() : nullptr) {
            // A copy: the commit replaces the node.
            klDataSettingsLocale edited(*item);
            edited.setLocale(locale());
            model->commit(edited);
        }
    }
    tcUtilsLocale::followDefaultLocale();
    if (klScreen1* window = klUtilsApplication::findObject<klScreen1>())
        window->retranslate();
    klLockerNetwork locker;
    if (klModelTableNetwork* table = klLockerNetwork::model())
        table->retranslate();
}

} // namespace Vek
