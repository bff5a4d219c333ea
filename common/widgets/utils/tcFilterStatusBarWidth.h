#pragma once

#include <QObject>

class QStatusBar;

namespace Vek {

// Keeps a main window at least as wide as its status bar's widgets need. A
// main window asks its status bar only for a minimum size set on it, which
// its pages used to hide when they set the window's minimum; in scroll areas
// they no longer do. Follows every relayout of the bar (texts, language).
class tcFilterStatusBarWidth : public QObject
{
public:
    // Installs itself on the bar, whose child it becomes.
    static void install(QStatusBar* pBar);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    explicit tcFilterStatusBarWidth(QStatusBar* pBar);
    void update();

    QStatusBar* m_bar = nullptr;
};

} // namespace Vek
