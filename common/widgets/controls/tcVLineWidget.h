#pragma once

#include <QFrame>

namespace Vek {

// A sunken vertical rule between parts of a form.
class tcVLineWidget : public QFrame
{
public:
    explicit tcVLineWidget(QWidget* parent);
};

} // namespace Vek
