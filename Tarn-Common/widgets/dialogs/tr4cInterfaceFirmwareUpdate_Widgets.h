#pragma once

#include "Tarn-Common/utils/tr4cInterfaceFirmwareUpdate.h"

#include <QPointer>

namespace Vek {

class tr4cDialogTransfer;

// The firmware update's windows: the application's transfer dialog, whose
// confirmed cancel it passes on, and the closing notice as a message box.
class tr4cInterfaceFirmwareUpdate_Widgets : public tr4cInterfaceFirmwareUpdate
{
    Q_OBJECT
public:
    explicit tr4cInterfaceFirmwareUpdate_Widgets(QObject* pParent = nullptr);

    void showTransfer() override;
    void hideTransfer() override;
    void setTransferText(const QString& rText) override;
    void setTransferProgress(int iValue, int iMaximum) override;
    void setTransferProgressVisible(bool bVisible) override;
    void message(Message eMessage) override;

private:
    // The registry's dialog, wired once; null without a main window.
    tr4cDialogTransfer* dialog();

    QPointer<tr4cDialogTransfer> m_dialog;
};

} // namespace Vek
