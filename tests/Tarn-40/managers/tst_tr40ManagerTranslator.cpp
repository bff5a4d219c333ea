/*
 * Switches the application's language through the translator manager and checks three results
 * together: an application text, one of Qt's own button texts and the default QLocale. Translators
 * and the default locale belong to the whole process, so a language left behind by one test would
 * be seen by the next. The manager is therefore created and deleted around each test, and the
 * language tests finish in US English. Where a switch has to be silent, a temporary message
 * handler gathers whatever is logged during the call.
 */
#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-Common/data/tr4cDataSettingsLocale.h"
#include "Tarn-Common/managers/tr4cTrackerSettings.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace Vek;

namespace {

// Context and source text together are the lookup key and must match the translation files
// exactly, line break included. Without a match, translate returns the source text, so getting
// Text back means that no translation is active.
const char* const Context = "Vek::tcPointerChecker";
const char* const Text = "No memory for allocation resources.\nApplication will be closed.";

// Lives outside the test class because a Qt message handler is a plain function and cannot carry
// an object. Clear it before installing collect.
QStringList s_messages;

// Drops the type on purpose: a debug line counts as much as a warning.
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    s_messages.append(message);
}

QString appText()
{
    return QCoreApplication::translate(Context, Text);
}

// What a message box shows on its Yes button: one of Qt's own texts.
QString yesButtonText()
{
    // A new box on each call takes its text from the translators installed at that moment; it is
    // never shown.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes);
    return box.button(QMessageBox::Yes)->text();
}

// The text is UTF-8 and has to be read with fromUtf8.
struct Language
{
    QLocale::Language language;
    QLocale::Country country;
    const char* text;
};

// Chinese appears twice with different texts, so a lookup by language alone would not do. The
// reload test picks entries with i % 4, so a change in the number of rows must be carried over
// there.
const Language Languages[] = {
    {QLocale::Chinese, QLocale::China, "没有足够的内存来分配资源。\n应用程序将关闭。"},
    {QLocale::Chinese, QLocale::Taiwan, "沒有足夠的記憶體來配置資源。\n應用程式將會關閉。"},
    {QLocale::Japanese, QLocale::Japan, "リソースを割り当てるためのメモリが不足しています。\nアプリケーションを終了します。"},
    {QLocale::Polish, QLocale::Poland, "Brak pamięci na przydzielenie zasobów.\nAplikacja zostanie zamknięta."},
};

} // namespace

// Needed to use the enums as test data columns. The macro has to stand outside any namespace and
// before the first use of the type.
Q_DECLARE_METATYPE(QLocale::Language)
Q_DECLARE_METATYPE(QLocale::Country)

