/*
 * Declares the language converter, with a static pair that tcConverter_QLocale uses for the first
 * part of its text.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Locale languages by their enumerator keys.
class tcConverter_QLocale_Language : public tcAbstractConverter
{
public:
    tcConverter_QLocale_Language();

    // Takes the numeric value of a QLocale::Language.
    static QString nameOf(int language);
    static int valueOf(const QString& name);

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
