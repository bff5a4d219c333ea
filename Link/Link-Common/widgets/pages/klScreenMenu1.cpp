/*
 * Builds the main window's menu bar and keeps its texts and language check mark current. The
 * constructor creates the objects, then arranges, names and styles them and hides the entries that
 * are not offered. Choosing an entry runs no handler in this class: a language change comes back
 * as a call to retranslate(), through klManagerTranslator and klScreen1, which renews the texts
 * and the check mark.
 */
#include "Link/Link-Common/widgets/pages/klScreenMenu1.h"

#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "common/managers/tcManagerTranslator.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsLanguageMenu.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidgetAction>

namespace Vek {

klScreenMenu1::klScreenMenu1(QMainWindow* parent) : QObject(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_menuBar);
    checker.add(m_menuFile);
    checker.add(m_actionExit);
    checker.add(m_menuOptions);
    checker.add(m_menuLanguage);
    checker.add(m_groupLanguage);
    checker.add(m_actionEnglish);
    checker.add(m_actionChina);
    checker.add(m_actionTaiwan);
    checker.add(m_actionJapan);
    checker.add(m_actionPolish);
    checker.add(m_menuHelp);
    checker.add(m_actionHelp);
    checker.add(m_actionCheckUpdate);
    checker.add(m_actionAbout);
    checker.add(m_actionPicture);
    checker.add(m_labelPicture);
    // The menus and their actions hang below the menu bar, which belongs to the window; the action
    // group is a child of this object instead.
    m_menuBar = new QMenuBar(parent);
    m_menuFile = new QMenu(m_menuBar);
    m_actionExit = new QAction(m_menuFile);
    m_menuOptions = new QMenu(m_menuBar);
    m_menuLanguage = new QMenu(m_menuOptions);
    m_groupLanguage = new QActionGroup(this);
    m_actionEnglish = new QAction(m_menuLanguage);
    m_actionChina = new QAction(m_menuLanguage);
    m_actionTaiwan = new QAction(m_menuLanguage);
    m_actionJapan = new QAction(m_menuLanguage);
    m_actionPolish = new QAction(m_menuLanguage);
    m_menuHelp = new QMenu(m_menuBar);
    m_actionHelp = new QAction(m_menuHelp);
    m_actionCheckUpdate = new QAction(m_menuHelp);
    m_actionAbout = new QAction(m_menuHelp);
    m_actionPicture = new QWidgetAction(m_menuHelp);
    m_labelPicture = new QLabel(parent);
    checker.check();

    parent->setMenuBar(m_menuBar);
    m_menuBar->addMenu(m_menuFile);
    m_menuFile->addAction(m_actionExit);
    // Object names are what the wiring finds the actions by.
    m_actionExit->setObjectName(QStringLiteral("MainMenuActionExit"));

    m_menuBar->addMenu(m_menuOptions);
    m_menuOptions->addMenu(m_menuLanguage);
    // One row for each language action, so that all five are set up alike. A new language needs a
    // row here, a text in retranslate() and a place in checkLanguage().
    const struct
    {
        QAction* action;
        const char* name;
    } languages[] = {
        {m_actionEnglish, "MainMenuActionEnglish"},
        {m_actionChina, "MainMenuActionChina"},
        {m_actionTaiwan, "MainMenuActionTaiwan"},
        {m_actionJapan, "MainMenuActionJapan"},
        {m_actionPolish, "MainMenuActionPolish"},
    };
    for (const auto& language : languages) {
        m_menuLanguage->addAction(language.action);
        m_groupLanguage->addAction(language.action);
        language.action->setCheckable(true);
        language.action->setObjectName(QString::fromLatin1(language.name));
    }
    // At most one language is checked at a time: checking one action unchecks the one before, and
    // clicking the checked one does not clear it.
    m_groupLanguage->setExclusive(true);

    m_menuBar->addMenu(m_menuHelp);
    // Set before the action joins the menu, because QMenu asks a widget action for its widget at
    // the moment it is added. The action also takes over ownership of the label from the window.
    m_actionPicture->setDefaultWidget(m_labelPicture);
    m_menuHelp->addAction(m_actionHelp);
    m_menuHelp->addAction(m_actionCheckUpdate);
    m_menuHelp->addAction(m_actionAbout);
    m_menuHelp->addSeparator();
    m_menuHelp->addAction(m_actionPicture);

    m_labelPicture->setFixedSize(180, 180);
    m_labelPicture->setPixmap(QPixmap(QStringLiteral(":/pixmaps/help/Help_QR_code.png")));
    m_actionAbout->setObjectName(QStringLiteral("MainMenuActionAbout"));
    // A widget action's widget is hidden when its menu closes.
    connect(m_menuHelp, &QMenu::aboutToShow, m_labelPicture, &QWidget::show);

    klManagerStyle* style = klTrackerManagers::instance()->managerStyle();
    tcUtilsStyleSheetWidget::set(m_menuBar, style->styleSheetQMenuBar());
    for (QMenu* menu : {m_menuFile, m_menuOptions, m_menuLanguage, m_menuHelp})
        tcUtilsStyleSheetWidget::set(menu, style->styleSheetQMenu());

    // Japanese is not offered in the menu (a settings file can still choose
    // it); help and updates have nothing behind them.
    m_actionHelp->setVisible(false);
    m_actionChina->setVisible(true);
    m_actionTaiwan->setVisible(true);
    // The hidden action stays in the group and in checkLanguage()'s list, so Japanese chosen by
    // the settings is passed on like the other languages.
    m_actionJapan->setVisible(false);
    m_actionCheckUpdate->setVisible(false);

    retranslate();
}

klScreenMenu1::~klScreenMenu1() = default;

void klScreenMenu1::retranslate()
{
    m_menuFile->setTitle(tr("File"));
    m_actionExit->setText(tr("Exit"));
    m_menuOptions->setTitle(tr("Options"));
    m_menuLanguage->setTitle(tr("Language"));
    m_actionEnglish->setText(tr("English"));
    m_actionChina->setText(tr("Chinese/People's Republic of China"));
    m_actionTaiwan->setText(tr("Chinese/Republic of China"));
    m_actionJapan->setText(tr("Japanese"));
    m_actionPolish->setText(tr("Polish"));
    m_menuHelp->setTitle(tr("Help"));
    m_actionHelp->setText(tr("Help"));
    m_actionCheckUpdate->setText(tr("Check update"));
    m_actionAbout->setText(tr("About"));
    // The constructor ends with retranslate(), so this also sets the mark before the menu is first
    // opened.
    checkLanguage();
}

// Searches by the base class, so it finds klManagerTranslator without depending on it. Only direct
// children are searched, which is enough because the builder makes the application its parent.
QLocale klScreenMenu1::currentLocale()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (auto* translator = application ? application->findChild<tcManagerTranslator*>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
        return translator->locale();
    return QLocale();
}

// The actions are passed without their locales, in the order of the constructor's table; keep to
// that order.
void klScreenMenu1::checkLanguage()
{
    tcUtilsLanguageMenu::check({m_actionEnglish, m_actionChina, m_actionTaiwan, m_actionJapan, m_actionPolish},
                               currentLocale());
}

} // namespace Vek
