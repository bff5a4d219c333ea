#pragma once

#include <QString>

class QAbstractButton;

namespace Vek {

// Texts from outside (preset names, device names) cut to the room a widget
// has, with "..." at the end.
class tcUtilsElide
{
public:
    // The text as the button can show it whole in its contents rectangle
    // (push buttons, check boxes and radio buttons; an '&' stays text).
    static QString buttonText(const QAbstractButton* pButton, const QString& rText);
};

} // namespace Vek
