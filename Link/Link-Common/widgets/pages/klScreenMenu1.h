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

// Builds and owns the main window's menu bar: File (Exit), Options
// (Language) and Help (About and the QR picture). It keeps no handlers: the
// wiring finds the actions by their object names.
class klScreenMenu1 : public QObject
{
    Q_OBJECT
public:
    explicit klScreenMenu1(QMainWindow* parent);
    ~klScreenMenu1() override;

    // The texts, then the check mark of the current language.
    void retranslate();

    // The translator manager's locale (a child of the application object);
    // the default locale, which the translator sets, when there is none.
    static QLocale currentLocale();

private:
    void checkLanguage();

    QMenuBar* m_menuBar = nullptr;
    QMenu* m_menuFile = nullptr;
    QAction* m_actionExit = nullptr;
    QMenu* m_menuOptions = nullptr;
    QMenu* m_menuLanguage = nullptr;
    QActionGroup* m_groupLanguage = nullptr;
    QAction* m_actionEnglish = nullptr;
    QAction* m_actionChina = nullptr;
    QAction* m_actionTaiwan = nullptr;
    QAction* m_actionJapan = nullptr;
    QAction* m_actionPolish = nullptr;
    QMenu* m_menuHelp = nullptr;
    QAction* m_actionHelp = nullptr;
    QAction* m_actionCheckUpdate = nullptr;
    QAction* m_actionAbout = nullptr;
    QWidgetAction* m_actionPicture = nullptr;
    QLabel* m_labelPicture = nullptr;
};

} // namespace Vek
