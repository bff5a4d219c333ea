#pragma once

#include <QObject>

namespace Vek {

// Manager of the device's four presets; so far it only holds its place among
// the managers.
class tr4cManagerPresets : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerPresets(QObject* parent);
};

} // namespace Vek
