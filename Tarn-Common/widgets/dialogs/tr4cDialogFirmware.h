#pragma once

#include <QDialog>

namespace Vek {

// The firmware dialog. Its Update marks the device connection as going
// down for a firmware update, so that its loss asks nothing.
class tr4cDialogFirmware : public QDialog
{
    Q_OBJECT
public:
    explicit tr4cDialogFirmware(QWidget* parent = nullptr);

public slots:
    void slotUpdate();
};

} // namespace Vek
