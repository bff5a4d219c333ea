#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QHBoxLayout;
class QLabel;

namespace Vek {

// The connection indicator of the main window's status bar: an icon and a
// bold "Connected" or "Disconnected", whose context menu's Connect and
// Disconnect open and close the device connection without leaving the
// application. It changes only when the backend's Communicator item does.
class tr4cControlStatusBarContent : public QWidget
{
    Q_OBJECT
public:
    explicit tr4cControlStatusBarContent(QWidget* parent = nullptr);

    void retranslate();

    QAction* actionConnect() const { return m_actionConnect; }
    QAction* actionDisconnect() const { return m_actionDisconnect; }
    QLabel* iconLabel() const { return m_icon; }
    QLabel* textLabel() const { return m_text; }

    static QString connectedIconPath();
    static QString disconnectedIconPath();

public slots:
    // Icon, text and actions from the backend's Connected flag; a missing
    // model or item counts as not connected.
    void slotUpdateBackendCommunicator();
    // The connection is wanted; connects unless a connection exists or is
    // under way.
    void slotConnect();
    // The connection is not wanted, so its loss asks nothing; closes it.
    void slotDisconnect();

private:
    QHBoxLayout* m_layout = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    QString m_connectedText;
    QString m_disconnectedText;
    QAction* m_actionConnect = nullptr;
    QAction* m_actionDisconnect = nullptr;
};

} // namespace Vek
