#pragma once

#include <QFrame>

namespace Vek {

// A sunken horizontal rule between parts of a form.
class tcHLineWidget : public QFrame
{
public:
    explicit tcHLineWidget(QWidget* parent);
};

} // namespace Vek
