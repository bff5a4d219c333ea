#pragma once

#include <QObject>

namespace Vek {

// Manager of the main window's menu actions; so far it only holds its place
// among the managers.
class tr4cManagerMenu : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerMenu(QObject* parent);
};

} // namespace Vek
