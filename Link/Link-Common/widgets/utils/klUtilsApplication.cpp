#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"

#include "Link/Link-Common/widgets/utils/klUtilsMessageBoxDecoratorStartUp.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

namespace Vek {

void klUtilsApplication::initializeLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QFont font = QApplication::font();
    font.setPixelSize(11);
    QApplication::setFont(font);

    // Installed for the life of the process: every box is decorated.
    static klUtilsMessageBoxDecoratorStartUp s_decorator;
    tcUtilsMessageBoxDecorator::setInstance(&s_decorator);

    QPalette palette = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
        palette.setBrush(group, QPalette::Light, QBrush(Qt::transparent, Qt::SolidPattern));
    QApplication::setPalette(palette);
}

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
