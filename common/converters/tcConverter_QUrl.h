#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// URLs in Qt's text form, between apostrophes.
class tcConverter_QUrl : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
