#pragma once

#include <QFrame>

class QGroupBox;
class QListView;
class QModelIndex;
class QStandardItemModel;
class QToolButton;
class QVBoxLayout;

namespace Vek {

class tcHLineWidget;
class tcWidgetTitle;

// The left panel: the host's networks, one row each. The only writer of
// the runtime model's networks; a click selects a network.
class klPanelNetworkSet : public QFrame
{
    Q_OBJECT
public:
    // Item data role of a row's network index.
    static constexpr int NetworkIndexRole = Qt::UserRole + 100;

    explicit klPanelNetworkSet(QWidget* parent);
    ~klPanelNetworkSet() override;

    void retranslate();
    QListView* listView() const { return m_listView; }

public slots:
    // Re-reads the host networks into the runtime model and keeps the
    // selected network selected where it moved.
    void slotRefresh();
    void slotUpdateRuntimeNetwork();
    void slotActivated(const QModelIndex& rIndex);

private:
    QVBoxLayout* m_layout = nullptr;
    tcWidgetTitle* m_title = nullptr;
    QGroupBox* m_groupBox = nullptr;
    QVBoxLayout* m_layoutGroup = nullptr;
    QListView* m_listView = nullptr;
    tcHLineWidget* m_line = nullptr;
    QToolButton* m_buttonRefresh = nullptr;
    QStandardItemModel* m_model = nullptr;
};

} // namespace Vek
