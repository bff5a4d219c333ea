#pragma once

#include <QObject>
#include <QString>

namespace Vek {

// What the firmware update needs of the user interface: the transfer
// window, the closing notice and the end of the application. The widget
// layer derives it and the application installs it; without one the
// update runs unseen and the application is not ended. The notices' texts
// are the widget layer's.
class tr4cInterfaceFirmwareUpdate : public QObject
{
    Q_OBJECT
public:
    enum Message {
        Message_Completed,
        Message_CompletedResetDevice,
        Message_Failed,
        Message_Cancelled,
        // The firmware side did not answer the discover: nothing started.
        Message_NotAnswering,
    };
    Q_ENUM(Message)

    explicit tr4cInterfaceFirmwareUpdate(QObject* pParent = nullptr);
    ~tr4cInterfaceFirmwareUpdate() override;

    virtual void showTransfer();
    virtual void hideTransfer();
    virtual void setTransferText(const QString& rText);
    virtual void setTransferProgress(int iValue, int iMaximum);
    virtual void setTransferProgressVisible(bool bVisible);
    // The closing notice, answered by the user before it returns.
    virtual void message(Message eMessage);
    // Ends the application's event loop with the code.
    virtual void exitApplication(int iCode);

    // Null until the application installs one.
    static tr4cInterfaceFirmwareUpdate* instance();
    // The previous interface stays with its owner.
    static void setInstance(tr4cInterfaceFirmwareUpdate* pInterface);

signals:
    // The user has asked to stop the update (and confirmed it).
    void signalCancel();

private:
    static tr4cInterfaceFirmwareUpdate* s_instance;
};

} // namespace Vek
