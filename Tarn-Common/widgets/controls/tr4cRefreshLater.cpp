#include "Tarn-Common/widgets/mains/tr4cRefreshLater.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>

namespace Vek {

namespace {

// Sees every event of the application; on one a user causes, the waiting
// refreshes go first.
class InputWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        switch (pEvent->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TabletPress:
        case QEvent::DragEnter:
        case QEvent::Drop:
            if (tr4cRefreshLater::waitingCount() > 0)
                tr4cRefreshLater::deliverWaiting();
            break;
        default:
            break;
        }
        return QObject::eventFilter(pWatched, pEvent);
    }
};

// Never destroyed: a sender may go after the static objects at exit.
QList<tr4cRefreshLater*>& waiting()
{
    static auto* s_waiting = new QList<tr4cRefreshLater*>;
    return *s_waiting;
}

} // namespace

tr4cRefreshLater::tr4cRefreshLater(QObject* pSender, QObject* pReceiver, const QMetaMethod& rSlot)
    : QObject(pSender), m_receiver(pReceiver), m_slot(rSlot)
{
}

tr4cRefreshLater::~tr4cRefreshLater()
{
    waiting().removeOne(this);
}

bool tr4cRefreshLater::connect(QObject* pSender, const char* pSignal, QObject* pReceiver, const char* pSlot)
{
    if (!pSender || !pReceiver || !pSignal || !pSlot)
        return false;
    // The texts carry a code character in front.
    const QByteArray slotSignature = QMetaObject::normalizedSignature(pSlot + 1);
    const int slotIndex = pReceiver->metaObject()->indexOfMethod(slotSignature.constData());
    const QByteArray signalSignature = QMetaObject::normalizedSignature(pSignal + 1);
    if (slotIndex < 0 || pSender->metaObject()->indexOfSignal(signalSignature.constData()) < 0)
        return false;
    auto* later = new tr4cRefreshLater(pSender, pReceiver, pReceiver->metaObject()->method(slotIndex));
    watchInput();
    return bool(QObject::connect(pSender, pSignal, later, SLOT(slotSchedule())));
}

void tr4cRefreshLater::watchInput()
{
    static QPointer<QObject> s_watch;
    QCoreApplication* application = QCoreApplication::instance();
    if (s_watch || !application)
        return;
    s_watch = new InputWatch(application);
    application->installEventFilter(s_watch);
}

void tr4cRefreshLater::slotSchedule()
{
    if (m_pending)
        return;
    m_pending = true;
    waiting().append(this);
    QMetaObject::invokeMethod(this, &tr4cRefreshLater::deliver, Qt::QueuedConnection);
}

void tr4cRefreshLater::deliver()
{
    // Already delivered ahead of an input.
    if (!m_pending)
        return;
    m_pending = false;
    waiting().removeOne(this);
    if (m_receiver)
        m_slot.invoke(m_receiver, Qt::DirectConnection);
}

int tr4cRefreshLater::waitingCount()
{
    return waiting().size();
}

void tr4cRefreshLater::deliverWaiting()
{
    // A refresh may change models and so schedule others: those too, for
    // a few rounds, so a refresh that schedules itself cannot hold input.
    for (int pass = 0; pass < 8 && !waiting().isEmpty(); ++pass) {
        const QList<tr4cRefreshLater*> round = waiting();
        for (tr4cRefreshLater* later : round) {
            if (waiting().contains(later))
                later->deliver();
        }
    }
}

} // namespace Vek
