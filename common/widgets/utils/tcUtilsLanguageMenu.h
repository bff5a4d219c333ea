#pragma once

#include <QList>
#include <QLocale>

class QAction;

namespace Vek {

// The language menu's check marks.
class tcUtilsLanguageMenu
{
public:
    // actions: one per offered locale, in tcManagerTranslator::offeredLocales()
    // order. Checks the action of current only; no action triggers.
    static void check(const QList<QAction*>& actions, const QLocale& current);
};

} // namespace Vek
