#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QPointer>

namespace Vek {

class tr4cViewPacing;

// One connection whose slot runs once the event loop is back, once however
// often the sender's signal came before (tr4cViewPacing::connect makes it).
// The pacing keeps the list of those waiting and decides when they run.
// Lives as long as the sender.
class tr4cRefreshLater : public QObject
{
    Q_OBJECT
public:
    ~tr4cRefreshLater() override;

    QObject* receiver() const { return m_receiver; }
    QMetaMethod slot() const { return m_slot; }
    bool isPending() const { return m_pending; }

public slots:
    void slotSchedule();

private:
    friend class tr4cViewPacing;
    tr4cRefreshLater(QObject* pSender, QObject* pReceiver, const QMetaMethod& rSlot);
    // Calls the slot when a call waits; nothing otherwise.
    void deliver();

    QPointer<QObject> m_receiver;
    QMetaMethod m_slot;
    bool m_pending = false;
};

} // namespace Vek
