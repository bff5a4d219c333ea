#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QProgressBar;

namespace Vek {

// The connection indicator of the main window's status bar: an icon and a
// bold "Connected" or "Disconnected", whose context menu's Connect and
// Disconnect open and close the device connection without leaving the
// application; while disconnected a left click on the text offers the same
// menu. Until the read-back of a connection has ended it says that the
// device is being read, with the answers received of its requests. It
// changes only when the backend's Communicator item does, and the count
// when the communicator tells it.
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
    // Answers of the read-back received, of its requests; shown while reading.
    QProgressBar* progressBar() const { return m_progress; }
    // The menu a left click on the text opens.
    QMenu* menu() const { return m_menu; }

    static QString connectedIconPath();
    static QString disconnectedIconPath();

public slots:
    // Icon, text and actions from the backend's Connected and ReadBack
    // flags; a missing model or item counts as not connected.
    void slotUpdateBackendCommunicator();
    // The communicator's count of the read-back's answers.
    void slotReadBackProgress(int iReceived, int iTotal);
    // The connection is wanted; connects unless a connection exists or is
    // under way.
    void slotConnect();
    // The connection is not wanted, so its loss asks nothing; closes it.
    void slotDisconnect();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QString readingToolTip() const;

    QHBoxLayout* m_layout = nullptr;
    QMenu* m_menu = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    QProgressBar* m_progress = nullptr;
    QString m_connectedText;
    QString m_disconnectedText;
    QString m_readingText;
    QAction* m_actionConnect = nullptr;
    QAction* m_actionDisconnect = nullptr;
};

} // namespace Vek
