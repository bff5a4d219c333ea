#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QPointer>

namespace Vek {

// Calls a receiver's slot once the event loop is back, once however often
// the sender's signal came before: a device's answers change the models
// many times in a row, and the widget that shows them needs the last state
// only. The answer that changed it is handled, and the next request sent,
// before the widget refreshes. A user's input is delivered only after every
// refresh still waiting, so no edit starts from a value the widget has not
// shown yet. Lives as long as the sender.
class tr4cRefreshLater : public QObject
{
    Q_OBJECT
public:
    ~tr4cRefreshLater() override;

    // False where the sender has no such signal or the receiver no such
    // slot (SIGNAL() and SLOT() texts); nothing is connected then.
    static bool connect(QObject* pSender, const char* pSignal, QObject* pReceiver, const char* pSlot);

    // Every refresh still waiting, now.
    static void deliverWaiting();
    static int waitingCount();

    QObject* receiver() const { return m_receiver; }
    QMetaMethod slot() const { return m_slot; }

public slots:
    void slotSchedule();

private:
    tr4cRefreshLater(QObject* pSender, QObject* pReceiver, const QMetaMethod& rSlot);
    void deliver();
    static void watchInput();

    QPointer<QObject> m_receiver;
    QMetaMethod m_slot;
    bool m_pending = false;
};

} // namespace Vek
