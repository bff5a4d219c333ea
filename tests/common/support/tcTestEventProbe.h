#pragma once

// Calls a function as an event of one type reaches the watched object
// (installed with installEventFilter).

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

namespace Vek {

class tcTestEventProbe : public QObject
{
public:
    tcTestEventProbe(QEvent::Type type, std::function<void()> function)
        : m_type(type), m_function(std::move(function))
    {
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == m_type)
            m_function();
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_function;
};

} // namespace Vek
