#pragma once

#include <QFrame>
#include <QHostAddress>
#include <QList>

class QTimer;
class QToolButton;
class QVBoxLayout;

namespace Vek {

// The selected device's picture as the button that runs its configuration
// program, once an occupancy check says nobody else holds the device.
class klControlDeviceDescription : public QFrame
{
    Q_OBJECT
public:
    // How long the occupancy check waits for the device's reply.
    static constexpr int CheckInterval = 3000;

    explicit klControlDeviceDescription(QWidget* parent);
    ~klControlDeviceDescription() override;

    void retranslate();

    int checkInterval() const;
    // For tests.
    void setCheckInterval(int iMilliseconds);
    bool isChecking() const;

public slots:
    void slotUpdateStatus();
    void slotUpdateRuntimeSelection();
    void slotUpdateRuntimeDevice();
    void slotInvokeControlProcess();
    void slotTimeout();
    void slotUdpEthernetRequestFinished(const QHostAddress& rAddress);

private:
    void startControlProcess();

    QVBoxLayout* m_layout = nullptr;
    QToolButton* m_buttonRun = nullptr;
    QTimer* m_timerCheck = nullptr;
    // The address the running check was sent for: the time-out gives back
    // that one, whatever is selected by then.
    QHostAddress m_checkAddress;
    // Addresses whose start waits for the occupancy reply. A reply for any
    // other (a re-check after a dropped connection) only updates the count.
    QList<QHostAddress> m_pending;
};

} // namespace Vek
