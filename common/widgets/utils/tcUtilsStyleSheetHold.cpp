#include "common/widgets/utils/tcUtilsStyleSheetHold.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace Vek {

namespace {

// Dynamic properties: the root's hold, and a widget's kept sheet.
const char* const HoldProperty = "_vek_styleSheetHold";
const char* const KeptProperty = "_vek_styleSheetKept";

// Releases a root shown with its window or page, which Qt shows without a
// call of its own: then only after Qt laid it out.
class ReleaseWhenShown : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show && pWatched == parent()) {
            tcUtilsStyleSheetHold::release(static_cast<QWidget*>(pWatched));
            deleteLater();
        }
        return false;
    }
};

bool isHeld(const QWidget* pWidget)
{
    for (const QWidget* widget = pWidget; widget; widget = widget->parentWidget()) {
        if (widget->property(HoldProperty).toBool())
            return true;
    }
    return false;
}

} // namespace

void tcUtilsStyleSheetHold::holdUntilShown(QWidget* pRoot)
{
    pRoot->setProperty(HoldProperty, true);
    pRoot->installEventFilter(new ReleaseWhenShown(pRoot));
}

void tcUtilsStyleSheetHold::setStyleSheet(QWidget* pWidget, const QString& sheet)
{
    if (!isHeld(pWidget)) {
        pWidget->setStyleSheet(sheet);
        return;
    }
    // An empty sheet removes the kept one: nothing to set at the release.
    pWidget->setProperty(KeptProperty, sheet.isEmpty() ? QVariant() : QVariant(sheet));
}

QString tcUtilsStyleSheetHold::styleSheet(const QWidget* pWidget)
{
    const QVariant kept = pWidget->property(KeptProperty);
    return kept.isValid() ? kept.toString() : pWidget->styleSheet();
}

bool tcUtilsStyleSheetHold::release(QWidget* pRoot)
{
    if (!pRoot->property(HoldProperty).toBool())
        return false;
    pRoot->setProperty(HoldProperty, QVariant());
    // Qt applies a sheet set on a widget that a sheet above already styles
    // when it polishes the widget; widgets in it polished before (a size
    // hint polishes) would keep the rules they had. Polished, the sheet
    // restyles the widget and all in it at once.
    pRoot->ensurePolished();
    QList<QWidget*> widgets = pRoot->findChildren<QWidget*>();
    widgets.prepend(pRoot);
    // findChildren lists a widget before the widgets in it.
    for (QWidget* widget : qAsConst(widgets)) {
        const QVariant kept = widget->property(KeptProperty);
        if (!kept.isValid() || isHeld(widget))
            continue;
        widget->setProperty(KeptProperty, QVariant());
        widget->setStyleSheet(kept.toString());
    }
    return true;
}

} // namespace Vek
