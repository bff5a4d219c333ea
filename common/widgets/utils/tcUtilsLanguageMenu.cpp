#include "common/widgets/utils/tcUtilsLanguageMenu.h"

#include "common/managers/tcManagerTranslator.h"

#include <QAction>

namespace Vek {

void tcUtilsLanguageMenu::check(const QList<QAction*>& actions, const QLocale& current)
{
    const QList<QLocale> locales = tcManagerTranslator::offeredLocales();
    // Setting the marks must never reach the menu manager and change the
    // language again.
    for (QAction* action : actions)
        action->blockSignals(true);
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->setChecked(locales.value(i) == current);
    for (QAction* action : actions)
        action->blockSignals(false);
}

} // namespace Vek