class tst_tr40ManagerTranslator : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_manager = new tr40ManagerTranslator(qApp);
        // Set before any setLanguage call, so the manager knows its files when the first language
        // is loaded.
        m_manager->setFilePrefixes({QStringLiteral("Tarn40")});
    }
    void cleanup()
    {
        // Deleting the manager here also takes it off the application's list of children, so it is
        // not deleted a second time at exit.
        delete m_manager;
        // Carries out pending deleteLater calls now, so that no leftover object reaches into the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void offersFourLocales()
    {
        // The comparison covers the order of the locales as well as their presence.
        const QList<QLocale> expected{QLocale(QLocale::Chinese, QLocale::China),
                                      QLocale(QLocale::Chinese, QLocale::Taiwan),
                                      QLocale(QLocale::Japanese, QLocale::Japan),
                                      QLocale(QLocale::Polish, QLocale::Poland)};
        QCOMPARE(m_manager->locales(), expected);
    }

    void eachLanguageChangesTheTexts_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QLocale::Country>("country");
        QTest::addColumn<QString>("text");
        for (const Language& entry : Languages) {
            const QLocale locale(entry.language, entry.country);
            // The country in the row name keeps the two Chinese rows apart: "Chinese (China)" and
            // "Chinese (Taiwan)".
            QTest::newRow(qPrintable(QLocale::languageToString(entry.language) + QLatin1String(" (")
                                     + QLocale::countryToString(entry.country) + QLatin1Char(')')))
                    << entry.language << entry.country << QString::fromUtf8(entry.text);
        }
    }
    void eachLanguageChangesTheTexts()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QLocale::Country, country);
        QFETCH(QString, text);

        // Confirms that the row starts untranslated, so the text seen later comes from this
        // switch.
        QCOMPARE(appText(), QString::fromLatin1(Text));
        s_messages.clear();
        // The handler is in place for the one call only. Left installed, it would swallow the
        // test's own output.
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        m_manager->setLanguage(language, country);
        qInstallMessageHandler(previous);

        QCOMPARE(s_messages, QStringList());
        QCOMPARE(m_manager->locale(), QLocale(language, country));
        // A default-constructed QLocale is the application's default locale, so this shows that
        // the switch reaches number and date formatting too.
        QCOMPARE(QLocale(), QLocale(language, country));
        QCOMPARE(appText(), text);
        // Qt's wording is not fixed here; it only has to differ from the English "&Yes".
        QVERIFY2(yesButtonText() != QLatin1String("&Yes"), qPrintable(yesButtonText()));

        // Switching back must remove both kinds of translation, and it leaves the next row with
        // the untranslated start it checks for.
        m_manager->setLanguage(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(appText(), QString::fromLatin1(Text));
        QCOMPARE(yesButtonText(), QStringLiteral("&Yes"));
    }

    void unknownLocaleFallsBackToUsEnglish_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QLocale::Country>("country");
        // The three rows miss in different ways: German is not offered at all, Chinese is offered
        // but not for Hong Kong, and English has the right language but not the fallback's
        // country.
        QTest::newRow("German (Germany)") << QLocale::German << QLocale::Germany;
        QTest::newRow("Chinese (Hong Kong)") << QLocale::Chinese << QLocale::HongKong;
        QTest::newRow("English (United Kingdom)") << QLocale::English << QLocale::UnitedKingdom;
    }
    void unknownLocaleFallsBackToUsEnglish()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QLocale::Country, country);

        // Starting from Polish makes the fallback do real work. From English the checks would pass
        // even if setLanguage did nothing.
        m_manager->setLanguage(QLocale::Polish, QLocale::Poland);
        s_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        m_manager->setLanguage(language, country);
        qInstallMessageHandler(previous);

        QCOMPARE(s_messages, QStringList());
        const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(m_manager->locale(), usEnglish);
        QCOMPARE(QLocale(), usEnglish);
        QCOMPARE(appText(), QString::fromLatin1(Text));
        QCOMPARE(yesButtonText(), QStringLiteral("&Yes"));
    }

    // US English has no texts of its own, so any translator an earlier
    // reload left installed would show through after the last one.
    void tenReloadsLeaveOneSetOfTranslators()
    {
        // Ten rounds over four entries load each language at least twice and end on index 1 (9 %
        // 4), Chinese for Taiwan.
        for (int i = 0; i < 10; ++i) {
            const Language& entry = Languages[i % 4];
            m_manager->setLanguage(entry.language, entry.country);
            QCOMPARE(appText(), QString::fromUtf8(entry.text));
        }
        m_manager->setLanguage(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(appText(), QString::fromLatin1(Text));
        QCOMPARE(yesButtonText(), QStringLiteral("&Yes"));
    }

private:
    tr40ManagerTranslator* m_manager = nullptr;

    // The settings keep the locale in use, after the fallback.
    void languageIsStoredInTheSettings_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QLocale::Country>("country");
        QTest::addColumn<QLocale>("stored");
        QTest::newRow("offered") << QLocale::Japanese << QLocale::Japan << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("not offered") << QLocale::German << QLocale::Germany << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void languageIsStoredInTheSettings()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QLocale::Country, country);
        QFETCH(QLocale, stored);
        m_manager->setLanguage(QLocale::Polish, QLocale::Poland);

        tr4cModelSettings model;
        {
            tr4cTestRegistration registration;
            registration.setModel<tr4cTrackerSettings>(&model);
            m_manager->setLanguage(language, country);
        }
        QCOMPARE(model.locale()->locale(), stored);
    }
};

// A full application is needed, since QMessageBox is a widget.
QTEST_MAIN(tst_tr40ManagerTranslator)
#include "tst_tr40ManagerTranslator.moc"
