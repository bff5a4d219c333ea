#include "Tarn-Common/widgets/controls/tr4cViewPacing.h"

#include "Tarn-Common/widgets/controls/tr4cRefreshLater.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace Vek {

namespace {

// The events a user causes. Each runs the refreshes still waiting before
// it reaches its widget, so no edit starts from a value a widget has not
// shown yet; the interacting ones also keep the paints at the frame pace.
struct InputRow
{
    QEvent::Type type;
    bool interacting;
};

const InputRow s_inputRows[] = {
    {QEvent::MouseButtonPress,    true},
    {QEvent::MouseButtonDblClick, false},
    {QEvent::MouseMove,           false},
    {QEvent::Wheel,               true},
    {QEvent::KeyPress,            true},
    {QEvent::ShortcutOverride,    false},
    {QEvent::ContextMenu,         false},
    {QEvent::TouchBegin,          true},
    {QEvent::TouchUpdate,         false},
    {QEvent::TabletPress,         false},
    {QEvent::DragEnter,           false},
    {QEvent::Drop,                false},
};

const InputRow* inputRow(QEvent::Type eType)
{
    for (const InputRow& row : s_inputRows) {
        if (row.type == eType)
            return &row;
    }
    return nullptr;
}

// Holds a window's update requests within a frame of its last paint; the
// timer sends the one held once the frame is over.
class PacedPaints : public QObject
{
public:
    explicit PacedPaints(QWidget* pWindow) : QObject(pWindow), m_window(pWindow), m_timer(new QTimer(this))
    {
        m_timer->setSingleShot(true);
        QObject::connect(m_timer, &QTimer::timeout, this, [this] {
            // A request left since the timer was set: its answer may come now.
            if (const int wait = tr4cViewPacing::pacedPaintWait(m_lastUpdate)) {
                m_timer->start(wait);
                return;
            }
            // The refreshes held for this paint first, so that it shows them;
            // their layouts go before the paint, which then comes posted.
            if (tr4cViewPacing::waitingCount() > 0) {
                tr4cViewPacing::deliverWaiting();
                QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest));
                return;
            }
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(m_window, &request);
        });
        pWindow->installEventFilter(this);
        QObject::connect(tr4cViewPacing::instance(), &tr4cViewPacing::signalPaceQuickened, this, [this] {
            if (m_timer->isActive())
                m_timer->start(tr4cViewPacing::pacedPaintWait(m_lastUpdate));
        });
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched != m_window || pEvent->type() != QEvent::UpdateRequest)
            return false;
        // Until the paint that ends the wait, Qt asks no more.
        const int wait = tr4cViewPacing::pacedPaintWait(m_lastUpdate);
        if (wait > 0) {
            if (!m_timer->isActive())
                m_timer->start(wait);
            return true;
        }
        m_timer->stop();
        m_lastUpdate.start();
        return false;
    }

private:
    QWidget* m_window;
    QTimer* m_timer;
    QElapsedTimer m_lastUpdate;
};

} // namespace

tr4cViewPacing* tr4cViewPacing::s_instance = nullptr;
int tr4cViewPacing::s_frameInterval = 16;
int tr4cViewPacing::s_widgetInterval = tr4cViewPacing::DefaultWidgetInterval;

tr4cViewPacing::tr4cViewPacing(QObject* parent)
    : QObject(parent), m_pacedDelivery(new QTimer(this)), m_settling(new QTimer(this))
{
    m_pacedDelivery->setSingleShot(true);
    QObject::connect(m_pacedDelivery, &QTimer::timeout, this, &tr4cViewPacing::deliverPaced);
    m_settling->setSingleShot(true);
    m_settling->setInterval(DeviceWaitGap);
    QObject::connect(m_settling, &QTimer::timeout, this, &tr4cViewPacing::signalPaceQuickened);
    if (parent)
        parent->installEventFilter(this);
}

tr4cViewPacing::~tr4cViewPacing()
{
    if (s_instance == this)
        s_instance = nullptr;
}

tr4cViewPacing* tr4cViewPacing::instance()
{
    if (!s_instance)
        s_instance = new tr4cViewPacing(QCoreApplication::instance());
    return s_instance;
}

