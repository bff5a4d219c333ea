#pragma once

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
// program, once an occupancy check says nobody else holds the device.
class klControlDeviceDescription : public QFrame
{
    Q_OBJECT
public:
    // How long the occupancy check waits for the device's reply.
    static constexpr int CheckInterval = 3000;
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
    // Tells the user that the configuration program did not start.
    void slotProcessFailed(const QString& rProgram, const QString& rReason);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void startControlProcess();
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
    // The address the running check was sent for: the time-out gives back
    // that one, whatever is selected by then.
    QHostAddress m_checkAddress;
    // True from the click until the check's answer or time-out: only that
    // answer may start the program.
    bool m_awaitingReply = false;
    // The type whose picture the button shows: a device change of the same
    // type does not set the picture again.
    QString m_pictureType;
    bool m_pictureShown = false;
    // By type; the plug-ins' types and the empty one, so a few at most.
    QHash<QString, QIcon> m_pictures;
};

} // namespace Vek
