#pragma once

#include <QLocale>
#include <QObject>

class QAction;
class QActionGroup;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidgetAction;

namespace Vek {

// Builds the main window's menu bar. Every action the application reacts to
// carries a fixed object name ("MainMenuAction..."), by which the start-up
// wiring finds and connects it; the menu itself holds no behaviour.
class tr4cScreenMenu1 : public QObject
{
    Q_OBJECT
public:
    explicit tr4cScreenMenu1(QMainWindow* parent);

    // Sets every text, then checks the language action of the current
    // locale without any action signalling.
    void retranslate();

private:
    void checkLanguage();

    QMenuBar* m_menuBar = nullptr;
    QMenu* m_menuFile = nullptr;
    QAction* m_actionNew = nullptr;
    QAction* m_actionLoad = nullptr;
    QAction* m_actionSave = nullptr;
    QAction* m_actionExit = nullptr;
    QMenu* m_menuOptions = nullptr;
    QMenu* m_menuLanguage = nullptr;
    QActionGroup* m_groupLanguage = nullptr;
    QAction* m_actionEnglish = nullptr;
    QAction* m_actionChina = nullptr;
    QAction* m_actionTaiwan = nullptr;
    QAction* m_actionJapan = nullptr;
    QAction* m_actionPolish = nullptr;
    QAction* m_actionConfiguration = nullptr;
    QMenu* m_menuHelp = nullptr;
    QAction* m_actionHelp = nullptr;
    QAction* m_actionCheckUpdate = nullptr;
    QAction* m_actionAbout = nullptr;
    QWidgetAction* m_actionPicture = nullptr;
    QLabel* m_labelPicture = nullptr;
    QMenu* m_menuDebug = nullptr;
    QAction* m_actionRefresh = nullptr;
};

} // namespace Vek
