#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>

class QTimer;
class QWidget;

namespace Vek {

class tr4cRefreshLater;

// When a model value reaches the screen. One watcher of the application's
// input knows whether the user is at work; the widgets that show the
// models refresh at once or once the event loop is back; the main window
// paints at most once a frame, slower while telegrams pile up for the
// device, and the connection panel at its own pace (PacedWidget).
class tr4cViewPacing : public QObject
{
    Q_OBJECT
public:
    // How a model signal reaches a widget's slot: within the signal, or
    // once the answer is handled and the next request sent, once for a
    // burst and before any input the user gives. While telegrams pile up
    // (a read-back) and the user is not at work, Later waits for the
    // window's pace instead: once a backlog frame, and once more when
    // nothing waits any more.
    enum class Refresh { AtOnce, Later };

    // Each paint holds the device's next answer back: once more telegrams
    // than BacklogTelegrams wait for the device (a read-back, a session
    // pushed), a paced window paints at most once per BacklogFrameInterval,
    // until none waits; within InteractionInterval of a user's press, key,
    // wheel or touch it keeps the frame pace.
    static constexpr int BacklogTelegrams = 8;
    static constexpr int BacklogFrameInterval = 200;
    static constexpr int InteractionInterval = BacklogFrameInterval;
    // In a backlog a paced paint or refresh, once its frame is over, goes
    // into the device's wait rather than hold an answer back: when the
    // device took DeviceWaitGap or more for each of its last answers, it
    // runs within the first half of the wait for the next; a device that
    // answers faster gets it once it was held for BacklogLongestHold.
    static constexpr int DeviceWaitGap = 20;
    static constexpr int BacklogLongestHold = 500;

    // Made with the first use, a child of the application object.
    static tr4cViewPacing* instance();
    ~tr4cViewPacing() override;

    // False where the sender has no such signal or the receiver no such
    // slot (SIGNAL() and SLOT() texts); nothing is connected then.
    static bool connect(QObject* pSender, const char* pSignal, QObject* pReceiver, const char* pSlot,
                        Refresh eRefresh);
    // Every refresh still waiting, now.
    static void deliverWaiting();
    static int waitingCount();

    // Within InteractionInterval of the user's last press, key, wheel or touch.
    static bool isInteracting();

    // A paced window paints at most once per this many milliseconds: a
    // burst of changes (a read-back's answers) is shown by one paint a
    // frame, the last one at most a frame after the burst.
    static int frameInterval() { return s_frameInterval; }
    static void setFrameInterval(int iMilliseconds) { s_frameInterval = iMilliseconds; }
    // The frame interval now: the backlog's while telegrams pile up and the
    // user is not at work.
    static int currentFrameInterval();
    static bool isBacklogged();
    // Paces the window's paints by currentFrameInterval.
    static void pacePaints(QWidget* pWindow);
    // Milliseconds until a widget last painted at rLastPaint may paint
    // again at iInterval; 0 when it may now.
    static int paintWait(const QElapsedTimer& rLastPaint, int iInterval);
    // Milliseconds a paced window last painted at rLastPaint still holds
    // its next paint: the frame, then in a backlog the device's wait.
    static int pacedPaintWait(const QElapsedTimer& rLastPaint);

    // A paced widget shows the changes asked for within this many
    // milliseconds of its last paint together, by one later paint.
    static constexpr int DefaultWidgetInterval = 33;
    static int widgetInterval() { return s_widgetInterval; }
    // For tests only.
    static void setWidgetInterval(int iMilliseconds) { s_widgetInterval = iMilliseconds; }

    // Paces the paints a widget asks for itself by widgetInterval(): a
    // read-back switches the connection panel's layers many times within a
    // few milliseconds, and painting each state would show pictures never
    // seen for more than a frame. A child of the widget; it counts the
    // widget's paints.
    class PacedWidget : public QObject
    {
    public:
        explicit PacedWidget(QWidget* pWidget);
        // A paint now, or once the interval since the last one is over.
        void requestPaint();
        int paintCount() const { return m_paintCount; }

    protected:
        bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    private:
        QWidget* m_widget;
        QTimer* m_timer;
        QElapsedTimer m_lastPaint;
        int m_paintCount = 0;
    };

signals:
    // The pace got faster (a backlog's exchange settled, the user set to
    // work): a paint held for the slower one may come now.
    void signalPaceQuickened();

public slots:
    // The telegrams waiting for the device, as the engine reports them.
    void slotQueueLength(int iWaiting);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    friend class tr4cRefreshLater;
    explicit tr4cViewPacing(QObject* parent);
    static void schedule(tr4cRefreshLater* pLater);
    static void forget(tr4cRefreshLater* pLater);

    // Delivers the refreshes held for the window's pace.
    void deliverPaced();
    // Milliseconds a backlog's paint or refresh, held for iHeld, still
    // waits for the device's wait; 0 outside a backlog or at the user's work.
    static int deviceWait(qint64 iHeld);

    QList<tr4cRefreshLater*> m_waiting;
    // Runs while refreshes wait for the window's pace.
    QTimer* m_pacedDelivery = nullptr;
    // Runs from a backlog's end until no request has left for
    // DeviceWaitGap: the last request's answer comes before the held paint.
    QTimer* m_settling = nullptr;
    // Since the first refresh held for the window's pace.
    QElapsedTimer m_pacedSince;
    // Since the engine last sent a request, and the times between the
    // last few it sent.
    QElapsedTimer m_lastRequest;
    QList<qint64> m_requestIntervals;
    static constexpr int RequestIntervalsKept = 3;
    QElapsedTimer m_lastInput;
    bool m_backlog = false;
    static tr4cViewPacing* s_instance;
    static int s_frameInterval;
    static int s_widgetInterval;
};

} // namespace Vek
