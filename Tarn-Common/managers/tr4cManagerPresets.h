#pragma once

#include <QObject>

namespace Vek {

// Manager of the device's four presets: slot n recalls or stores preset n.
class tr4cManagerPresets : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerPresets(QObject* parent);

public slots:
    // The preset load, then the whole read-back queued behind it, so every
    // item shows the recalled preset once the answers are in.
    void slotLoad1();
    void slotLoad2();
    void slotLoad3();
    void slotLoad4();
    // Nothing is read back: a stored preset changes no current value.
    void slotSave1();
    void slotSave2();
    void slotSave3();
    void slotSave4();
};

} // namespace Vek
