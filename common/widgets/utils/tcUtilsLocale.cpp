#include "common/widgets/utils/tcUtilsLocale.h"

#include <QApplication>
#include <QWidget>

namespace Vek {

void tcUtilsLocale::followDefaultLocale()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        // Unsetting resolves the window's locale from the default again and
        // hands it down to every child that has none of its own.
        if (!widget->testAttribute(Qt::WA_SetLocale))
            widget->unsetLocale();
    }
}

} // namespace Vek
