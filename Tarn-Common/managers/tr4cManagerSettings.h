#pragma once

#include <QObject>

namespace Vek {

// Manager of the settings file; so far it only holds its place among the
// managers.
class tr4cManagerSettings : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerSettings(QObject* parent);
};

} // namespace Vek
