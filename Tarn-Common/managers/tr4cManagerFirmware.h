#pragma once

#include <QObject>

namespace Vek {

// Manager of a firmware update; so far it only holds its place among the
// managers.
class tr4cManagerFirmware : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerFirmware(QObject* parent);
};

} // namespace Vek
