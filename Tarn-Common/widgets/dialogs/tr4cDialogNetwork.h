#pragma once

#include "common/widgets/dialogs/tcDialog.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace Vek {

class tcEditIPv4;

// The device's network settings: DHCP or a static address, mask and
// gateway, sent as discovery telegrams. Reloads from the backend at each
// run, so a cancelled edit never shows again.
class tr4cDialogNetwork : public tcDialog
{
    Q_OBJECT
public:
    explicit tr4cDialogNetwork(QWidget* parent);

    void retranslate();

public slots:
    int exec() override;
    void slotUpdateBackendDevice();
    void slotSave();
    void slotRadioAutomaticChanged(bool bChecked);
    void slotRadioStaticChanged(bool bChecked);
    // Save needs the device connected and read back.
    void slotUpdateBackendCommunicator();

private:
    // Save is refused for a static setting that would lose the device: an
    // empty field, or a 0.0.0.0 address or mask.
    void updateWidgets();

    QLabel* m_explanation = nullptr;
    QRadioButton* m_automatic = nullptr;
    QRadioButton* m_static = nullptr;
    QGroupBox* m_group = nullptr;
    QLabel* m_labelAddress = nullptr;
    QLabel* m_labelMask = nullptr;
    QLabel* m_labelGateway = nullptr;
    tcEditIPv4* m_address = nullptr;
    tcEditIPv4* m_mask = nullptr;
    tcEditIPv4* m_gateway = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace Vek
