#pragma once

#include <QMainWindow>

class QFrame;

namespace Vek {

class tr4cControlStatusBarContent;
class tr4cDialogAbout;
class tr4cScreenMenu1;

// The configuration application's main window: menu bar with the named
// actions, central content and the connection status on the status bar.
// The pages and panels fill the content as they are built.
class tr4cScreen1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit tr4cScreen1(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void retranslate();

public slots:
    void slotShowAboutDialog();

private:
    QFrame* m_content = nullptr;
    tr4cScreenMenu1* m_menu = nullptr;
    tr4cControlStatusBarContent* m_statusContent = nullptr;
    tr4cDialogAbout* m_dialogAbout = nullptr;
};

} // namespace Vek
