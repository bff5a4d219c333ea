/*
 * Folds a burst of signals into one refresh: connect() puts an object of this class between signal
 * and slot, slotSchedule() queues a single delivery and deliver() calls the slot from the event
 * loop.
 */
#include "Tarn-Common/widgets/mains/tr4cRefreshLater.h"

namespace Vek {

// The sender is the parent, so this object is deleted together with it.
tr4cRefreshLater::tr4cRefreshLater(QObject* pSender, QObject* pReceiver, const QMetaMethod& rSlot)
    : QObject(pSender), m_receiver(pReceiver), m_slot(rSlot)
{
}

bool tr4cRefreshLater::connect(QObject* pSender, const char* pSignal, QObject* pReceiver, const char* pSlot)
{
    if (!pSender || !pReceiver || !pSignal || !pSlot)
        return false;
    // The texts carry a code character in front.
    const QByteArray slotSignature = QMetaObject::normalizedSignature(pSlot + 1);
    const int slotIndex = pReceiver->metaObject()->indexOfMethod(slotSignature.constData());
    const QByteArray signalSignature = QMetaObject::normalizedSignature(pSignal + 1);
    // Both signatures are checked before the object is made, so a false return here leaves nothing
    // behind.
    if (slotIndex < 0 || pSender->metaObject()->indexOfSignal(signalSignature.constData()) < 0)
        return false;
    auto* later = new tr4cRefreshLater(pSender, pReceiver, pReceiver->metaObject()->method(slotIndex));
    return bool(QObject::connect(pSender, pSignal, later, SLOT(slotSchedule())));
}

void tr4cRefreshLater::slotSchedule()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &tr4cRefreshLater::deliver, Qt::QueuedConnection);
}

void tr4cRefreshLater::deliver()
{
    // Cleared before the slot runs, so that a signal the slot itself causes queues another
    // delivery.
    m_pending = false;
    if (m_receiver)
        m_slot.invoke(m_receiver, Qt::DirectConnection);
}

} // namespace Vek
