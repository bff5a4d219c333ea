#pragma once

#include <QFrame>
#include <QHostAddress>
#include <QString>

class QGridLayout;
class QLabel;
class QToolButton;

namespace Vek {

class klControlElidedLabel;
class klDataRuntimeDevice;

// One row of the device list: the device's type caption, picture, name and
// address, and a button that opens or closes the plug-in's own control
// connection to it. A click selects the device.
class klControlDeviceItem : public QFrame
{
    Q_OBJECT
    // Read by the device-list style sheet.
    Q_PROPERTY(bool selected READ isSelected)
public:
    explicit klControlDeviceItem(QWidget* parent);
    ~klControlDeviceItem() override;

    void retranslate();

    void setTypeName(const QString& rText);
    void setPixmap(const QPixmap& rPixmap);
    void setName(const QString& rText);
    void setAddress(const QString& rText);
    // Another device claims the device's address as well: the tool tip
    // says so and what to do.
    void setAddressShared(bool bShared);
    bool isAddressShared() const { return m_addressShared; }
    void setNetworkIndex(int iIndex);
    void setDeviceIndex(int iIndex);
    int networkIndex() const { return m_networkIndex; }
    int deviceIndex() const { return m_deviceIndex; }

    bool isSelected() const;
    // The connect button follows the device's "Status", its occupancy and
    // the program control.
    void updateStatus();

public slots:
    void slotButtonConnectToggled(bool bChecked);
    void slotConnected(const QString& rDeviceType, const QHostAddress& rAddress);
    void slotDisconnected(const QString& rDeviceType, const QHostAddress& rAddress);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The item's device under the runtime locker the caller holds.
    klDataRuntimeDevice* device() const;
    // True when the event names this item's device.
    bool isOwnDevice(const QString& rDeviceType, const QHostAddress& rAddress) const;

    QGridLayout* m_layout = nullptr;
    QLabel* m_labelEmpty = nullptr;
    QLabel* m_labelTypeName = nullptr;
    QLabel* m_labelPixmap = nullptr;
    klControlElidedLabel* m_labelName = nullptr;
    QLabel* m_labelAddress = nullptr;
    QToolButton* m_buttonConnect = nullptr;
    int m_networkIndex = -1;
    int m_deviceIndex = -1;
    bool m_addressShared = false;
};

} // namespace Vek
