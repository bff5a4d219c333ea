#pragma once

#include <QWidget>

class QGridLayout;
class QGroupBox;
class QLabel;

namespace Vek {

// Read-only identity of the connected device: its names, the four version
// words of firmware and hardware, its address and MAC address. Follows the
// backend's Device item; empty until the first update.
class tr4cWidgetDeviceDetails : public QWidget
{
    Q_OBJECT
public:
    explicit tr4cWidgetDeviceDetails(QWidget* parent = nullptr);

    void retranslate();

    // The shown values, for the host and tests.
    QString deviceName() const;
    QString deviceDefaultName() const;
    QString versionArm() const;
    QString versionFpga() const;
    QString versionNios() const;
    QString versionHardware() const;
    QString macAddress() const;
    QString address() const;

    // Eight upper-case hexadecimal digits.
    static QString versionText(quint32 iVersion);

public slots:
    void slotUpdateBackendDevice();

private:
    QGridLayout* m_layout = nullptr;
    QGroupBox* m_groupDevice = nullptr;
    QGroupBox* m_groupVersions = nullptr;
    QGroupBox* m_groupNetwork = nullptr;
    QGridLayout* m_layoutDevice = nullptr;
    QGridLayout* m_layoutVersions = nullptr;
    QGridLayout* m_layoutNetwork = nullptr;
    QLabel* m_captionName = nullptr;
    QLabel* m_valueName = nullptr;
    QLabel* m_captionDefaultName = nullptr;
    QLabel* m_valueDefaultName = nullptr;
    QLabel* m_captionArm = nullptr;
    QLabel* m_valueArm = nullptr;
    QLabel* m_captionFpga = nullptr;
    QLabel* m_valueFpga = nullptr;
    QLabel* m_captionNios = nullptr;
    QLabel* m_valueNios = nullptr;
    QLabel* m_captionHardware = nullptr;
    QLabel* m_valueHardware = nullptr;
    QLabel* m_captionMac = nullptr;
    QLabel* m_valueMac = nullptr;
    QLabel* m_captionAddress = nullptr;
    QLabel* m_valueAddress = nullptr;
};

} // namespace Vek
