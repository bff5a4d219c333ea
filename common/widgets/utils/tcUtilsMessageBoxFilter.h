#pragma once

#include <QObject>

namespace Vek {

// Raises every message box when it is shown, so it is not left behind
// another window.
class tcUtilsMessageBoxFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The one filter of the process, built during static initialisation.
    static tcUtilsMessageBoxFilter* instance();

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Vek
