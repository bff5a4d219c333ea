#pragma once

#include <QWidget>

class QAction;

namespace Vek {

// The connection control of the main window's status bar: its Connect and
// Disconnect actions open and close the device connection without leaving
// the application.
class tr4cControlStatusBarContent : public QWidget
{
    Q_OBJECT
public:
    explicit tr4cControlStatusBarContent(QWidget* parent = nullptr);

    void retranslate();

    QAction* actionConnect() const { return m_actionConnect; }
    QAction* actionDisconnect() const { return m_actionDisconnect; }

public slots:
    // The connection is wanted; connects unless a connection exists or is
    // under way.
    void slotConnect();
    // The connection is not wanted, so its loss asks nothing; closes it.
    void slotDisconnect();

private:
    QAction* m_actionConnect = nullptr;
    QAction* m_actionDisconnect = nullptr;
};

} // namespace Vek
