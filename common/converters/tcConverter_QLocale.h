/*
 * Declares the locale converter; it has no constructor of its own because QVariant supports
 * QLocale natively.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Locales: language key,country key.
class tcConverter_QLocale : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
