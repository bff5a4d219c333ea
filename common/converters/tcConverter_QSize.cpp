#include "common/converters/tcConverter_QSize.h"

#include "common/converters/tcUtilsConverter.h"

#include <QSize>
#include <QSizeF>

namespace Vek {

namespace {

// The size of a variant; a floating size is rounded here rather than by Qt,
// whose rounding is undefined for values beyond the int range.
QSize sizeOf(const QVariant& value)
{
    if (value.userType() == QMetaType::QSizeF) {
        const QSizeF size = value.toSizeF();
        int width = 0;
        int height = 0;
        if (!tcUtilsConverter::roundToInt(size.width(), &width)
            || !tcUtilsConverter::roundToInt(size.height(), &height))
            return QSize();
        return QSize(width, height);
    }
    return tcUtilsConverter::valueOf<QSize>(value);
}

} // namespace

QString tcConverter_QSize::toString(const QVariant& value) const
{
    // The empty value is the invalid size -1,-1.
    const QSize size = sizeOf(value);
    return tcUtilsConverter::formatInteger(size.width()) + QLatin1Char(',')
           + tcUtilsConverter::formatInteger(size.height());
}

QVariant tcConverter_QSize::fromString(const QString& text) const
{
    const QStringList parts = tcUtilsConverter::splitPlain(text);
    return QVariant(QSize(tcUtilsConverter::parseInt(tcUtilsConverter::item(parts, 0)),
                          tcUtilsConverter::parseInt(tcUtilsConverter::item(parts, 1))));
}

QString tcConverter_QSize::typeName() const
{
    return QStringLiteral("QSize");
}

} // namespace Vek
