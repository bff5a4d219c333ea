#include "Tarn-Common/widgets/controls/tr4cRefreshLater.h"

#include "Tarn-Common/widgets/controls/tr4cViewPacing.h"

namespace Vek {

tr4cRefreshLater::tr4cRefreshLater(QObject* pSender, QObject* pReceiver, const QMetaMethod& rSlot)
    : QObject(pSender), m_receiver(pReceiver), m_slot(rSlot)
{
}

tr4cRefreshLater::~tr4cRefreshLater()
{
    tr4cViewPacing::forget(this);
}

void tr4cRefreshLater::slotSchedule()
{
    if (m_pending)
        return;
    m_pending = true;
    tr4cViewPacing::schedule(this);
}

void tr4cRefreshLater::deliver()
{
    // Already delivered ahead of an input.
    if (!m_pending)
        return;
    m_pending = false;
    tr4cViewPacing::forget(this);
    if (m_receiver)
        m_slot.invoke(m_receiver, Qt::DirectConnection);
}

} // namespace Vek
