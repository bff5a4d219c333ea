/*
 * Runs the translation manager and checks which locale it settles on, which text
 * QCoreApplication::translate then returns and which warnings are logged. Around each call under
 * test, collect is installed as Qt's message handler, so the messages land in s_messages and can
 * be compared once the previous handler is back. The manager under test is a CountingTranslator,
 * which makes its retranslate calls countable. Locale selection is driven by a data table and
 * judged by the manager's own locale as well as by the default QLocale of the process.
 */
#include "common/managers/tcManagerTranslator.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtTest>

using namespace Vek;

namespace {

const char* const Context = "Vek::tcPointerChecker";
// The lookup goes by context and source text, so both must equal the translation entry letter for
// letter, line break included. Where no entry is found, translate() returns this text itself.
const char* const Text = "No memory for allocation resources.\nApplication will be closed.";
const QString Japanese = QString::fromUtf8("リソースを割り当てるためのメモリが不足しています。\nアプリケーションを終了します。");

// Shared by all cases and only ever appended to by collect, so a case has to clear it before it
// starts capturing.
QStringList s_messages;

void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    s_messages.append(message);
}

class CountingTranslator : public tcManagerTranslator
{
public:
    using tcManagerTranslator::tcManagerTranslator;
    int m_retranslations = 0;

protected:
    void retranslate() override { ++m_retranslations; }
};

const QLocale UsEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale JapaneseJapan(QLocale::Japanese, QLocale::Japan);
const QLocale FrenchFrance(QLocale::French, QLocale::France);

} // namespace

class tst_tcManagerTranslator : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Replaced Qt translators are deleted later; let that happen here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void construction()
    {
        s_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        CountingTranslator manager(nullptr);
        // A failing QCOMPARE returns from the function at once, so the previous handler must be
        // back before the first check. Otherwise later messages would still end up in collect.
        qInstallMessageHandler(previous);

        QCOMPARE(s_messages, QStringList());
        QCOMPARE(manager.locale(), QLocale::system());
        QCOMPARE(manager.searchDirectories(), QStringList{QStringLiteral(":/translations/")});
        QVERIFY(manager.locales().isEmpty());
    }

    void localeAndFallback_data()
    {
        QTest::addColumn<QList<QLocale>>("offered");
        QTest::addColumn<QStringList>("prefixes");
        QTest::addColumn<QLocale>("requested");
        QTest::addColumn<QLocale>("current");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("text");

        const QStringList tarn40{QStringLiteral("Tarn40")};
        const QString english = QString::fromLatin1(Text);
        QTest::newRow("offered locale with its files")
                << QList<QLocale>{JapaneseJapan} << tarn40 << JapaneseJapan << JapaneseJapan
                << QStringList() << Japanese;
        // Only ja_JP is offered, so a request for de_DE ends at en_US. That is a regular choice
        // and not a failure, hence no warning.
        QTest::newRow("locale not offered becomes US English")
                << QList<QLocale>{JapaneseJapan} << tarn40 << QLocale(QLocale::German, QLocale::Germany)
                << UsEnglish << QStringList() << english;
        QTest::newRow("nothing offered: always US English")
                << QList<QLocale>() << tarn40 << JapaneseJapan << UsEnglish << QStringList() << english;
        // An offered locale stays current even when none of its files exist: the manager reports
        // fr_FR while the text is English. The application file is reported before the Qt one.
        QTest::newRow("offered locale without files warns and loads US English")
                << QList<QLocale>{FrenchFrance} << tarn40 << FrenchFrance << FrenchFrance
                << QStringList{QStringLiteral(" Failed to load app translation \"Tarn40_fr_FR\""),
                               QStringLiteral(" Failed to load qt translation \"qt_fr_FR\"")}
                << english;
        // Missing_ja_JP fails with one warning, yet Tarn40_ja_JP is still loaded and supplies the
        // Japanese text.
        QTest::newRow("each prefix loads on its own")
                << QList<QLocale>{JapaneseJapan} << QStringList{QStringLiteral("Missing"), QStringLiteral("Tarn40")}
                << JapaneseJapan << JapaneseJapan
                << QStringList{QStringLiteral(" Failed to load app translation \"Missing_ja_JP\"")} << Japanese;
    }
    void localeAndFallback()
    {
        QFETCH(QList<QLocale>, offered);
        QFETCH(QStringList, prefixes);
        QFETCH(QLocale, requested);
        QFETCH(QLocale, current);
        QFETCH(QStringList, warnings);
        QFETCH(QString, text);

        CountingTranslator manager(nullptr);
        manager.setLocales(offered);
        manager.setFilePrefixes(prefixes);
        s_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        manager.setLanguage(requested.language(), requested.country());
        qInstallMessageHandler(previous);

        QCOMPARE(manager.locale(), current);
        QCOMPARE(QLocale(), current);
        // Counted since construction, so the two setters add nothing and one setLanguage() call
        // retranslates once, on the fallback rows too.
        QCOMPARE(manager.m_retranslations, 1);
        QCOMPARE(QCoreApplication::translate(Context, Text), text);
        // Comparing the sizes first keeps at(i) in the loop within range.
        QCOMPARE(s_messages.size(), warnings.size());
        for (int i = 0; i < warnings.size(); ++i) {
            // The line number in the message is matched as digits, so edits to the logging source
            // don't break the test. The expected text is escaped to be taken literally, and its
            // leading space follows the one after [W], which makes two.
            const QString pattern = QStringLiteral("^tcManagerTranslator\\.cpp:\\d+: \\[W\\] ")
                                    + QRegularExpression::escape(warnings.at(i)) + QLatin1Char('$');
            QVERIFY2(QRegularExpression(pattern).match(s_messages.at(i)).hasMatch(),
                     qPrintable(s_messages.at(i)));
        }
    }
};

QTEST_GUILESS_MAIN(tst_tcManagerTranslator)
#include "tst_tcManagerTranslator.moc"
