/*
 * Checks that changing the language reaches the translator, the default locale, the saved settings
 * and the texts of an open window, and that the menu's exit entry ends the event loop. The
 * settings model is built once for the whole class, while each data row gets its own translator
 * and menu, registered with the managers' tracker. A row calls a menu slot by name and compares
 * the outcome with fixed texts or with translations read from the .ts files. For an open window it
 * collects the visible texts and looks for English ones that the catalogue translates.
 */
#include "Link/Link-Common/mains/wlProjectConstants.h"
#include "Link/Link-Common/managers/klLockerSettings.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/managers/klTrackerProject.h"
#include "Link/Link-Common/managers/klTrackerSettings.h"
#include "Link/Link-Common/models/klModelSettings.h"
#include "Link/Link-Common/widgets/managers/klManagerMenu.h"
#include "Link/Link-Common/widgets/managers/klManagerTranslator.h"
#include "Link/Link-Common/utils/klConverter_klTypes_DeviceStatus.h"
#include "Link/Link-Common/utils/klConverter_klTypes_NetworkType.h"
#include "Link/Link-Common/widgets/pages/klScreen1.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/Link/support/klTestWindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace Vek;

namespace {

// Context and source text together select a message in the catalogues. translate() returns the
// source text when it finds nothing, which is why Text is also the expected result for English.
const char* const Context = "Vek::klApplication";
const char* const Text = "Another instance is running.";

// English text -> its finished translations, in any context.
QHash<QString, QStringList> readCatalogue(const QString& rName)
{
    // One English text can occur in several contexts with different translations, so each key
    // holds a list. A file that cannot be opened gives an empty hash, which the caller has to
    // catch.
    QHash<QString, QStringList> result;
    QFile file(QStringLiteral(TRANSLATIONS_FOLDER) + QLatin1Char('/') + rName);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader reader(&file);
    QString source;
    while (!reader.atEnd()) {
        // False can also mean that an end tag was reached, not only the end of the file, so the
        // loop goes on until atEnd(), which also becomes true after a parse error.
        if (!reader.readNextStartElement())
            continue;
        if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            // The attribute has to be read before readElementText(), which moves the reader on to
            // the end tag. Any type value, such as "unfinished", keeps the entry out.
            const bool finished = reader.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = reader.readElementText();
            if (finished && !text.isEmpty())
                result[source].append(text);
        }
    }
    return result;
}

