#include "Link/Link-Common/mains/wlProjectConstants.h"
#include "Link/Link-Common/managers/klLockerSettings.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/managers/klTrackerProject.h"
#include "Link/Link-Common/managers/klTrackerSettings.h"
#include "Link/Link-Common/models/klModelSettings.h"
#include "Link/Link-Common/widgets/managers/klManagerMenu.h"
#include "Link/Link-Common/widgets/managers/klManagerTranslator.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"

#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace Vek;

namespace {

const char* const Context = "Vek::klApplication";
const char* const Text = "Another instance is running.";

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
        QStandardPaths::setTestModeEnabled(true);
        klTrackerProject::instance()->setProjectConstants(&m_constants);
        klUtilsApplication::registerConverters();
        m_constants.builderSettings()->build();
    }
    void cleanupTestCase()
    {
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
        QCOMPARE(savedLocale(), QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(QMetaObject::invokeMethod(m_menu, slot.constData()));
        QCOMPARE(m_translator->locale(), locale);
        QCOMPARE(QLocale(), locale);
        QCOMPARE(savedLocale(), locale);
        QCOMPARE(QCoreApplication::translate(Context, Text), text);
    }

    // Every window closes and the event loop returns 0.
    void exitClosesAndReturnsZero()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTimer::singleShot(0, m_menu, &klManagerMenu::slotExit);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(tst_klManagerTranslator)
#include "tst_klManagerTranslator.moc"
