#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QHash>
#include <QHostAddress>
#include <QIcon>
#include <QList>

class QTimer;
class QToolButton;
class QVBoxLayout;

namespace Vek {

class klInterfaceDevice;

// The selected device's picture as the button that runs its configuration
// program, once an occupancy check says nobody else holds the device. A
// device that is held shows its picture greyed, and its tool tip says why;
// a click on it, and its selection, ask the device again.
class klControlDeviceDescription : public QFrame
{
    Q_OBJECT
public:
    // How long the occupancy check waits for the device's reply.
    static constexpr int CheckInterval = 3000;
    // A held device is asked again, and the host looked through for a
    // configuration program that holds it, at most this often.
    static constexpr int RecheckInterval = 1000;
    // The picture's size where there is room; it shrinks, keeping its
    // shape, down to a third of it on a short screen.
    static constexpr int PictureWidth = 250;
    static constexpr int PictureHeight = 150;
    static constexpr int MinimumPictureHeight = 50;

    explicit klControlDeviceDescription(QWidget* parent);
    ~klControlDeviceDescription() override;

    void retranslate();

    int checkInterval() const;
    // For tests.
    void setCheckInterval(int iMilliseconds);
    bool isChecking() const;

    // The design's height: the picture at its full size.
    QSize sizeHint() const override;

public slots:
    void slotUpdateStatus();
    void slotUpdateRuntimeSelection();
    void slotUpdateRuntimeDevice();
    void slotInvokeControlProcess();
    void slotTimeout();
    void slotUdpEthernetRequestFinished(const QHostAddress& rAddress);
    // A click on the greyed picture: says why the device cannot be run, or
    // asks it again.
    void slotHeldClicked();
    // Tells the user that the configuration program did not start.
    void slotProcessFailed(const QString& rProgram, const QString& rReason);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A disabled button gets no clicks: they are taken here.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Why the picture is greyed, for its tool tip.
    enum class Hold
    {
        None,
        Program,
        Others
    };

    // Sets the picture, its enabled state and tool tip from the selected
    // device; bSelected: it was selected just now, and a held one is asked
    // again.
    void updateRunButton(bool bSelected);
    void updateToolTip();
    // Starts the device's program; the check for it has ended.
    void startControlProcess(const QString& rType, const QHostAddress& rAddress);
    // A unicast Ethernet request that leaves the start flag as it is.
    static void askAgain(int iNetwork, const QHostAddress& rAddress);
    // True when the address's turn of rTurns has come, and then notes it.
    static bool takeTurn(QHash<QString, QElapsedTimer>& rTurns, const QHostAddress& rAddress);
    // The largest picture the button's room holds.
    void fitPicture();
    QSize pictureChrome() const;
    // The button's picture of a device type (empty: none), made once: a
    // picture made anew at each change of selection left its copies
    // (scaled, disabled) in the application's pixmap cache, which filled up.
    QIcon picture(const QString& rType, klInterfaceDevice* pPlugin);

    QVBoxLayout* m_layout = nullptr;
    QToolButton* m_buttonRun = nullptr;
    QTimer* m_timerCheck = nullptr;
    // The device the running check was sent for: its reply and time-out
    // end it, whatever is selected by then.
    QHostAddress m_checkAddress;
    QString m_checkType;
    int m_checkNetwork = -1;
    // True from the click until the check's answer or time-out: only that
    // answer may start the program.
    bool m_awaitingReply = false;
    Hold m_hold = Hold::None;
    // When each held address was last asked again, and last looked for a
    // program that holds it.
    QHash<QString, QElapsedTimer> m_asked;
    QHash<QString, QElapsedTimer> m_searched;
    // The selected device's address while it shows held.
    QHostAddress m_shownHeld;
    // The type whose picture the button shows: a device change of the same
    // type does not set the picture again.
    QString m_pictureType;
    bool m_pictureShown = false;
    // By type; the plug-ins' types and the empty one, so a few at most.
    QHash<QString, QIcon> m_pictures;
};

} // namespace Vek
