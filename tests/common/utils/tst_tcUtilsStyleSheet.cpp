/*
 * Loads style sheets from Qt resources and checks both outcomes: decoded text for an existing
 * resource, an empty string for a missing one. The missing case runs with the warning category on
 * and off, while a temporary message handler gathers the log output in s_messages.
 */
#include "common/utils/tcUtilsApplication.h"
#include "common/utils/tcUtilsStyleSheet.h"

#include <QtTest>

using namespace Vek;

namespace {

QStringList s_messages;

void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    s_messages.append(message);
}

} // namespace

class tst_tcUtilsStyleSheet : public QObject
{
    Q_OBJECT
private slots:
    void loadsTheResourceAsUtf8()
    {
        // The umlaut, the dash and the lamp character take several bytes each in UTF-8, so
        // decoding them as Latin-1 would fail this comparison.
        QCOMPARE(tcUtilsStyleSheet::load(QStringLiteral(":/styles/sample.qss")),
                 QString::fromUtf8("/* Grüße – 灯 */\nQLabel { color: #ff0000; }\n"));
    }

    void missingResource_data()
    {
        QTest::addColumn<bool>("warningsOn");
        QTest::newRow("warning category on") << true;
        QTest::newRow("warning category off") << false;
    }
    void missingResource()
    {
        QFETCH(bool, warningsOn);
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, warningsOn);
        s_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        const QString text = tcUtilsStyleSheet::load(QStringLiteral(":/styles/missing.qss"));
        qInstallMessageHandler(previous);

        QVERIFY(text.isEmpty());
        // With the category off, the empty result is the only sign of failure.
        if (!warningsOn) {
            QCOMPARE(s_messages, QStringList());
            return;
        }
        // Checked before first(), which needs a non-empty list.
        QCOMPARE(s_messages.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral(
                         "^tcUtilsStyleSheet\\.cpp:\\d+:warning \\[W\\] Unable to open resource file: "
                         "\":/styles/missing\\.qss\"$"))
                         .match(s_messages.first())
                         .hasMatch(),
                 qPrintable(s_messages.first()));
    }
};

QTEST_GUILESS_MAIN(tst_tcUtilsStyleSheet)
#include "tst_tcUtilsStyleSheet.moc"
