#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/widgets/pages/tr4cScreen1.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QWidgetAction>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Vek;

namespace {

const QStringList LanguageActions = {"MainMenuActionEnglish", "MainMenuActionChina", "MainMenuActionTaiwan",
                                     "MainMenuActionJapan", "MainMenuActionPolish"};

} // namespace

// The main window's menu: the actions other code finds by name, what the
// bar shows, and the language check that must never signal.
class tst_tr4cScreenMenu1 : public QObject
{
    Q_OBJECT
    // Registered first, so every dialog built by the tests finds the look.
    tr4cTestStyle m_style;

    tr40ManagerTranslator* m_translator = nullptr;
    // Built once: a main window takes long to build, and the rows only read
    // it or switch its language.
    std::unique_ptr<tr4cScreen1> m_window;

    void english()
    {
        m_translator->setLanguage(QLocale::English, QLocale::UnitedStates);
        m_window->retranslate();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_translator = new tr40ManagerTranslator(qApp);
        tr4cTrackerManagers::instance()->setManagerTranslator(m_translator);
        m_translator->setLanguage(QLocale::English, QLocale::UnitedStates);
        m_window.reset(new tr4cScreen1);
    }

    void cleanupTestCase()
    {
        m_window.reset();
        tr4cTrackerManagers::instance()->setManagerTranslator(nullptr);
        delete m_translator;
    }

    void namedActions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        QTest::newRow("new") << "MainMenuActionNew" << "New" << true;
        QTest::newRow("load") << "MainMenuActionFileLoad" << "Load from file ..." << true;
        QTest::newRow("save") << "MainMenuActionFileSave" << "Save to file ..." << true;
        QTest::newRow("exit") << "MainMenuActionExit" << "Exit" << true;
        QTest::newRow("english") << "MainMenuActionEnglish" << "English" << true;
        QTest::newRow("china") << "MainMenuActionChina" << "Chinese/People's Republic of China" << true;
        QTest::newRow("taiwan") << "MainMenuActionTaiwan" << "Chinese/Republic of China" << true;
        QTest::newRow("japan") << "MainMenuActionJapan" << "Japanese" << false;
        QTest::newRow("polish") << "MainMenuActionPolish" << "Polish" << true;
        QTest::newRow("configuration") << "MainMenuActionConfiguration" << "Configuration" << true;
        QTest::newRow("about") << "MainMenuActionAbout" << "About" << true;
        QTest::newRow("refresh") << "MainMenuActionRefresh" << "Refresh" << true;
    }
    void namedActions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        english();
        const QList<QAction*> found = m_window->findChildren<QAction*>(name);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->text(), text);
        QCOMPARE(found.first()->isVisible(), visible);
        QCOMPARE(found.first()->isCheckable(), LanguageActions.contains(name));
    }

    // File, Options and Help on the bar (Debug is absent); the File menu
    // lists the session files ahead of Exit and not New; the Help menu
    // hides Help and Check update.
    void whatTheBarShows()
    {
        m_translator->setLanguage(QLocale::English, QLocale::UnitedStates);
        tr4cScreen1 window;
        QStringList titles;
        for (QAction* action : window.menuBar()->actions()) {
            if (action->isVisible())
                titles.append(action->text());
        }
        QCOMPARE(titles, (QStringList{"File", "Options", "Help"}));

        const QList<QAction*> bar = window.menuBar()->actions();
        QStringList file;
        for (QAction* action : bar.at(0)->menu()->actions())
            file.append(action->objectName());
        QCOMPARE(file, (QStringList{"MainMenuActionFileLoad", "MainMenuActionFileSave", "MainMenuActionExit"}));
        QStringList help;
        for (QAction* action : bar.at(2)->menu()->actions()) {
            if (action->isVisible())
                help.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        QCOMPARE(help.mid(0, 2), (QStringList{"About", "-"}));
        QCOMPARE(help.size(), 3); // and the picture
    }

    // The Help menu's code picture is decoded while the menu is open only.
    void helpPictureWhileOpen()
    {
        english();
        QMenu* help = m_window->menuBar()->actions().at(2)->menu();
        QWidgetAction* action = qobject_cast<QWidgetAction*>(help->actions().constLast());
        QVERIFY(action);
        auto* label = qobject_cast<QLabel*>(action->defaultWidget());
        QVERIFY(label);
        const QImage code = QImage(QStringLiteral(":/pixmaps/help/Help_QR_code.png")).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
        for (int round = 0; round < 2; ++round) {
            help->popup(QPoint(0, 0));
            QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32), code);
            QCOMPARE(label->size(), QSize(180, 180));
            help->hide();
            QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
        }
    }

    // The menus' dark sheet is held once, by the bar, and reaches every
    // menu and submenu: Qt parses a copy per widget that holds one.
    void menusShareTheBarsSheet()
    {
        tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
        QMenuBar* bar = m_window->menuBar();
        QVERIFY(bar->styleSheet().contains(style->styleSheetQMenuBar()));
        QVERIFY(bar->styleSheet().contains(style->styleSheetQMenu()));
        const QList<QMenu*> menus = bar->findChildren<QMenu*>();
        QCOMPARE(menus.size(), 5);
        for (QMenu* menu : menus) {
            QVERIFY2(menu->styleSheet().isEmpty(), qPrintable(menu->title()));
            menu->resize(menu->sizeHint());
            // Inside the black border, the top of the dark gradient.
            const QColor inside = menu->grab().toImage().pixelColor(3, 3);
            QVERIFY2(inside.red() >= 0x18 && inside.red() <= 0x1c && inside.red() == inside.blue(),
                     qPrintable(menu->title() + QLatin1Char(' ') + inside.name()));
        }
    }

    // The action of the current locale is checked, none for one that is not
    // offered (it becomes US English), and no action signals meanwhile.
    void checkedLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("checked");
        QTest::newRow("english") << QLocale(QLocale::English, QLocale::UnitedStates) << "MainMenuActionEnglish";
        QTest::newRow("taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan) << "MainMenuActionTaiwan";
        QTest::newRow("china") << QLocale(QLocale::Chinese, QLocale::China) << "MainMenuActionChina";
        QTest::newRow("japan, hidden") << QLocale(QLocale::Japanese, QLocale::Japan) << "MainMenuActionJapan";
        QTest::newRow("polish") << QLocale(QLocale::Polish, QLocale::Poland) << "MainMenuActionPolish";
        QTest::newRow("german: US English") << QLocale(QLocale::German, QLocale::Germany) << "MainMenuActionEnglish";
    }
    void checkedLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, checked);
        english();
        tr4cScreen1& window = *m_window;
        QList<QSignalSpy*> spies;
        for (const QString& name : LanguageActions) {
            QAction* action = window.findChild<QAction*>(name);
            spies.append(new QSignalSpy(action, &QAction::toggled));
            spies.append(new QSignalSpy(action, &QAction::triggered));
        }
        m_translator->setLanguage(locale.language(), locale.country());
        window.retranslate();
        for (const QString& name : LanguageActions)
            QCOMPARE(window.findChild<QAction*>(name)->isChecked(), name == checked);
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 0);
        qDeleteAll(spies);
        english();
    }

    // The window icon is the rendered picture.
    void windowIcon()
    {
        tr4cScreen1 window;
        QCOMPARE(window.windowIcon().pixmap(64, 64).size(), QSize(64, 64));
        QCOMPARE(window.contentsMargins(), QMargins(9, 9, 9, 0));
    }
};

QTEST_MAIN(tst_tr4cScreenMenu1)
#include "tst_tr4cScreenMenu1.moc"
