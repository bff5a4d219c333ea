#pragma once

#include <QObject>

namespace Vek {

// Firmware transfer connection; so far it only holds its place among the
// managers.
class tr4cManagerFirmwareProtocolTcp : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerFirmwareProtocolTcp(QObject* parent);
};

} // namespace Vek
