#pragma once

#include <QObject>

namespace Vek {

// Finds the device's firmware port; so far it only holds its place among
// the managers.
class tr4cManagerFirmwareProtocolUdp : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerFirmwareProtocolUdp(QObject* parent);
};

} // namespace Vek
