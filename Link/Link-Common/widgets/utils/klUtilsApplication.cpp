#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"

#include <QApplication>
#include <QWidget>

namespace Vek {

QObject* klUtilsApplication::findObject(const QMetaObject& meta, const QString& objectName)
{
    // What QObject::findChild does; it takes only a null name for "any",
    // an empty one would match unnamed objects only.
    const QString name = objectName.isEmpty() ? QString() : objectName;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        if (meta.cast(widget) && (name.isNull() || widget->objectName() == name))
            return widget;
        if (QObject* found = qt_qFindChild_helper(widget, name, meta, Qt::FindChildrenRecursively))
            return found;
    }
    return nullptr;
}

} // namespace Vek
