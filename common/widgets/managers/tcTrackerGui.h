#pragma once

#include "common/utils/tcSingleton.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace Vek {

// The GUI root widget: the parent of message boxes that are given none.
class tcTrackerGui : public QObject, public tcSingleton<tcTrackerGui>
{
    Q_OBJECT
public:
    QWidget* setWidget(QWidget* widget);
    QWidget* widget() const { return m_widget.data(); }

private:
    QPointer<QWidget> m_widget;
};

} // namespace Vek
