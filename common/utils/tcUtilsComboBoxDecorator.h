#pragma once

#include <QColor>
#include <QObject>

namespace Vek {

// Supplies the colour of combo-box items; the application derives one that
// follows its style.
class tcUtilsComboBoxDecorator : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // An invalid colour means: no special colour.
    virtual QColor itemColor() const;
};

} // namespace Vek
