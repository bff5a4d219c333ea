/*
 * Declares the country converter, with a static pair that tcConverter_QLocale uses for the second
 * part of its text.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Locale countries by their enumerator keys.
class tcConverter_QLocale_Country : public tcAbstractConverter
{
public:
    tcConverter_QLocale_Country();

    // Takes the numeric value of a QLocale::Country.
    static QString nameOf(int country);
    static int valueOf(const QString& name);

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