bool tr4cViewPacing::connect(QObject* pSender, const char* pSignal, QObject* pReceiver, const char* pSlot,
                             Refresh eRefresh)
{
    if (!pSender || !pReceiver || !pSignal || !pSlot)
        return false;
    // The texts carry a code character in front.
    const QByteArray slotSignature = QMetaObject::normalizedSignature(pSlot + 1);
    const int slotIndex = pReceiver->metaObject()->indexOfMethod(slotSignature.constData());
    const QByteArray signalSignature = QMetaObject::normalizedSignature(pSignal + 1);
    if (slotIndex < 0 || pSender->metaObject()->indexOfSignal(signalSignature.constData()) < 0)
        return false;
    if (eRefresh == Refresh::AtOnce)
        return bool(QObject::connect(pSender, pSignal, pReceiver, pSlot));
    // The watcher must see the first input after a refresh was scheduled.
    instance();
    auto* later = new tr4cRefreshLater(pSender, pReceiver, pReceiver->metaObject()->method(slotIndex));
    return bool(QObject::connect(pSender, pSignal, later, SLOT(slotSchedule())));
}

void tr4cViewPacing::schedule(tr4cRefreshLater* pLater)
{
    tr4cViewPacing* pacing = instance();
    pacing->m_waiting.append(pLater);
    // In a backlog each answer would run the refreshes of the pages it
    // touched (most of them disabled until the read-back ends), all at
    // the cost of the next answer: they wait for the window's pace.
    if (pacing->m_backlog && !isInteracting()) {
        if (!pacing->m_pacedDelivery->isActive()) {
            pacing->m_pacedSince.start();
            pacing->m_pacedDelivery->start(currentFrameInterval());
        }
        return;
    }
    QMetaObject::invokeMethod(pLater, &tr4cRefreshLater::deliver, Qt::QueuedConnection);
}

void tr4cViewPacing::deliverPaced()
{
    if (const int wait = m_pacedSince.isValid() ? deviceWait(m_pacedSince.elapsed()) : 0) {
        m_pacedDelivery->start(wait);
        return;
    }
    deliverWaiting();
}

void tr4cViewPacing::forget(tr4cRefreshLater* pLater)
{
    // At exit a sender may go after the application object.
    if (s_instance)
        s_instance->m_waiting.removeOne(pLater);
}

void tr4cViewPacing::deliverWaiting()
{
    if (!s_instance)
        return;
    QList<tr4cRefreshLater*>& waiting = s_instance->m_waiting;
    // A refresh may change models and so schedule others: those too, for
    // a few rounds, so a refresh that schedules itself cannot hold input.
    for (int pass = 0; pass < 8 && !waiting.isEmpty(); ++pass) {
        const QList<tr4cRefreshLater*> round = waiting;
        for (tr4cRefreshLater* later : round) {
            if (waiting.contains(later))
                later->deliver();
        }
    }
    // The next refresh held starts a hold of its own.
    if (waiting.isEmpty()) {
        s_instance->m_pacedDelivery->stop();
        s_instance->m_pacedSince.invalidate();
    }
}

int tr4cViewPacing::waitingCount()
{
    return s_instance ? s_instance->m_waiting.size() : 0;
}

bool tr4cViewPacing::isInteracting()
{
    const tr4cViewPacing* pacing = instance();
    return pacing->m_lastInput.isValid() && pacing->m_lastInput.elapsed() < InteractionInterval;
}

bool tr4cViewPacing::isBacklogged()
{
    return instance()->m_backlog;
}

int tr4cViewPacing::currentFrameInterval()
{
    if (!isBacklogged() || isInteracting())
        return s_frameInterval;
    return qMax(s_frameInterval, BacklogFrameInterval);
}

int tr4cViewPacing::pacedPaintWait(const QElapsedTimer& rLastPaint)
{
    if (const int frame = paintWait(rLastPaint, currentFrameInterval()))
        return frame;
    return deviceWait(rLastPaint.isValid() ? rLastPaint.elapsed() : BacklogLongestHold);
}

