#pragma once

#include <QFrame>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QVector>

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
    // Brings the items from iFrom on in line with the runtime model:
    // creates, changes or removes only the items whose device did.
    void updateItems(int iFrom = 0);
    klControlDeviceList* deviceList() const { return m_deviceList; }
    QToolButton* refreshButton() const { return m_buttonRefresh; }

public slots:
    void slotRefresh();
    void slotUpdateRuntimeSelection();
    void slotUpdateRuntimeDevice();

private slots:
    // The queued pass after one or more device changes.
    void slotUpdatePending();
    // The queued making of the items a pass had no time for.
    void slotCreatePending();

private:
    // What an item shows, to leave alone what did not change.
    struct Shown
    {
        QString type;
        QString caption;
        QString name;
        QString address;
        bool enabled = false;
        bool shared = false;
        // Whether the item was last styled as the selected one.
        bool selected = false;
        // The plug-in notifier the item hears, once connected.
        QObject* notifier = nullptr;
    };

    // The device picture of the type, made once and shared by the items.
    QPixmap pixmap(const QString& rType, bool bShared);

    int m_lastNetwork = -1;
    QString m_textNoName;
    bool m_updatePending = false;
    bool m_createPending = false;
    QVector<Shown> m_shown;
    QHash<QString, QPixmap> m_pixmaps;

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
