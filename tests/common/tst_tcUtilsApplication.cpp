/*
 * Checks the logging helpers, the allocation checker and the trace file. Scenarios that end the
 * process or close the log streams run in a child program, started by runChild with a mode name,
 * and are judged by exit status, exit code and standard error. The others run in this process,
 * where the category switches and the trace file are shared by the test functions.
 */
#include "common/observers/tcObserverData.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/utils/tcUtilsLogStream.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace Vek;

namespace {

// How a child ended and what it wrote; status tells a crash from a regular exit, and exitCode has
// a meaning just for the latter.
struct ChildResult
{
    QProcess::ExitStatus status;
    int exitCode;
    QString standardError;
};

ChildResult runChild(const QString& mode)
{
    QProcess child;
    // LOG_CHILD must be defined by the build as a string literal holding the path of the child
    // program. The mode becomes its first argument.
    child.start(QStringLiteral(LOG_CHILD), {mode});
    child.waitForFinished(30000);
    return {child.exitStatus(), child.exitCode(), QString::fromUtf8(child.readAllStandardError())};
}

} // namespace

class tst_tcUtilsApplication : public QObject
{
    Q_OBJECT
private slots:
    void logCategories()
    {
        QVERIFY(!tcUtilsApplication::isLogCategoryEnabled(QStringLiteral("never named")));
        tcUtilsApplication::setLogCategories({QStringLiteral("a"), QStringLiteral("b")}, true);
        // Each call changes the categories it lists and leaves the others alone: "a" stays on, "b"
        // is switched off again, and "c" is off without ever having been on.
        tcUtilsApplication::setLogCategories({QStringLiteral("b"), QStringLiteral("c")}, false);
        QVERIFY(tcUtilsApplication::isLogCategoryEnabled(QStringLiteral("a")));
        QVERIFY(!tcUtilsApplication::isLogCategoryEnabled(QStringLiteral("b")));
        QVERIFY(!tcUtilsApplication::isLogCategoryEnabled(QStringLiteral("c")));
        // Category names are case-sensitive.
        QVERIFY(!tcUtilsApplication::isLogCategoryEnabled(QStringLiteral("A")));
    }

    void logPrefix()
    {
        // The directory part of the path is dropped. An empty category, as in the second case,
        // still leaves its colon before the space.
        QCOMPARE(tcUtilsApplication::logPrefix("/src/common/x/tcData.cpp", 42, "model", 'D'),
                 QByteArray("tcData.cpp:42:model [D]"));
        QCOMPARE(tcUtilsApplication::logPrefix("plain.cpp", 7, "", 'W'), QByteArray("plain.cpp:7: [W]"));
    }

    // Only switched-on categories reach standard error; finalize writes its
    // line and nothing is written once the streams are closed.
    void linesOfEnabledCategoriesOnly_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("pattern");
        // The pattern is anchored at both ends, so a line from a disabled category, or one logged
        // after finalize, makes the match fail. QDebug puts quotes around a QString but not around
        // a char literal, hence shown "text".
        QTest::newRow("debug of an enabled category")
                << "categories"
                << "^tcLogChild\\.cpp:\\d+:general \\[D\\] shown \"text\" 7\n"
                   "tcUtilsApplication\\.cpp:\\d+: \\[D\\] Finalize\n$";
        QTest::newRow("warning line")
                << "warning"
                << "^tcLogChild\\.cpp:\\d+:warning \\[W\\] careful\n"
                   "tcUtilsApplication\\.cpp:\\d+: \\[D\\] Finalize\n$";
    }
    void linesOfEnabledCategoriesOnly()
    {
        QFETCH(QString, mode);
        QFETCH(QString, pattern);
        const ChildResult result = runChild(mode);
        QCOMPARE(result.status, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(QRegularExpression(pattern).match(result.standardError).hasMatch(),
                 qPrintable(result.standardError));
    }

    void fatalMessageIsWrittenThenAborts()
    {
        const ChildResult result = runChild(QStringLiteral("fatal"));
        // qFatal aborts once the message handler returns, which QProcess reports as a crash. The
        // message arrives without the file and category prefix.
        QCOMPARE(result.status, QProcess::CrashExit);
        QCOMPARE(result.standardError, QStringLiteral("fatal end\n"));
    }

    void failedAllocationCheckEndsTheProcess_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("owner named")
                << "owner" << "No memory for allocation resources in Vek::tcObserverData.\nApplication will be closed.\n";
        QTest::newRow("no owner")
                << "no-owner" << "No memory for allocation resources.\nApplication will be closed.\n";
    }
    void failedAllocationCheckEndsTheProcess()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        const ChildResult result = runChild(mode);
        QCOMPARE(result.status, QProcess::NormalExit);
        // The check must end the process by a regular exit with a failure code. Had it returned,
        // the child would exit with 0 and be caught here.
        QVERIFY(result.exitCode != 0);
        // The start and the end of the output are matched separately, which leaves open what
        // stands between the prefix and the message.
        QVERIFY2(QRegularExpression(QStringLiteral("^tcPointerChecker\\.cpp:\\d+: \\[D\\] ")).match(result.standardError).hasMatch(),
                 qPrintable(result.standardError));
        QVERIFY2(result.standardError.endsWith(message), qPrintable(result.standardError));
    }

    void allocationCheckPassesWhenAllAssigned()
    {
        tcObserverData owner;
        tcPointerChecker checker(&owner);
        QObject* first = &owner;
        tcObserverData* second = &owner;
        // Registering a pointer also sets it to null, so a member that is not assigned afterwards
        // shows up as null in check.
        checker.add(first);
        checker.add(second);
        QVERIFY(!first);
        QVERIFY(!second);
        first = &owner;
        second = &owner;
        checker.check();
        tcPointerChecker::checkPointer(&owner, &owner);
        // The first argument is the owner, used for the message, and may be null; the second is
        // the pointer being checked.
        tcPointerChecker::checkPointer(nullptr, &owner);
    }

    void traceFileAppearsAtFirstWrite()
    {
        QFile file(tcUtilsLogStream::fileName());
        QVERIFY(QRegularExpression(QStringLiteral("^log_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.txt$"))
                        .match(file.fileName()).hasMatch());
        // This holds as long as nothing earlier in this process has written to the trace stream.
        QVERIFY(!file.exists());

        tcUtilsLogStream() << QStringLiteral("A");
        QVERIFY(file.exists());
        // The file is created by the first write, but the text is held back until a newline comes.
        // The pending "A" outlives the temporary stream object that wrote it and is flushed by the
        // next one.
        QCOMPARE(file.size(), 0);
        tcUtilsLogStream() << '\n';
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("A\n"));
        file.close();

        tcUtilsLogStream() << QStringLiteral("write: ") << QByteArray("aa022e2e") << '\n';
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Later writes are appended, and byte arrays go in without quotes.
        QCOMPARE(file.readAll(), QByteArray("A\nwrite: aa022e2e\n"));
    }
};

QTEST_GUILESS_MAIN(tst_tcUtilsApplication)
#include "tst_tcUtilsApplication.moc"
