#pragma once

#include <QFrame>
#include <QString>

class QGroupBox;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace Vek {

class klControlDeviceList;
class tcHLineWidget;
class tcWidgetTitle;

// The middle panel: one item per device that discovery found on the
// selected network, and the button that starts a new discovery there.
class klPanelDeviceSet : public QFrame
{
    Q_OBJECT
public:
    explicit klPanelDeviceSet(QWidget* parent);
    ~klPanelDeviceSet() override;

    void retranslate();
    // Rebuilds every item from the runtime model.
    void updateItems();
    klControlDeviceList* deviceList() const { return m_deviceList; }

public slots:
    void slotRefresh();
    void slotUpdateRuntimeSelection();
    void slotUpdateRuntimeDevice();

private:
    int m_lastNetwork = -1;
    // A device update is queued for the next turn of the event loop.
    bool m_updatePending = false;
    QString m_textNoName;

    QVBoxLayout* m_layout = nullptr;
    tcWidgetTitle* m_title = nullptr;
    QGroupBox* m_groupBox = nullptr;
    QVBoxLayout* m_layoutGroup = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    tcHLineWidget* m_line = nullptr;
    QToolButton* m_buttonRefresh = nullptr;
    klControlDeviceList* m_deviceList = nullptr;
};

} // namespace Vek