// Every text the window shows or tells: labels, buttons, group titles,
// menu entries and tool tips of the widgets shown.
QStringList shownTexts(QWidget* pWindow)
{
    QStringList texts;
    QList<QWidget*> widgets = pWindow->findChildren<QWidget*>();
    widgets.prepend(pWindow);
    for (QWidget* widget : widgets) {
        // isVisibleTo() asks whether the widget would show if the window did, so hidden pages drop
        // out; the window itself is always kept.
        if (!widget->isVisibleTo(pWindow) && widget != pWindow)
            continue;
        texts.append(widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts.append(group->title());
        for (QAction* action : widget->actions())
            texts.append(action->text().remove(QLatin1Char('&')));
    }
    for (QAction* action : pWindow->findChildren<QAction*>())
        texts.append(action->text().remove(QLatin1Char('&')));
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

QLocale savedLocale()
{
    klLockerSettings locker;
    return klLockerSettings::model()->locale()->locale();
}

} // namespace

// The translator and the menu's language and exit entries, with the
// compiled-in catalogues.
class tst_klManagerTranslator : public QObject
{
    Q_OBJECT

    wlProjectConstants m_constants;
    klManagerTranslator* m_translator = nullptr;
    klManagerMenu* m_menu = nullptr;

private slots:
    void initTestCase()
    {
        // Has to come before anything asks for a standard path, so that such paths resolve to Qt's
        // test locations and not to the user's own.
        QStandardPaths::setTestModeEnabled(true);
        klTrackerProject::instance()->setProjectConstants(&m_constants);
        // The window fixture registers the address and MAC converters once;
        // registered twice, the first pair would be lost.
        { klTestWindowFixture fixture; }
        tcUtilsApplication::registerCommonConverters();
        tcTrackerConverter::instance()->registerConverter(new klConverter_klTypes_DeviceStatus());
        tcTrackerConverter::instance()->registerConverter(new klConverter_klTypes_NetworkType());
        m_constants.builderSettings()->build();
    }
    void cleanupTestCase()
    {
        // The model is deleted under the locker, and the tracker's pointer to it is cleared before
        // the locker goes. The project constants are withdrawn too, since the tracker was given
        // the address of a member of this object.
        klLockerSettings locker;
        delete klLockerSettings::model();
        klTrackerSettings::instance()->setModel(nullptr);
        klTrackerProject::instance()->setProjectConstants(nullptr);
    }
    void init()
    {
        m_translator = new klManagerTranslator(qApp);
        m_translator->setFilePrefixes({QStringLiteral("WnLink")});
        m_menu = new klManagerMenu(qApp);
        klTrackerManagers::instance()->setManagerTranslator(m_translator);
        klTrackerManagers::instance()->setManagerMenu(m_menu);
    }
    void cleanup()
    {
        // The tracker lets go of both objects before they are deleted, so no lookup through it can
        // reach a deleted one.
        klTrackerManagers::instance()->setManagerTranslator(nullptr);
        klTrackerManagers::instance()->setManagerMenu(nullptr);
        delete m_menu;
        delete m_translator;
    }

    void offersFourLocales()
    {
        const QList<QLocale> expected{QLocale(QLocale::Chinese, QLocale::China),
                                      QLocale(QLocale::Chinese, QLocale::Taiwan),
                                      QLocale(QLocale::Japanese, QLocale::Japan),
                                      QLocale(QLocale::Polish, QLocale::Poland)};
        QCOMPARE(m_translator->locales(), expected);
    }

    // Each menu entry switches the texts and saves its locale in the
    // settings model; English is also what every other locale gives.
    void menuEntries_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("Polish") << QByteArray("slotLanguagePolish_Poland")
                                << QLocale(QLocale::Polish, QLocale::Poland)
                                << QStringLiteral("Inna kopia programu jest już uruchomiona.");
        QTest::newRow("Chinese, China") << QByteArray("slotLanguageChinese_China")
                                        << QLocale(QLocale::Chinese, QLocale::China)
                                        << QStringLiteral("另一个实例正在运行。");
        QTest::newRow("Chinese, Taiwan") << QByteArray("slotLanguageChinese_Taiwan")
                                         << QLocale(QLocale::Chinese, QLocale::Taiwan)
                                         << QStringLiteral("另一個執行個體正在執行。");
        QTest::newRow("Japanese") << QByteArray("slotLanguageJapanese_Japan")
                                  << QLocale(QLocale::Japanese, QLocale::Japan)
                                  << QStringLiteral("別のインスタンスが実行中です。");
        QTest::newRow("English") << QByteArray("slotLanguageEnglish_UnitedStates")
                                 << QLocale(QLocale::English, QLocale::UnitedStates) << QString::fromLatin1(Text);
    }
    void menuEntries()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        // Start elsewhere, so that the entry really changes something.
        m_translator->setLanguage(QLocale::German, QLocale::Germany);
        // German is not among the four offered locales, so the request falls back to English,
        // United States, and that is what gets saved.
        QCOMPARE(savedLocale(), QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(QMetaObject::invokeMethod(m_menu, slot.constData()));
        QCOMPARE(m_translator->locale(), locale);
        // A default-constructed QLocale is a copy of the application's default locale, so this
        // checks that the switch has set that as well.
        QCOMPARE(QLocale(), locale);
        QCOMPARE(savedLocale(), locale);
        QCOMPARE(QCoreApplication::translate(Context, Text), text);
    }

    // A switch made in the menu while the window shows a device leaves no
    // text of the window behind, the plug-in's version captions included:
    // none is still an English text that the language translates.
    void windowFollowsTheSwitch_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("Polish") << QByteArray("slotLanguagePolish_Poland") << "WnLink_pl_PL.ts";
        QTest::newRow("Chinese, China") << QByteArray("slotLanguageChinese_China") << "WnLink_zh_CN.ts";
        QTest::newRow("Chinese, Taiwan") << QByteArray("slotLanguageChinese_Taiwan") << "WnLink_zh_TW.ts";
        QTest::newRow("Japanese") << QByteArray("slotLanguageJapanese_Japan") << "WnLink_ja_JP.ts";
    }
    void windowFollowsTheSwitch()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, catalogue);
        const QHash<QString, QStringList> translations = readCatalogue(catalogue);
        // An unreadable or nearly empty catalogue would leave nothing to look for, and the search
        // for leftover English texts would pass without testing anything.
        QVERIFY(translations.size() > 50);
        m_translator->setLanguage(QLocale::English, QLocale::UnitedStates);
        klTestWindowFixture fixture;
        {
            klScreen1 window;
            fixture.wire(&window);
            // Found on the loopback network the window lists, and selected.
            fixture.startDevice(QHostAddress(QStringLiteral("127.0.0.2")));
            fixture.select(0, 0);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The plug-in's captions need a device that has been found, so the switch waits for
            // one of them; made earlier, it would not test texts that are already on screen.
            VEK_TRY_VERIFY(shownTexts(&window).contains(QStringLiteral("Hardware:")));

            QVERIFY(QMetaObject::invokeMethod(m_menu, slot.constData()));
            // English texts the language translates, still shown.
            const auto left = [&window, &translations] {
                QStringList found;
                for (const QString& text : shownTexts(&window)) {
                    const QStringList translated = translations.value(text);
                    // A text counts as left behind only when the catalogue translates it and no
                    // translation equals it. For example, a shown "OK" whose only translation is
                    // "OK" is not reported.
                    if (!translated.isEmpty() && !translated.contains(text))
                        found.append(text);
                }
                return found;
            };
            // The device's captions are shown again, in the language, once
            // the list has it back.
            const QStringList hardware = translations.value(QStringLiteral("Hardware:"));
            // With exactly one translation, first() is valid and there is no doubt which text to
            // wait for.
            QCOMPARE(hardware.size(), 1);
            // The wait also ends when an English text is found, so that the next check fails with
            // the list of those texts instead of a bare time-out.
            VEK_TRY_VERIFY(shownTexts(&window).contains(hardware.first()) || !left().isEmpty());
            QVERIFY2(left().isEmpty(), qPrintable(left().join(QLatin1Char('|'))));
            QVERIFY(shownTexts(&window).contains(hardware.first()));
        }
        // The settings model outlives this row, so the language is set back for the tests that
        // follow.
        m_translator->setLanguage(QLocale::English, QLocale::UnitedStates);
    }

    // Every window closes and the event loop returns 0.
    void exitClosesAndReturnsZero()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A quit requested before exec() has no effect, so the slot is queued and runs once the
        // loop has started.
        QTimer::singleShot(0, m_menu, &klManagerMenu::slotExit);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(tst_klManagerTranslator)
#include "tst_klManagerTranslator.moc"
