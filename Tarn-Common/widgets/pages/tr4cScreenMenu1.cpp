/*
 * Builds the main window's menu bar once, in the constructor, and keeps its texts and language
 * tick current afterwards. Construction runs in a fixed order: register and create the objects,
 * name them, hang them into their menus, style the bar, hide the entries not offered, and set the
 * texts last. Setting the texts ends with ticking the language action of the translator manager's
 * locale, so the style and translator managers must be in place before this object is built. The
 * only signals connected here serve the picture in the help menu.
 */
#include "Tarn-Common/widgets/pages/tr4cScreenMenu1.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "common/managers/tcManagerTranslator.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsLanguageMenu.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QAction>
#include <QActionGroup>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidgetAction>

namespace Vek {

tr4cScreenMenu1::tr4cScreenMenu1(QMainWindow* parent) : QObject(parent)
{
    // Every pointer is registered here, before anything is created, and check() runs after the
    // last creation. A new member therefore needs a line in both lists, ahead of check().
    tcPointerChecker checker(this);
    checker.add(m_menuBar);
    checker.add(m_menuFile);
    checker.add(m_actionNew);
    checker.add(m_actionLoad);
    checker.add(m_actionSave);
    checker.add(m_actionExit);
    checker.add(m_menuOptions);
    checker.add(m_menuLanguage);
    checker.add(m_groupLanguage);
    checker.add(m_actionEnglish);
    checker.add(m_actionChina);
    checker.add(m_actionTaiwan);
    checker.add(m_actionJapan);
    checker.add(m_actionPolish);
    checker.add(m_actionConfiguration);
    checker.add(m_menuHelp);
    checker.add(m_actionHelp);
    checker.add(m_actionCheckUpdate);
    checker.add(m_actionAbout);
    checker.add(m_actionPicture);
    checker.add(m_labelPicture);
    checker.add(m_menuDebug);
    checker.add(m_actionRefresh);

    // The parent given here decides who deletes each object: actions go with their menu, menus
    // with the bar or the menu above them, and the bar with the main window.
    m_menuBar = new QMenuBar(parent);
    m_menuFile = new QMenu(m_menuBar);
    m_actionNew = new QAction(m_menuFile);
    m_actionLoad = new QAction(m_menuFile);
    m_actionSave = new QAction(m_menuFile);
    m_actionExit = new QAction(m_menuFile);
    m_menuOptions = new QMenu(m_menuBar);
    m_menuLanguage = new QMenu(m_menuOptions);
    m_groupLanguage = new QActionGroup(this);
    m_actionEnglish = new QAction(m_menuLanguage);
    m_actionChina = new QAction(m_menuLanguage);
    m_actionTaiwan = new QAction(m_menuLanguage);
    m_actionJapan = new QAction(m_menuLanguage);
    m_actionPolish = new QAction(m_menuLanguage);
    m_actionConfiguration = new QAction(m_menuOptions);
    m_menuHelp = new QMenu(m_menuBar);
    m_actionHelp = new QAction(m_menuHelp);
    m_actionCheckUpdate = new QAction(m_menuHelp);
    m_actionAbout = new QAction(m_menuHelp);
    m_actionPicture = new QWidgetAction(m_menuHelp);
    m_labelPicture = new QLabel(parent);
    m_menuDebug = new QMenu(m_menuBar);
    m_actionRefresh = new QAction(m_menuDebug);
    checker.check();

    // Object names are what the wiring finds the actions by.
    m_actionNew->setObjectName(QStringLiteral("MainMenuActionNew"));
    m_actionLoad->setObjectName(QStringLiteral("MainMenuActionFileLoad"));
    m_actionSave->setObjectName(QStringLiteral("MainMenuActionFileSave"));
    m_actionExit->setObjectName(QStringLiteral("MainMenuActionExit"));
    m_actionEnglish->setObjectName(QStringLiteral("MainMenuActionEnglish"));
    m_actionChina->setObjectName(QStringLiteral("MainMenuActionChina"));
    m_actionTaiwan->setObjectName(QStringLiteral("MainMenuActionTaiwan"));
    m_actionJapan->setObjectName(QStringLiteral("MainMenuActionJapan"));
    m_actionPolish->setObjectName(QStringLiteral("MainMenuActionPolish"));
    m_actionConfiguration->setObjectName(QStringLiteral("MainMenuActionConfiguration"));
    m_actionAbout->setObjectName(QStringLiteral("MainMenuActionAbout"));
    m_actionRefresh->setObjectName(QStringLiteral("MainMenuActionRefresh"));

    parent->setMenuBar(m_menuBar);
    m_menuBar->addMenu(m_menuFile);
    m_menuBar->addMenu(m_menuOptions);
    m_menuBar->addMenu(m_menuHelp);
    m_menuBar->addMenu(m_menuDebug);

    // Session files are reached from here; New is not wired, so not listed.
    m_menuFile->addAction(m_actionLoad);
    m_menuFile->addAction(m_actionSave);
    m_menuFile->addAction(m_actionExit);

    m_menuOptions->addMenu(m_menuLanguage);
    m_menuOptions->addAction(m_actionConfiguration);
    // Makes the languages one exclusive choice, so that ticking one unticks the one before. The
    // same actions are listed again in checkLanguage(); a new language belongs in both places.
    for (QAction* action : {m_actionEnglish, m_actionChina, m_actionTaiwan, m_actionJapan, m_actionPolish}) {
        m_menuLanguage->addAction(action);
        action->setCheckable(true);
        m_groupLanguage->addAction(action);
    }
    m_groupLanguage->setExclusive(true);

    m_menuHelp->addAction(m_actionHelp);
    m_menuHelp->addAction(m_actionCheckUpdate);
    m_menuHelp->addAction(m_actionAbout);
    m_menuHelp->addSeparator();
    m_labelPicture->setFixedSize(180, 180);
    // The widget action takes over the label and shows it as a menu entry. The label's fixed size
    // keeps the entry's room even while it holds no picture.
    m_actionPicture->setDefaultWidget(m_labelPicture);
    m_menuHelp->addAction(m_actionPicture);
    connect(m_menuHelp, &QMenu::aboutToShow, m_labelPicture, &QWidget::show);
    // The code is decoded while the menu is open only (its size is fixed),
    // past the pixmap cache, which would keep it.
    connect(m_menuHelp, &QMenu::aboutToShow, m_labelPicture, [this] {
        m_labelPicture->setPixmap(QPixmap::fromImage(QImageReader(QStringLiteral(":/pixmaps/help/Help_QR_code.png")).read()));
    });
    // Drops the pixmap as the menu closes; the next opening reads it again from the resource.
    connect(m_menuHelp, &QMenu::aboutToHide, m_labelPicture, &QLabel::clear);

    m_menuDebug->addAction(m_actionRefresh);

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    // The menus' sheet once, with the bar's: Qt parses a copy per widget
    // that holds one, and the menus are the bar's children.
    tcUtilsStyleSheetWidget::set(m_menuBar, style->styleSheetQMenuBar() + QLatin1Char('\n') + style->styleSheetQMenu());

    // Hidden entries stay in their menus and are translated like the rest, so their flag here
    // alone decides whether they show.
    m_actionHelp->setVisible(false);
    m_actionChina->setVisible(true);
    m_actionTaiwan->setVisible(true);
    m_actionJapan->setVisible(false);
    m_actionCheckUpdate->setVisible(false);
    // A menu is taken off the bar through its menuAction(), the entry that the bar displays;
    // setVisible() on the QMenu itself would concern its popup window.
    m_menuDebug->menuAction()->setVisible(false);

    // Comes last because it writes to the menus and actions made above and needs the language
    // group complete.
    retranslate();
}

// May be called again at any time after construction: it replaces texts and leaves the object
// names alone, so lookups by name keep working after a language change.
void tr4cScreenMenu1::retranslate()
{
    m_menuFile->setTitle(tr("File"));
    m_menuOptions->setTitle(tr("Options"));
    m_menuLanguage->setTitle(tr("Language"));
    m_menuHelp->setTitle(tr("Help"));
    m_menuDebug->setTitle(tr("Debug"));
    m_actionNew->setText(tr("New"));
    m_actionLoad->setText(tr("Load from file ..."));
    m_actionSave->setText(tr("Save to file ..."));
    m_actionExit->setText(tr("Exit"));
    m_actionEnglish->setText(tr("English"));
    m_actionChina->setText(tr("Chinese/People's Republic of China"));
    m_actionTaiwan->setText(tr("Chinese/Republic of China"));
    m_actionJapan->setText(tr("Japanese"));
    m_actionPolish->setText(tr("Polish"));
    m_actionConfiguration->setText(tr("Configuration"));
    m_actionHelp->setText(tr("Help"));
    m_actionCheckUpdate->setText(tr("Check update"));
    m_actionAbout->setText(tr("About"));
    m_actionRefresh->setText(tr("Refresh"));
    checkLanguage();
}

// Hands the helper all language actions and the translator manager's present locale, so the tick
// follows the locale in force and not the last click. Hidden actions are passed too.
void tr4cScreenMenu1::checkLanguage()
{
    tcUtilsLanguageMenu::check({m_actionEnglish, m_actionChina, m_actionTaiwan, m_actionJapan, m_actionPolish},
                               tr4cTrackerManagers::instance()->managerTranslatorBase()->locale());
}

} // namespace Vek
