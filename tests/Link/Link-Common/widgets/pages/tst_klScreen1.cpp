// The device manager's main window: its parts and object names, the menu's
// language marks, the Help menu's picture and the about dialog.

#include "Link/Link-Common/managers/klManagerProtocolUdp.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceDescription.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceInfo.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"
#include "Link/Link-Common/widgets/controls/klControlDevicePresets.h"
#include "Link/Link-Common/widgets/controls/klControlStatusBarContent.h"
#include "Link/Link-Common/widgets/dialogs/klDialogAbout.h"
#include "Link/Link-Common/widgets/pages/klPageMain.h"
#include "Link/Link-Common/widgets/pages/klScreen1.h"
#include "Link/Link-Common/widgets/pages/klScreenContent1.h"
#include "Link/Link-Common/widgets/panels/klPanelDevice.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/panels/klPanelNetworkSet.h"
#include "common/managers/tcManagerTranslator.h"
#include "tests/Link/support/klTestWindowFixture.h"
#include "tests/common/widgets/support/tcTestPixels.h"

#include "tests/vekTestWait.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

using namespace Vek;

namespace {

// Object names by which the tests find the language entries. The Japanese one is listed with the
// others because its mark is checked even though the entry is hidden; there is none for German.
const char* const s_languageActions[] = {"MainMenuActionEnglish", "MainMenuActionChina", "MainMenuActionTaiwan",
                                         "MainMenuActionJapan", "MainMenuActionPolish"};

} // namespace

