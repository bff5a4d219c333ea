#pragma once

// Mouse input as the window system delivers it: press, move, release and
// double-click events sent straight to a widget.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace Vek {

inline void sendMouse(QWidget* pWidget, QEvent::Type eType, const QPointF& rPoint,
                      Qt::MouseButton eButton = Qt::NoButton, Qt::MouseButtons eButtons = Qt::NoButton)
{
    QMouseEvent event(eType, rPoint, QPointF(pWidget->mapToGlobal(QPoint(0, 0))) + rPoint, eButton, eButtons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

inline void mouseMove(QWidget* pWidget, const QPointF& rPoint, Qt::MouseButtons eButtons = Qt::NoButton)
{
    sendMouse(pWidget, QEvent::MouseMove, rPoint, Qt::NoButton, eButtons);
}

inline void mousePress(QWidget* pWidget, const QPointF& rPoint, Qt::MouseButton eButton = Qt::LeftButton)
{
    sendMouse(pWidget, QEvent::MouseButtonPress, rPoint, eButton, eButton);
}

inline void mouseRelease(QWidget* pWidget, const QPointF& rPoint, Qt::MouseButton eButton = Qt::LeftButton)
{
    sendMouse(pWidget, QEvent::MouseButtonRelease, rPoint, eButton, Qt::NoButton);
}

// A hover to the point, then a drag by the delta in the given steps.
inline void mouseDrag(QWidget* pWidget, const QPointF& rFrom, const QPointF& rDelta, int iSteps = 1)
{
    mouseMove(pWidget, rFrom);
    mousePress(pWidget, rFrom);
    for (int i = 1; i <= iSteps; ++i)
        mouseMove(pWidget, rFrom + rDelta * i / iSteps, Qt::LeftButton);
    mouseRelease(pWidget, rFrom + rDelta);
}

// A double-click as it arrives: press, release, double-click, release.
inline void mouseDoubleClick(QWidget* pWidget, const QPointF& rPoint, Qt::MouseButton eButton = Qt::LeftButton)
{
    mouseMove(pWidget, rPoint);
    mousePress(pWidget, rPoint, eButton);
    mouseRelease(pWidget, rPoint, eButton);
    sendMouse(pWidget, QEvent::MouseButtonDblClick, rPoint, eButton, eButton);
    mouseRelease(pWidget, rPoint, eButton);
}

} // namespace Vek
