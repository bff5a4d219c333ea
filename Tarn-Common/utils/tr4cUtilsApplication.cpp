#include "Tarn-Common/utils/tr4cUtilsApplication.h"

#include "common/utils/tcLog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace Vek {

void tr4cUtilsApplication::halt(int iMilliseconds)
{
    TC_DEBUG_PLAIN() << "halt:" << iMilliseconds;

    // Widgets are held by QPointer: events run meanwhile and may destroy
    // one. Only widgets that this call disables are enabled again, so a
    // window disabled by its owner (or by an outer halt) stays disabled.
    const bool widgets = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    QList<QPointer<QWidget>> disabled;
    if (widgets) {
        const QWidgetList topLevels = QApplication::topLevelWidgets();
        for (QWidget* widget : topLevels) {
            if (widget->isEnabled()) {
                disabled.append(widget);
                widget->setEnabled(false);
            }
        }
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }

    const qint64 rounds = iMilliseconds > 0 ? (qint64(iMilliseconds) + 99) / 100 : 0;
    for (qint64 round = 0; round < rounds; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(100);
    }

    if (widgets) {
        QApplication::restoreOverrideCursor();
        for (const QPointer<QWidget>& widget : qAsConst(disabled)) {
            if (widget)
                widget->setEnabled(true);
        }
    }
}

} // namespace Vek