int tr4cViewPacing::deviceWait(qint64 iHeld)
{
    if (!isBacklogged() || isInteracting() || iHeld >= BacklogLongestHold)
        return 0;
    const tr4cViewPacing* pacing = instance();
    const qint64 longest = BacklogLongestHold - iHeld;
    // A device's usual wait: the shortest of its last ones. A machine that
    // held the window's thread back once makes one wait look long, not all.
    const QList<qint64>& intervals = pacing->m_requestIntervals;
    if (intervals.size() < RequestIntervalsKept)
        return int(longest);
    const qint64 usual = *std::min_element(intervals.begin(), intervals.end());
    if (usual < DeviceWaitGap)
        return int(longest);
    // Early in a wait, or past the usual one: the answer is not there yet.
    const qint64 quiet = pacing->m_lastRequest.elapsed();
    if (quiet <= usual / 2 || quiet >= usual)
        return 0;
    // Else just after the next request.
    return int(qMin(longest, usual - quiet + 1));
}

void tr4cViewPacing::pacePaints(QWidget* pWindow)
{
    // The benchmark's comparison of the read-back with paints unpaced.
    static const bool s_unpaced = qEnvironmentVariableIsSet("TARN40_BENCH_UNPACED_PAINTS");
    // The user's input counts from the window's start.
    instance();
    if (pWindow && !s_unpaced)
        new PacedPaints(pWindow);
}

int tr4cViewPacing::paintWait(const QElapsedTimer& rLastPaint, int iInterval)
{
    const qint64 since = rLastPaint.isValid() ? rLastPaint.elapsed() : iInterval;
    return since < iInterval ? int(iInterval - since) : 0;
}

tr4cViewPacing::PacedWidget::PacedWidget(QWidget* pWidget)
    : QObject(pWidget), m_widget(pWidget), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    QObject::connect(m_timer, &QTimer::timeout, pWidget, QOverload<>::of(&QWidget::update));
    pWidget->installEventFilter(this);
}

void tr4cViewPacing::PacedWidget::requestPaint()
{
    // Within the interval of the last paint, the changes wait for the next.
    const int wait = paintWait(m_lastPaint, s_widgetInterval);
    if (wait == 0)
        m_widget->update();
    else if (!m_timer->isActive())
        m_timer->start(wait);
}

bool tr4cViewPacing::PacedWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_widget || pEvent->type() != QEvent::Paint)
        return false;
    m_lastPaint.start();
    ++m_paintCount;
    // A paint of the whole widget, for whatever reason, shows the changes
    // that waited for the next one: that one need not come.
    if ((QRegion(m_widget->rect()) - static_cast<QPaintEvent*>(pEvent)->region()).isEmpty())
        m_timer->stop();
    return false;
}

void tr4cViewPacing::slotQueueLength(int iWaiting)
{
    // The engine tells each change of its queue: each request it sends.
    if (m_lastRequest.isValid()) {
        m_requestIntervals.append(m_lastRequest.elapsed());
        if (m_requestIntervals.size() > RequestIntervalsKept)
            m_requestIntervals.removeFirst();
    }
    m_lastRequest.start();
    // A backlog lasts until nothing waits: the last answers of a read-back
    // are shown together, right after it.
    if (iWaiting > BacklogTelegrams) {
        // The device's pace counts from the backlog's start.
        if (!m_backlog)
            m_requestIntervals.clear();
        m_backlog = true;
        m_settling->stop();
    } else if (m_settling->isActive()) {
        // Another request left: its answer too comes before the paint.
        m_settling->start();
    } else if (iWaiting == 0 && m_backlog) {
        m_backlog = false;
        m_settling->start();
        // What waited for the pace shows now, once the engine's handler
        // has returned (the last request is on its way).
        if (!m_waiting.isEmpty())
            QMetaObject::invokeMethod(this, &tr4cViewPacing::deliverPaced, Qt::QueuedConnection);
    }
}

bool tr4cViewPacing::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (const InputRow* row = inputRow(pEvent->type())) {
        if (row->interacting) {
            const bool quickens = !isInteracting();
            m_lastInput.start();
            if (quickens)
                emit signalPaceQuickened();
        }
        if (!m_waiting.isEmpty())
            deliverWaiting();
    }
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace Vek
