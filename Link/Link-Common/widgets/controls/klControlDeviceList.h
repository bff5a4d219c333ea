#pragma once

#include <QFrame>
#include <QList>

class QVBoxLayout;

namespace Vek {

// A plain vertical stack of device items above a stretch.
class klControlDeviceList : public QFrame
{
    Q_OBJECT
public:
    explicit klControlDeviceList(QWidget* parent);
    ~klControlDeviceList() override;

    // Appends above the stretch; a null item is ignored.
    void addItem(QWidget* pItem);
    // Hides every item at once and lets the event loop delete it.
    void clear();
    // The same for the items from index iFrom to the end.
    void removeFrom(int iFrom);
    const QList<QWidget*>& items() const { return m_items; }

public slots:
    void slotUpdateStatus();

private:
    QVBoxLayout* m_layout = nullptr;
    QList<QWidget*> m_items;
};

} // namespace Vek
