#pragma once

#include <QMainWindow>

#include <functional>

namespace Vek {

class tr4cControlStatusBarContent;
class tr4cDialogAbout;
class tr4cPanelPresets;
class tr4cScreenContent1;
class tr4cScreenMenu1;

// The configuration application's main window: the tab area in the middle,
// the menu bar with the named actions, the presets panel on the left of the
// status bar and the connection status on its right, and the about dialog.
class tr4cScreen1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit tr4cScreen1(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Calls the function once, from the event loop, right after the
    // window's first paint, or after the wait where the platform shows
    // nothing (a window started minimised): the device's read-back then
    // does not wait on that paint. Not called when the application ends
    // before.
    void callWhenPainted(int iWaitMilliseconds, std::function<void()> function);

    // Tab area, menu, status content, about dialog, presets panel.
    void retranslate();

    tr4cScreenContent1* content() const { return m_content; }
    tr4cPanelPresets* panelPresets() const { return m_panelPresets; }
    tr4cControlStatusBarContent* statusContent() const { return m_statusContent; }
    tr4cDialogAbout* dialogAbout() const { return m_dialogAbout; }

public slots:
    void slotShowAboutDialog();

protected:
    bool event(QEvent* pEvent) override;
    // Closing asks about an unsaved session as Load does; only Discard or
    // a successful Save lets the window close.
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void callPainted();
    // The tabs drawn as not under the pointer.
    void endTabHover();

    tr4cScreenContent1* m_content = nullptr;
    tr4cScreenMenu1* m_menu = nullptr;
    tr4cControlStatusBarContent* m_statusContent = nullptr;
    tr4cDialogAbout* m_dialogAbout = nullptr;
    tr4cPanelPresets* m_panelPresets = nullptr;
    std::function<void()> m_whenPainted;
};

} // namespace Vek