// Qt Test runs each private slot without a special name as a test, once per row where a slot of
// the same name with _data supplies rows. Each run gets its own fixture, translator and window
// from init() and loses them in cleanup(), so no test relies on what another left behind. Tests
// that need devices wire the window to the fixture first and then fill the fixture; the others
// look at the bare window.
class tst_klScreen1 : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The translator has to be in place with its locale
    // before the window is built, because the window reads the language from it.
    void init()
    {
        m_fixture = std::make_unique<klTestWindowFixture>();
        // A child of the application, where the window reads the language.
        m_translator = new tcManagerTranslator(QCoreApplication::instance());
        m_translator->setFilePrefixes({QStringLiteral("WnLink")});
        // German is offered here but has no menu entry and no licence of its own, which
        // languageMarks() and aboutDialog() use to test the fallback.
        m_translator->setLocales({QLocale(QLocale::Chinese, QLocale::China), QLocale(QLocale::Chinese, QLocale::Taiwan),
                                  QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::Polish, QLocale::Poland),
                                  QLocale(QLocale::German, QLocale::Germany)});
        // English is the starting point that the expected texts rely on, such as the menu titles
        // in parts() and the first picture in aboutName().
        m_translator->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        m_window = new klScreen1;
    }

    // Qt Test calls this after a failed test too. A failing check returns from the test at once,
    // so the objects are released here and not at the end of the tests.
    void cleanup()
    {
        // The window goes first, while the translator and the fixture it may be wired to still
        // exist.
        delete m_window;
        m_window = nullptr;
        // Objects handed to deleteLater() are destroyed now; otherwise they would wait for an
        // event loop and could outlive the translator and the fixture deleted below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_translator;
        m_translator = nullptr;
        m_fixture.reset();
    }

    // What the wiring and the style sheets find the parts by.
    void parts()
    {
        QVERIFY(qobject_cast<klScreenContent1*>(m_window->centralWidget()));
        QVERIFY(m_window->findChild<klPanelNetworkSet*>(QStringLiteral("network_set")));
        QVERIFY(m_window->findChild<klPanelDeviceSet*>(QStringLiteral("device_set")));
        QVERIFY(m_window->findChild<klPanelDevice*>(QStringLiteral("device")));
        QVERIFY(m_window->statusBar()->findChild<klControlStatusBarContent*>());
        for (const char* name : {"MainMenuActionExit", "MainMenuActionAbout"})
            QVERIFY2(m_window->findChild<QAction*>(QString::fromLatin1(name)), name);
        for (const char* name : s_languageActions) {
            QAction* action = m_window->findChild<QAction*>(QString::fromLatin1(name));
            // The null test comes first, so a missing entry fails with its name instead of
            // crashing on isCheckable().
            QVERIFY2(action && action->isCheckable(), name);
            // An action's visibility is a flag of its own, so it can be read although the window
            // is not shown. The comparison gives true for four entries and false for the Japanese
            // one.
            QCOMPARE(action->isVisible(), qstrcmp(name, "MainMenuActionJapan") != 0);
        }
        // Only menus directly owned by the bar count, not submenus deeper down. The titles are
        // read from the bar's actions instead, since those are in display order, and the number of
        // menus is only held to a lower bound.
        const QList<QMenu*> menus = m_window->menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        QStringList titles;
        for (const QAction* action : m_window->menuBar()->actions())
            titles.append(action->text());
        QCOMPARE(titles, (QStringList{QStringLiteral("File"), QStringLiteral("Options"), QStringLiteral("Help")}));
        QVERIFY(menus.size() >= 3);
    }

    // The splitter starts at about 1 : 2 : 1.
    void splitter()
    {
        // The splitter shares out its width when it is laid out, so the window gets a known size
        // and is shown before the sizes are read.
        m_window->resize(1600, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        const QList<int> sizes = m_window->findChild<klPageMain*>()->sizes();
        QCOMPARE(sizes.size(), 3);
        // The tolerance is a tenth of the pane, in whole pixels. With sizes 380, 810 and 400, the
        // middle is 50 off twice the left one and 81 is allowed; the sides differ by 20 and 38 is
        // allowed.
        QVERIFY2(qAbs(sizes.at(1) - 2 * sizes.at(0)) <= sizes.at(1) / 10, qPrintable(QString::number(sizes.at(0)) + QLatin1Char(' ') + QString::number(sizes.at(1))));
        QVERIFY(qAbs(sizes.at(0) - sizes.at(2)) <= sizes.at(0) / 10);
    }

    // Not maximised, the window shows a whole device item, without a
    // horizontal scroll bar, and fits a 1366 x 768 screen's width.
    void naturalSize()
    {
        // No resize() here: the size the window takes by itself is what is being tested.
        m_fixture->wire(m_window);
        m_fixture->addNetwork(QStringLiteral("lab"), QHostAddress(QStringLiteral("127.0.0.1")), QHostAddress());
        m_fixture->select(0, 0);
        m_fixture->addDevice(0, QHostAddress(QStringLiteral("127.0.0.2")), QStringLiteral("Tarn-40 Stage"));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        auto* deviceSet = m_window->findChild<klPanelDeviceSet*>();
        // The count is settled before first() is called, which needs a list that is not empty.
        VEK_TRY_COMPARE(deviceSet->deviceList()->items().size(), 1);
        QWidget* item = deviceSet->deviceList()->items().first();
        auto* area = deviceSet->findChild<QScrollArea*>();
        VEK_TRY_VERIFY(item->width() > 0);
        VEK_TRY_VERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(QString::number(area->width())));
        VEK_TRY_VERIFY(item->width() >= item->minimumSizeHint().width());
        // All four edges have to lie inside the view, so this covers the item's height as well as
        // its width.
        QVERIFY(area->viewport()->rect().contains(item->geometry()));
        QVERIFY(m_window->width() <= 1366);
    }

    // On a laptop's screen the page scrolls, with a scroll bar in the
    // window's dark colours, not the platform's light ones.
    void scrollBarIsDark()
    {
        // 480 pixels is meant to be less than the page needs, so that its vertical scroll bar has
        // to appear.
        m_window->resize(1366, 480);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // Only direct children are searched, because the device list has a scroll area of its own
        // further down. If the page's area is gone, this gives null and not the wrong area.
        auto* area = m_window->centralWidget()->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(area);
        VEK_TRY_VERIFY(area->verticalScrollBar()->isVisible());
        // grab() paints the bar into an image, so the test judges the colours as drawn, with the
        // style sheet applied, and not what a palette says.
        const int mean = meanGray(area->verticalScrollBar()->grab().toImage());
        QVERIFY2(mean < 64, qPrintable(QString::number(mean)));
    }

    // On the screens of small laptops, every control is in the window:
    // the page needs no scroll bar of its own and no control or line of
    // text is cut, in every language, with the longest names and preset
    // names devices report. Only the device list may scroll.
    void fitsScreen_data()
    {
        // Two sizes times five locales give ten rows, with names such as "1366x728 pl_PL", so a
        // failure tells both the size and the language.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QLocale>("locale");
        const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Chinese, QLocale::China),
                                   QLocale(QLocale::Chinese, QLocale::Taiwan), QLocale(QLocale::Polish, QLocale::Poland),
                                   QLocale(QLocale::Japanese, QLocale::Japan)};
        // A 1366x768 and a 1280x720 screen below a 40 pixel panel.
        for (const QSize& size : {QSize(1366, 728), QSize(1280, 680)}) {
            for (const QLocale& locale : locales) {
                QTest::addRow("%dx%d %s", size.width(), size.height(), qPrintable(locale.name())) << size << locale;
            }
        }
    }

    // Builds the worst case first (language, long names, several devices), then shows the window
    // at the row's size, waits for the layouts, and collects the controls to measure each one. The
    // device list is judged apart, by width only, as it may scroll up and down.
    void fitsScreen()
    {
        QFETCH(QSize, size);
        QFETCH(QLocale, locale);
        // The language is set and applied before the window is filled and shown, so the sizes
        // measured are those of the translated texts.
        m_translator->setLocale(locale);
        m_window->retranslate();
        m_fixture->wire(m_window);
        m_fixture->addNetwork(QStringLiteral("lab"), QHostAddress(QStringLiteral("127.0.0.1")), QHostAddress());
        m_fixture->select(0, 0);
        // W is among the widest letters, so a name of the greatest length made only of W asks for
        // about the most room a name can take.
        const QString longest(klManagerProtocolUdp::MaxTextLength, QLatin1Char('W'));
        for (int i = 0; i < 6; ++i) {
            m_fixture->addDevice(0, QHostAddress(QStringLiteral("127.0.0.%1").arg(i + 2)), longest);
            // Gives each device four presets with names of 32 wide letters, and a gateway of 15
            // characters, the longest a dotted IPv4 address can be.
            m_fixture->editDevice(0, i, [](klDataRuntimeDevice& rDevice) {
                rDevice.setPresetsCount(4);
                const QString name(32, QLatin1Char('W'));
                rDevice.setPresetName({name, name, name, name});
                rDevice.setGateway(QHostAddress(QStringLiteral("255.255.255.255")));
                rDevice.setDhcpEnabled(true);
            });
        }
        m_window->resize(size);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        auto* deviceSet = m_window->findChild<klPanelDeviceSet*>();
        auto* panel = m_window->findChild<klPanelDevice*>();
        VEK_TRY_COMPARE(deviceSet->deviceList()->items().size(), 6);
        // The preset buttons show that the panel has taken up the device; measuring earlier would
        // see it without its controls.
        VEK_TRY_VERIFY(panel->findChild<klControlDevicePresets*>()->findChildren<QToolButton*>().first()->isVisible());
        settleLayouts();
        // A window whose contents need more room can end up larger than asked. The checks below
        // would then pass at a size the screen does not have, so the size itself is checked first.
        QCOMPARE(m_window->size(), size);

        auto* page = m_window->centralWidget()->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(page);
        QVERIFY2(!page->verticalScrollBar()->isVisible(), qPrintable(QString::number(page->widget()->minimumSizeHint().height())));
        QVERIFY(!page->horizontalScrollBar()->isVisible());

        // Whole: not clipped by any parent, and as tall as its text needs
        // at its width.
        const auto whole = [](QWidget* pWidget) {
            // A label that wraps its words needs more height the narrower it is, so it is asked
            // for the height at its present width; other controls give their size hint. A label
            // 100 wide and 30 high whose text needs 45 at that width is cut and fails.
            const int needed = pWidget->hasHeightForWidth() ? pWidget->heightForWidth(pWidget->width())
                                                            : pWidget->sizeHint().height();
            // visibleRegion() leaves out what parents clip away and is empty for a hidden widget,
            // so a control that is partly scrolled off or hidden fails here.
            return pWidget->visibleRegion().boundingRect() == pWidget->rect() && pWidget->height() >= needed;
        };
        QList<QWidget*> controls;
        // Buttons inside device items are left out, since items may be scrolled out of view.
        // Hidden buttons are not skipped here, so a refresh button that is not shown fails the
        // check for being whole.
        for (QWidget* owner : {static_cast<QWidget*>(m_window->findChild<klPanelNetworkSet*>()), static_cast<QWidget*>(deviceSet)}) {
            for (QToolButton* button : owner->findChildren<QToolButton*>()) {
                if (!qobject_cast<klControlDeviceItem*>(button->parentWidget()))
                    controls.append(button);
            }
        }
        for (QToolButton* button : panel->findChildren<QToolButton*>()) {
            if (button->isVisible())
                controls.append(button);
        }
        // Hidden lines are skipped, so a line that vanished would go unnoticed by the loop over
        // the controls. The count that follows, 24 in total with 7 buttons and 17 labels, catches
        // that.
        for (QLabel* label : panel->findChild<klControlDeviceInfo*>()->findChildren<QLabel*>()) {
            if (label->isVisible())
                controls.append(label);
        }
        // Both refresh buttons, the run button, four presets, eight lines
        // of addresses and five of versions.
        QCOMPARE(controls.size(), 2 + 1 + 4 + 8 + 9);
        for (QWidget* control : qAsConst(controls)) {
            // The failure message gives the class, the text, the actual geometry and the size
            // wanted. The text is read as a property by name, because buttons and labels share no
            // base class with a text() method.
            const QString what = QStringLiteral("%1 \"%2\" %3 of %4")
                                         .arg(QLatin1String(control->metaObject()->className()),
                                              control->property("text").toString(), text(control->geometry()),
                                              text(QRect(QPoint(), control->sizeHint())));
            QVERIFY2(whole(control), qPrintable(what));
        }
        // The run button shows the picture, at least at a third of its size.
        QVERIFY(panel->findChild<klControlDeviceDescription*>()->findChild<QToolButton*>()->iconSize().height() >= 50);

        // The list scrolls by itself, only up and down: every connect button
        // is in its view's width.
        auto* list = deviceSet->findChild<QScrollArea*>();
        QVERIFY2(!list->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("item %1 wide at least, view %2")
                                    .arg(deviceSet->deviceList()->items().first()->minimumSizeHint().width())
                                    .arg(list->viewport()->width())));
        for (QWidget* item : deviceSet->deviceList()->items()) {
            // The button's geometry is relative to its item, so it is moved by the item's place in
            // the view. Only left and right are compared, which lets items below the visible part
            // pass.
            const QRect button = item->findChild<QToolButton*>()->geometry().translated(item->mapTo(list->viewport(), QPoint()));
            // QRect::right() is the last column inside the rectangle, hence the strict comparison.
            // In a view 300 wide, a button at 270 with width 30 ends at 299 and passes; with width
            // 31 it ends at 300 and fails.
            QVERIFY2(button.left() >= 0 && button.right() < list->viewport()->width(), qPrintable(text(button)));
        }
    }

    // One mark for the current language, set without firing the entries.
    void languageMarks_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("checked");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "MainMenuActionEnglish";
        QTest::newRow("Chinese, Taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan) << "MainMenuActionTaiwan";
        QTest::newRow("Japanese, hidden") << QLocale(QLocale::Japanese, QLocale::Japan) << "MainMenuActionJapan";
        // This row names no entry, so each language action has to be unchecked.
        QTest::newRow("German, none") << QLocale(QLocale::German, QLocale::Germany) << "";
    }

    // Spies are attached to the entries before the language changes, then the marks are compared
    // one by one. QAction::setChecked() emits toggled() but not triggered(), so a spy that caught
    // something means an entry was fired as if the user had chosen it.
    void languageMarks()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, checked);
        QList<QSignalSpy*> spies;
        for (const char* name : s_languageActions)
            spies.append(new QSignalSpy(m_window->findChild<QAction*>(QString::fromLatin1(name)), &QAction::triggered));
        m_translator->setLocale(locale);
        m_window->retranslate();
        for (const char* name : s_languageActions) {
            QAction* action = m_window->findChild<QAction*>(QString::fromLatin1(name));
            // Each entry is compared, not just the expected one, so a mark left on the previous
            // language fails too.
            QCOMPARE(action->isChecked(), checked == QLatin1String(name));
        }
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->size(), 0);
        qDeleteAll(spies);
    }

    // The texts follow the language at the next retranslation.
    void retranslation()
    {
        m_translator->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        // One call on the window has to reach the menu bar, the about dialog and the status bar,
        // and a text from each is checked.
        m_window->retranslate();
        QCOMPARE(m_window->menuBar()->actions().first()->text(), QStringLiteral("Plik"));
        QCOMPARE(m_window->dialogAbout()->windowTitle(), QStringLiteral("O programie"));
        const QList<QLabel*> labels = m_window->statusBar()->findChild<klControlStatusBarContent*>()->findChildren<QLabel*>();
        QCOMPARE(labels.first()->text(), QStringLiteral("Sieć:"));
    }

    // Every text that names presets uses one word for them in a language,
    // never its word for settings.
    void presetWords_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("word");
        // The comparison ignores case, so "preset" is found in "Presets" as well as in "Select
        // preset".
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "preset";
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << "preset";
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << QString::fromUtf8("プリセット");
        QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China) << QString::fromUtf8("预设");
        QTest::newRow("Chinese, Taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan) << QString::fromUtf8("預設集");
    }

    void presetWords()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, word);
        m_translator->setLocale(locale);
        // The texts are looked up directly by context and source text, so the window needs no
        // retranslation. The context is the class name with its namespace. A text without a
        // translation comes back in English, which fails in the rows whose word is in another
        // script.
        const QStringList texts = {
            QCoreApplication::translate("Vek::klPanelDevice", "Presets"),
            QCoreApplication::translate("Vek::klControlDevicePresets", "Preset 1"),
            QCoreApplication::translate("Vek::klControlDevicePresets", "Preset 4"),
            QCoreApplication::translate("Vek::klControlDevicePresets", "Select preset"),
            QCoreApplication::translate("Vek::klControlDeviceItem", "Connect to device to control presets"),
        };
        for (const QString& text : texts)
            QVERIFY2(text.contains(word, Qt::CaseInsensitive), qPrintable(text));
    }

    // The QR picture shows below the separator each time Help opens.
    void helpPicture()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QMenu* help = m_window->menuBar()->actions().last()->menu();
        // The picture is a widget placed in the menu through a QWidgetAction, which has to be the
        // last entry, with the separator right before it.
        auto* entry = qobject_cast<QWidgetAction*>(help->actions().last());
        QVERIFY(entry);
        QVERIFY(help->actions().at(help->actions().size() - 2)->isSeparator());
        auto* label = qobject_cast<QLabel*>(entry->defaultWidget());
        QVERIFY(label);
        // The second round makes sure the picture is still there after the menu has been closed
        // once.
        for (int round = 0; round < 2; ++round) {
            // popup() returns at once, unlike exec(), so the test can go on to look at the open
            // menu.
            help->popup(m_window->mapToGlobal(QPoint(10, 10)));
            VEK_TRY_VERIFY(label->isVisible());
            QCOMPARE(label->size(), QSize(180, 180));
            QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
            help->close();
            VEK_TRY_VERIFY(!help->isVisible());
        }
    }

    // The side picture fills the left edge without bands; the texts follow
    // it closely and keep off the right edge.
    void aboutBalanced()
    {
        klDialogAbout* dialog = m_window->dialogAbout();
        dialog->loadLicense(QLocale(QLocale::English, QLocale::UnitedStates));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QImage image = dialog->grab().toImage();
        QLabel* side = nullptr;
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // Other labels in the dialog hold pictures too, such as the program's name; the side
            // picture is the one that starts at the left edge.
            if (!label->pixmap(Qt::ReturnByValue).isNull() && label->geometry().left() == 0)
                side = label;
        }
        QVERIFY(side);
        QCOMPARE(side->pixmap(Qt::ReturnByValue).height(), dialog->height());
        QCOMPARE(side->geometry().top(), 0);
        // Samples column 20 near the top, in the middle and near the bottom. At the dialog's
        // height of 540 these are rows 1, 270 and 538, where a black band above or below the
        // picture would show.
        for (int y : {1, dialog->height() / 2, dialog->height() - 2})
            QVERIFY2(image.pixelColor(20, y) != QColor(Qt::black), qPrintable(QString::number(y)));
        const QRect browser = dialog->licenseBrowser()->geometry();
        // Both edges are inclusive pixel positions. A side picture ending at 199 and a browser
        // starting at 220 differ by 21, which is within the 24 allowed.
        QVERIFY2(browser.left() - side->geometry().right() <= 24, qPrintable(QString::number(browser.left())));
        // In a dialog 750 wide, a browser ending at 730 leaves 20 and passes; one ending at 738
        // leaves 12 and fails.
        QVERIFY2(dialog->width() - browser.right() > 12, qPrintable(QString::number(browser.right())));
        dialog->hide();
    }

    // The words beside the program's name are in the interface language,
    // drawn whole, and named for screen readers.
    void aboutName_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China) << QString::fromUtf8("设备管理器");
        QTest::newRow("Chinese, Taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan) << QString::fromUtf8("裝置管理員");
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << QString::fromUtf8("Menedżer urządzeń");
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << QString::fromUtf8("デバイスマネージャー");
    }

    void aboutName()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, subtitle);
        klDialogAbout* dialog = m_window->dialogAbout();
        // The name is drawn as a picture, so its label is found by the accessible name. The return
        // type is spelled out because the two return statements, a QLabel pointer and nullptr,
        // would not deduce to one type.
        const auto nameLabel = [dialog]() -> QLabel* {
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (label->accessibleName().startsWith(QLatin1String("Wn-Link")))
                    return label;
            }
            return nullptr;
        };
        QVERIFY(nameLabel());
        QCOMPARE(nameLabel()->accessibleName(), QStringLiteral("Wn-Link Device Manager"));
        // A copy of the English picture is kept, to show later that the drawing itself changed and
        // not only the accessible name.
        const QImage english = nameLabel()->pixmap(Qt::ReturnByValue).toImage();
        m_translator->setLocale(locale);
        m_window->retranslate();
        QCOMPARE(nameLabel()->accessibleName(), QStringLiteral("Wn-Link ") + subtitle);
        const QImage shown = nameLabel()->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY(shown != english);
        // Nothing drawn in the last columns: the words end inside the picture.
        for (int x = shown.width() - 4; x < shown.width(); ++x) {
            // An alpha of 0 means nothing was painted. Words running past the right edge would
            // leave coloured pixels in these four columns; the top 48 rows are looked at.
            for (int y = 0; y < 48; ++y)
                QVERIFY2(qAlpha(shown.pixel(x, y)) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    void aboutDialog()
    {
        // Equal minimum and maximum sizes mean the user cannot resize the dialog. The licences are
        // then loaded directly, and last through the window's own slot.
        klDialogAbout* dialog = m_window->dialogAbout();
        QCOMPARE(dialog->minimumSize(), QSize(750, 540));
        QCOMPARE(dialog->maximumSize(), QSize(750, 540));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));

        dialog->loadLicense(QLocale(QLocale::English, QLocale::UnitedStates));
        // The expected address is built with fromLocalFile() because URLs are compared in full; a
        // qrc: address of the same resource would not be equal.
        const QUrl english = QUrl::fromLocalFile(QStringLiteral(":/licenses/license_en_US.html"));
        QCOMPARE(dialog->licenseBrowser()->source(), english);
        QVERIFY(dialog->licenseBrowser()->toPlainText().contains(QStringLiteral("licence")));
        // Emptied so that the text found next can only come from the Polish load.
        dialog->licenseBrowser()->clear();
        dialog->loadLicense(QLocale(QLocale::Polish, QLocale::Poland));
        QCOMPARE(dialog->licenseBrowser()->source(), QUrl::fromLocalFile(QStringLiteral(":/licenses/license_pl_PL.html")));
        QVERIFY(dialog->licenseBrowser()->toPlainText().contains(QStringLiteral("Licencja oprogramowania")));
        dialog->loadLicense(QLocale(QLocale::Japanese, QLocale::Japan));
        QVERIFY(dialog->licenseBrowser()->toPlainText().contains(QStringLiteral("ソフトウェア使用許諾")));
        // There is no German licence, so the English one is expected. The Japanese one was loaded
        // just before, so the dialog has to switch back and cannot simply keep what it shows.
        dialog->loadLicense(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(dialog->licenseBrowser()->source(), english);

        // Opened from the window, closed with Close.
        m_translator->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        m_window->retranslate();
        // Clears the source, so the Polish licence found at the end must have been loaded by
        // opening the dialog from the window.
        dialog->licenseBrowser()->setSource(QUrl());
        bool shown = false;
        // Queued before the dialog opens, since the slot below only returns once the dialog is
        // closed. The timer fires inside the dialog's own event loop, notes that it is visible and
        // clicks its button; without that click the test would hang. The local flag can be
        // captured by reference because this function is still waiting in the slot.
        QTimer::singleShot(0, dialog, [dialog, &shown]() {
            shown = dialog->isVisible();
            dialog->findChild<QPushButton*>()->click();
        });
        m_window->slotShowAboutDialog();
        QVERIFY(shown);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->licenseBrowser()->source(), QUrl::fromLocalFile(QStringLiteral(":/licenses/license_pl_PL.html")));
        QVERIFY(!dialog->licenseBrowser()->toPlainText().isEmpty());
    }

private:
    // Formats a rectangle for failure messages: x 10, y 20, width 100 and height 30 give "10,20
    // 100x30".
    static QString text(const QRect& rRect)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(rRect.x()).arg(rRect.y()).arg(rRect.width()).arg(rRect.height());
    }

    // Each layout request reaches the next parent up in a round of its own.
    static void settleLayouts()
    {
        // Queued calls are delivered before layout requests, so a change they make is laid out in
        // the same round. Ten rounds let a request climb ten levels of parents, and the fixed
        // number means the loop ends even if layouts keep asking.
        for (int round = 0; round < 10; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    }

    std::unique_ptr<klTestWindowFixture> m_fixture;
    // Also a child of the application, which would delete it only at exit; cleanup() deletes it
    // earlier, and that removes it from its parent.
    tcManagerTranslator* m_translator = nullptr;
    // Has no parent, so cleanup() is what frees it.
    klScreen1* m_window = nullptr;
};

// Provides main() with the application object the widgets need. The class with Q_OBJECT is
// declared in a source file and not a header, so the generated moc code has to be included after
// it.
QTEST_MAIN(tst_klScreen1)
#include "tst_klScreen1.moc"
