#pragma once

#include "common/widgets/dialogs/tcDialog.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;

namespace Vek {

class tr4cFileSelector;

// The firmware dialog: a firmware file, its versions and release date beside
// the versions the device reports, and Update, which hands over to the
// firmware manager. It only reads the backend model; the selector loads the
// file and records its path.
class tr4cDialogFirmware : public tcDialog
{
    Q_OBJECT
public:
    explicit tr4cDialogFirmware(QWidget* parent = nullptr);

    void retranslate();

    // "ARM: 0000000A FPGA: 00000002 NIOS: 00000003 HARDWARE: 000000FF"
    static QString versionText(quint32 iArm, quint32 iFpga, quint32 iNios, quint32 iHardware);

public slots:
    void slotUpdateBackendDevice();
    void slotUpdateBackendFirmware();
    // Starts the update only when the device's firmware port is known;
    // otherwise the dialog stays open and says that the update failed.
    void slotUpdate();

private:
    QGridLayout* m_layout;
    tr4cFileSelector* m_fileSelector;
    QGroupBox* m_groupBox;
    QGridLayout* m_groupLayout;
    QLabel* m_labelNewVersion;
    QLabel* m_valueNewVersion;
    QLabel* m_labelCurrentVersion;
    QLabel* m_valueCurrentVersion;
    QLabel* m_labelReleaseDate;
    QLabel* m_valueReleaseDate;
    QLabel* m_labelStatus;
    QLabel* m_valueStatus;
    QPushButton* m_buttonUpdate;
    QPushButton* m_buttonCancel;
};

} // namespace Vek
