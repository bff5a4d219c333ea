#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QEvent>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

namespace Vek {

namespace {

// Dynamic properties: the root's hold, a widget's sheet waiting for it, a
// container's carried sheets and the one of them a widget was given.
const char* const HoldProperty = "_vek_styleSheetHold";
const char* const KeptProperty = "_vek_styleSheetKept";
const char* const CarriedProperty = "_vek_styleSheetCarried";
const char* const GivenProperty = "_vek_styleSheetGiven";

// Releases a root shown with its window or page, which Qt shows without a
// call of its own: then only after Qt laid it out.
class ReleaseWhenShown : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show && pWatched == parent()) {
            tcUtilsStyleSheetWidget::release(static_cast<QWidget*>(pWatched));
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

// The container's copy of the sheet when a container above the widget
// carries it (shared, not a copy per widget); null otherwise.
QString carrier(const QWidget* pWidget, const QString& sheet)
{
    for (const QWidget* widget = pWidget->parentWidget(); widget; widget = widget->parentWidget()) {
        const QStringList carried = widget->property(CarriedProperty).toStringList();
        const int index = carried.indexOf(sheet);
        if (index >= 0)
            return carried.at(index);
    }
    return QString();
}

} // namespace

void tcUtilsStyleSheetWidget::set(QWidget* pWidget, const QString& sheet)
{
    const QString carried = sheet.isEmpty() ? QString() : carrier(pWidget, sheet);
    pWidget->setProperty(GivenProperty, carried.isNull() ? QVariant() : QVariant(carried));
    if (!carried.isNull()) {
        pWidget->setProperty(KeptProperty, QVariant());
        pWidget->setStyleSheet(QString());
        return;
    }
    if (!isHeld(pWidget)) {
        pWidget->setProperty(KeptProperty, QVariant());
        pWidget->setStyleSheet(sheet);
        return;
    }
    // An empty sheet removes the kept one: nothing to set at the release.
    pWidget->setProperty(KeptProperty, sheet.isEmpty() ? QVariant() : QVariant(sheet));
}

QString tcUtilsStyleSheetWidget::styleSheet(const QWidget* pWidget)
{
    for (const char* property : {KeptProperty, GivenProperty}) {
        const QVariant kept = pWidget->property(property);
        if (kept.isValid())
            return kept.toString();
    }
    return pWidget->styleSheet();
}

void tcUtilsStyleSheetWidget::carry(QWidget* pContainer, const QStringList& rCarried)
{
    pContainer->setProperty(CarriedProperty, rCarried);
}

void tcUtilsStyleSheetWidget::setCombined(QWidget* pContainer, const QString& sheet, const QStringList& rCarried)
{
    carry(pContainer, rCarried);
    // Not carried by itself: the search starts above the widget.
    set(pContainer, sheet);
}

QString tcUtilsStyleSheetWidget::scoped(const QString& sheet, const QString& rPrefix)
{
    QString text = sheet;
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    QString result;
    int at = 0;
    while (at < text.size()) {
        const int open = text.indexOf(QLatin1Char('{'), at);
        const int close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            break;
        QStringList selectors = text.mid(at, open - at).split(QLatin1Char(','));
        for (QString& selector : selectors)
            selector = rPrefix + selector.trimmed();
        result += selectors.join(QStringLiteral(", ")) + QLatin1Char(' ') + text.mid(open, close + 1 - open)
                  + QLatin1Char('\n');
        at = close + 1;
    }
    return result;
}

void tcUtilsStyleSheetWidget::holdUntilShown(QWidget* pRoot)
{
    pRoot->setProperty(HoldProperty, true);
    pRoot->installEventFilter(new ReleaseWhenShown(pRoot));
}

bool tcUtilsStyleSheetWidget::release(QWidget* pRoot)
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
