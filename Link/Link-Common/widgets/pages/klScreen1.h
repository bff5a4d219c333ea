#pragma once

#include <QMainWindow>
#include <QSize>

namespace Vek {

class klControlStatusBarContent;
class klDialogAbout;
class klScreenContent1;
class klScreenMenu1;

// The device manager's one window: the main page, the menu, the status bar
// and the about dialog.
class klScreen1 : public QMainWindow
{
    Q_OBJECT
public:
    // Its size when not maximised.
    static constexpr QSize PreferredSize{1280, 720};

    explicit klScreen1(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~klScreen1() override;

    // The content, the menu, the status bar and the about dialog, in order.
    void retranslate();

    klDialogAbout* dialogAbout() const { return m_dialogAbout; }

public slots:
    void slotShowAboutDialog();

private:
    klScreenContent1* m_content = nullptr;
    klScreenMenu1* m_menu = nullptr;
    klControlStatusBarContent* m_statusContent = nullptr;
    klDialogAbout* m_dialogAbout = nullptr;
};

} // namespace Vek
