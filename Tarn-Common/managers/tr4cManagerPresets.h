#pragma once

#include <QObject>

namespace Vek {

// Manager of the device's four presets: slot n stores into preset n.
class tr4cManagerPresets : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerPresets(QObject* parent);

public slots:
    // Nothing is read back: a stored preset changes no current value.
    void slotSave1();
    void slotSave2();
    void slotSave3();
    void slotSave4();
};

} // namespace Vek
