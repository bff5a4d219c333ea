#pragma once

#include <QListView>

namespace Vek {

// The list of host networks: a list view whose rows tell screen readers
// what they show, a network the host does not know of included: such a row
// is drawn grey and reported disabled.
class klControlNetworkList : public QListView
{
    Q_OBJECT
public:
    explicit klControlNetworkList(QWidget* parent);
    ~klControlNetworkList() override;
};

} // namespace Vek
