#pragma once

#include "common/converters/tcAbstractConverter.h"

#include <QGradientStop>
#include <QMetaType>

// Stops held in variants carry the type name "QGradientStop" rather than the
// name of the pair type, so that the name finds the stop converter again.
Q_DECLARE_METATYPE(QGradientStop)

namespace Vek {

// Gradient stops: position,(colour).
class tcConverter_QGradientStop : public tcAbstractConverter
{
public:
    tcConverter_QGradientStop();

    static QString toText(const QGradientStop& stop);
    static QGradientStop fromText(const QString& text);

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
