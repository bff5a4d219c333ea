#pragma once

#include <QObject>

namespace Vek {

// Manager of the configuration file; so far it only holds its place among
// the managers.
class tr4cManagerConfiguration : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerConfiguration(QObject* parent);
};

} // namespace Vek
