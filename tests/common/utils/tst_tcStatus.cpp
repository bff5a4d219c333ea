/*
 * Checks that tcStatus::toString gives the enumerator's name for a known code and a placeholder
 * holding the number for an unknown one. An unknown code also logs a warning if the "warning"
 * category is on. To see that warning, the test swaps Qt's message handler for a collector that
 * fills a static list.
 */
#include "common/utils/tcStatus.h"
#include "common/utils/tcUtilsApplication.h"

#include <QMetaEnum>
#include <QRegularExpression>
#include <QtTest>

using namespace Vek;

class tst_tcStatus : public QObject
{
    Q_OBJECT
private slots:
    void namedCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("ok") << 0 << "Status_Ok";
        QTest::newRow("undefined") << -255 << "Status_Undefined";
        QTest::newRow("timeout") << 1 << "Status_Timeout";
        QTest::newRow("io error") << 14 << "Status_IOError";
        QTest::newRow("fpga version") << 34 << "Status_WrongFPGAVersionError";
        QTest::newRow("obtain error") << 37 << "Status_ObtainError";
    }
    void namedCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(tcStatus::toString(code), text);
    }

    // The text of every code is the enumerator's own name.
    void everyEnumeratorHasItsName()
    {
        const QMetaEnum meta = QMetaEnum::fromType<tcStatus::Status>();
        // Adding an enumerator means raising this count; the loop then demands that toString knows
        // the new name.
        QCOMPARE(meta.keyCount(), 35);
        for (int i = 0; i < meta.keyCount(); ++i)
            QCOMPARE(tcStatus::toString(meta.value(i)), QString::fromLatin1(meta.key(i)));
        QCOMPARE(QByteArray(QMetaType::typeName(qMetaTypeId<tcStatus::Status>())),
                 QByteArray("Vek::tcStatus::Status"));
    }

    void unnamedCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("warnings");
        // 35 and 36 lie in the gap between the named codes 34 and 37, and each number runs with
        // warnings off and on.
        for (int code : {3, 6, 35, 36, -1}) {
            QTest::addRow("%d, warnings off", code) << code << false;
            QTest::addRow("%d, warnings on", code) << code << true;
        }
    }
    void unnamedCodes()
    {
        QFETCH(int, code);
        QFETCH(bool, warnings);
        // The setting outlasts a row, so each row states its own.
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, warnings);
        s_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        const QString text = tcStatus::toString(code);
        // Restored before the checks, since a failed one returns at once and would leave the
        // collector installed.
        qInstallMessageHandler(previous);
        QCOMPARE(text, QStringLiteral("??? [%1]").arg(code));
        if (warnings) {
            QCOMPARE(s_messages.size(), 1);
            // The collector receives the bare message, so file, line and category must be part of
            // the text itself. The line number stays open to let tcStatus.cpp change.
            QVERIFY2(QRegularExpression(QStringLiteral("^tcStatus\\.cpp:\\d+:warning \\[W\\] Unknown status identifier: %1$")
                                                .arg(code)).match(s_messages.first()).hasMatch(),
                     qPrintable(s_messages.first()));
        } else {
            QCOMPARE(s_messages, QStringList());
        }
    }

private:
    // Static, because qInstallMessageHandler takes a plain function pointer.
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) { s_messages.append(message); }
    static QStringList s_messages;
};

QStringList tst_tcStatus::s_messages;

QTEST_GUILESS_MAIN(tst_tcStatus)
#include "tst_tcStatus.moc"
