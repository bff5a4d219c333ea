#include "Tarn-Common/widgets/mains/tr4cInterfaceGui_Application.h"

#include "Tarn-Common/widgets/mains/tr4cUtilsApplicationGui.h"
#include "Tarn-Common/widgets/pages/tr4cScreen1.h"
#include "common/widgets/utils/tcUtilsLocale.h"

namespace Vek {

void tr4cInterfaceGui_Application::retranslate()
{
    // Numbers first take the new locale, then the texts are set anew.
    tcUtilsLocale::followDefaultLocale();
    if (auto* window = qobject_cast<tr4cScreen1*>(tr4cUtilsApplicationGui::findTopLevelWidget("Vek::tr4cScreen1")))
        window->retranslate();
    tr4cInterfaceGui_Widgets::retranslate();
}

} // namespace Vek
