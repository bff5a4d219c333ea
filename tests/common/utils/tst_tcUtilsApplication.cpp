/*
 * Exercises the application helpers: logging, the allocation check, the trace file, the time zone,
 * copying of data, directories, image changes and UTF-8 decoding. Output on standard error and the
 * ending of a process are observed in a child program that runChild starts; the other tests call
 * the helpers directly. Log categories, the trace file with its limit, TZ and the working
 * directory belong to the whole process, so tests that change a trace setting, TZ or the directory
 * put it back. Qt Test runs the slots in the order of declaration, and the first trace test relies
 * on no earlier slot having written to the trace.
 */
#include "common/models/tcData.h"
#include "common/observers/tcObserverData.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcStatus.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/utils/tcUtilsLogStream.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QWidget>
#include <QtTest>

#include <limits>

using namespace Vek;

namespace {

// What a child left behind. exitCode has a meaning only if status is NormalExit, so tests look at
// status first where a crash is possible.
struct ChildResult
{
    QProcess::ExitStatus status;
    int exitCode;
    QString standardError;
};

// logVariable: the child's VEK_LOG; a null string leaves it unset.
ChildResult runChild(const QString& mode, const QString& logVariable = QString())
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed from the inherited environment first, so that a setting in the developer's shell
    // cannot change the expected lines. An empty string that is not null is still inserted below,
    // which keeps "unset" and "empty" apart.
    environment.remove(QStringLiteral("VEK_LOG"));
    if (!logVariable.isNull())
        environment.insert(QStringLiteral("VEK_LOG"), logVariable);
    child.setProcessEnvironment(environment);
    // LOG_CHILD has to be a string literal naming the program, because QStringLiteral works on
    // literals only.
    child.start(QStringLiteral(LOG_CHILD), {mode});
    // Waits at most 30 seconds; while waiting, QProcess collects the output that is read
    // afterwards.
    child.waitForFinished(30000);
    return {child.exitStatus(), child.exitCode(), QString::fromUtf8(child.readAllStandardError())};
}

// Keeps the keys in the order of notification, so a test can check the order as well as the set.
class KeyRecorder : public tcObserverData
{
public:
    void notify(const QString& key) override { keys.append(key); }
    QStringList keys;
};

bool writeFile(const QString& path)
{
    QFile file(path);
    // 7 is the length of "content", so a partial write counts as a failure. The file is closed
    // when the local QFile goes out of scope.
    return file.open(QIODevice::WriteOnly) && file.write("content") == 7;
}

// Names relative to root of every entry below it, hidden ones included.
QStringList treeOf(const QString& root)
{
    QStringList names;
    // QDir::System makes broken links appear on Unix. FollowSymlinks is not given, so a linked
    // folder is listed as an entry but not entered.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(root).relativeFilePath(it.next()));
    // The iterator promises no order; sorting lets two listings be compared directly.
    names.sort();
    return names;
}

// Compares premultiplied pixels allowing for rounding.
bool nearPixel(QRgb actual, QRgb expected)
{
    // Each channel may be off by 2 either way, so an expected 75 accepts 73 to 77.
    return qAbs(qRed(actual) - qRed(expected)) <= 2 && qAbs(qGreen(actual) - qGreen(expected)) <= 2
            && qAbs(qBlue(actual) - qBlue(expected)) <= 2 && qAbs(qAlpha(actual) - qAlpha(expected)) <= 2;
}

QString pixelText(QRgb pixel)
{
    return QStringLiteral("(%1,%2,%3,%4)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel)).arg(qAlpha(pixel));
}

// Opaque orange, half-transparent blue and fully transparent, premultiplied.
QImage sample(qreal pixelRatio = 1.0)
{
    QImage image(4, 2, QImage::Format_ARGB32_Premultiplied);
    // The ratio changes the logical size only: at 2.0 these 4 by 2 pixels measure 2 by 1 in
    // painter coordinates, which exposes code that mixes up the two.
    image.setDevicePixelRatio(pixelRatio);
    for (int y = 0; y < 2; ++y) {
        image.setPixel(0, y, qRgba(200, 100, 40, 255));
        // A premultiplied channel may not exceed its alpha, so full blue at alpha 128 is stored as
        // 128.
        image.setPixel(1, y, qRgba(0, 0, 128, 128));
        image.setPixel(2, y, qRgba(0, 0, 0, 0));
        image.setPixel(3, y, qRgba(200, 100, 40, 255));
    }
    return image;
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
        // A call changes only the categories it names: a stays on from the call before, b goes off
        // and c is off as well. Names are case-sensitive, so A is off although a is on.
        tcUtilsApplication::setLogCategories({QStringLiteral("b"), QStringLiteral("c")}, false);
        QVERIFY(tcUtilsApplication::isLogCategoryEnabled(QStringLiteral("a")));
        QVERIFY(!tcUtilsApplication::isLogCategoryEnabled(QStringLiteral("b")));
        QVERIFY(!tcUtilsApplication::isLogCategoryEnabled(QStringLiteral("c")));
        QVERIFY(!tcUtilsApplication::isLogCategoryEnabled(QStringLiteral("A")));
    }

    void logPrefix()
    {
        // The path is cut down to the part after the last slash. An empty category keeps its
        // colon, which gives "plain.cpp:7: [W]" below.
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
        // The patterns are anchored at both ends, so an extra line fails the row. The Finalize
        // line has no category, hence the blank right after its second colon.
        QTest::newRow("debug of an enabled category")
                << "categories"
                << "^tcLogChild\\.cpp:\\d+:general \\[D\\] shown \"text\" 7\n"
                   "tcUtilsApplication\\.cpp:\\d+: \\[D\\] Finalize\n$";
        QTest::newRow("warning line, Finalize without general")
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

    // The programs' defaults and what VEK_LOG adds or takes away.
    void categoriesFromEnvironment_data()
    {
        QTest::addColumn<QString>("logVariable");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("unset: warnings only") << QString() << QStringList{"careful"};
        QTest::newRow("empty: warnings only") << "" << QStringList{"careful"};
        QTest::newRow("one more") << "model" << QStringList{"model", "careful"};
        QTest::newRow("list, general shows plain lines")
                << "model, general" << QStringList{"model", "plain", "careful"};
        QTest::newRow("switched off") << "-warning" << QStringList{};
        QTest::newRow("all") << "all" << QStringList{"model", "telegram", "plain", "careful"};
        // A leading minus switches a category off, so everything but telegram remains: model,
        // plain and careful.
        QTest::newRow("all but one") << "all,-telegram" << QStringList{"model", "plain", "careful"};
    }
    void categoriesFromEnvironment()
    {
        QFETCH(QString, logVariable);
        QFETCH(QStringList, lines);
        const ChildResult result = runChild(QStringLiteral("environment"), logVariable);
        QCOMPARE(result.exitCode, 0);
        QStringList shown;
        // Each line is reduced to its last word without quotes, which drops the prefix with its
        // changing line number. The expected lists therefore follow the order in which the child
        // writes.
        for (const QString& line : result.standardError.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            shown.append(line.section(QLatin1Char(' '), -1).remove(QLatin1Char('"')));
        QCOMPARE(shown, lines);
    }

    void fatalMessageIsWrittenThenAborts()
    {
        const ChildResult result = runChild(QStringLiteral("fatal"));
        // Aborting shows up as a crash, not as an exit code. The exact comparison below also rules
        // out a prefix or a second line.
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
        // The process must end by a regular exit with some code other than 0, in contrast to the
        // abort after a fatal message.
        QVERIFY(result.exitCode != 0);
        // The output must open with a log line of the checker and close with the message; what
        // stands between them is left open.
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
        // add takes the variable by reference and sets it to null, as the two checks below show. A
        // variable that nobody assigns afterwards is thus still null when check looks at it, so
        // the variables must live until then.
        checker.add(first);
        checker.add(second);
        QVERIFY(!first);
        QVERIFY(!second);
        first = &owner;
        second = &owner;
        checker.check();
        tcPointerChecker::checkPointer(&owner, &owner);
        // The first argument is the owner and may be null; the second is the pointer being
        // checked.
        tcPointerChecker::checkPointer(nullptr, &owner);
    }

    void traceFileAppearsAtFirstWrite()
    {
        QFile file(tcUtilsLogStream::fileName());
        QVERIFY(QRegularExpression(QStringLiteral("^log_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.txt$"))
                        .match(file.fileName()).hasMatch());
        // Asking for the name creates no file. This holds only while nothing in the process has
        // written to the trace before.
        QVERIFY(!file.exists());

        tcUtilsLogStream() << QStringLiteral("A");
        QVERIFY(file.exists());
        // The file is there but empty: the text waits for the end of its line. The newline then
        // comes from another temporary stream, so the pending text is shared between stream
        // objects.
        QCOMPARE(file.size(), 0);
        tcUtilsLogStream() << '\n';
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("A\n"));
        file.close();

        tcUtilsLogStream() << QStringLiteral("write: ") << QByteArray("aa022e2e") << '\n';
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("A\nwrite: aa022e2e\n"));
    }

    // A full trace is kept once and a new one begun, at a line's end only.
    void traceFileIsRotatedWhenFull()
    {
        struct Restore
        {
            // Runs on each way out, including the early return of a failed check, so the small
            // limit cannot reach later tests.
            ~Restore() { tcUtilsLogStream::setMaxFileBytes(tcUtilsLogStream::MaxFileBytes); }
        } restore;
        QFile file(tcUtilsLogStream::fileName());
        QFile kept(tcUtilsLogStream::keptFileName());
        // Makes sure the file exists even if this test runs alone; what it holds now is the
        // starting point for the sizes below.
        tcUtilsLogStream() << '\n';
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(!kept.exists());

        // Each "read" line takes 6 + 10 + 1 = 17 bytes. The first brings the growth to 17 of the
        // 30 allowed and stays; the second brings it to 34, so the file moves to its kept name
        // after that line.
        tcUtilsLogStream::setMaxFileBytes(before.size() + 30);
        tcUtilsLogStream() << QStringLiteral("read: ") << QByteArray("0011223344") << '\n';
        QCOMPARE(file.size(), qint64(before.size() + 17));
        QVERIFY(!kept.exists());
        // The bound falls inside this line: the line stays whole.
        tcUtilsLogStream() << QStringLiteral("read: ") << QByteArray("5566778899") << '\n';
        QVERIFY(!file.exists());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before + "read: 0011223344\nread: 5566778899\n");
        kept.close();

        // After a rotation the current file is missing until this next write starts it afresh,
        // without the old content.
        tcUtilsLogStream() << QStringLiteral("write: ") << QByteArray("aa022e2e") << '\n';
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("write: aa022e2e\n"));
        file.close();

        // Only one full trace is kept: the next replaces it.
        tcUtilsLogStream::setMaxFileBytes(20);
        // The file holds 16 bytes, still below the limit of 20; this line adds 8 + 12 + 1 = 21 and
        // makes 37, so it rotates once more.
        tcUtilsLogStream() << QStringLiteral("buffer: ") << QByteArray("0006aa022e2e") << '\n';
        QVERIFY(!file.exists());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("write: aa022e2e\nbuffer: 0006aa022e2e\n"));
        // The current file is gone at this point, so the single match is the kept one. The search
        // covers the working directory, where a trace left by another run would count too.
        QCOMPARE(QDir().entryList(QStringList() << QStringLiteral("log_*")).size(), 1);
    }

    // The forms that write without building the text write what the text
    // forms write.
    void traceWritesBytesAsTheirHexText_data()
    {
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QByteArray>("bytes");
        QByteArray every;
        for (int i = 0; i < 256; ++i)
            every.append(char(i));
        QTest::newRow("nothing") << QByteArray("read: ") << QByteArray();
        QTest::newRow("every byte value") << QByteArray("write: ") << every;
        // 256 bytes repeated 40 times are 10240 bytes, or 20480 hex digits in one line.
        QTest::newRow("longer than one piece") << QByteArray("read: ") << every.repeated(40);
        // The literal is split because a hex escape takes in every hex digit that follows; joined
        // up, the letter e would become part of the escape before it.
        QTest::newRow("label beyond ASCII") << QByteArray("gr\xc3\xb6\xc3\x9f" "e: ") << QByteArray("\xaa\x02", 2);
    }
    void traceWritesBytesAsTheirHexText()
    {
        QFETCH(QByteArray, label);
        QFETCH(QByteArray, bytes);
        QFile file(tcUtilsLogStream::fileName());
        // Ends any pending line, so that start marks the beginning of a line in a file that surely
        // exists.
        tcUtilsLogStream() << '\n';
        const qint64 start = file.size();

        // The same line is written twice, first as finished text and then through hex(), which
        // takes the raw bytes.
        tcUtilsLogStream() << QString::fromUtf8(label) << bytes.toHex() << '\n';
        (tcUtilsLogStream() << label.constData()).hex(bytes) << '\n';
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.seek(start));
        // The label is expected in the local 8-bit encoding, whatever form it was passed in.
        const QByteArray line = QString::fromUtf8(label).toLocal8Bit() + bytes.toHex() + '\n';
        QCOMPARE(file.readAll(), line + line);
    }

    void traceTurnedOffWritesNothing()
    {
        struct Restore
        {
            ~Restore() { tcUtilsLogStream::setEnabled(true); }
        } restore;
        QFile file(tcUtilsLogStream::fileName());
        tcUtilsLogStream() << '\n';
        const qint64 size = file.size();

        tcUtilsLogStream::setEnabled(false);
        (tcUtilsLogStream() << "read: ").hex(QByteArray("\x00\x06", 2)) << '\n';
        tcUtilsLogStream() << QStringLiteral("answer: ") << QByteArray("command[2e]") << '\n';
        QCOMPARE(file.size(), size);
        tcUtilsLogStream::setEnabled(true);
        tcUtilsLogStream() << "A" << '\n';
        // Just "A" and the newline are added: text passed in while tracing was off is discarded,
        // not held back for later.
        QCOMPARE(file.size(), size + 2);
    }

    // Without TZ the system's zone file is named, which gives the same zone
    // and local times; a TZ of the user's is kept.
    void timeZoneReadOnce()
    {
        // qgetenv gives an empty array both for an unset and for an empty variable, so this flag
        // is needed to restore the right one.
        const bool wasSet = qEnvironmentVariableIsSet("TZ");
        const QByteArray saved = qgetenv("TZ");
        qunsetenv("TZ");
        // One fixed instant, so that differing local times can come only from a change of zone.
        const QDateTime instant = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        const QString local = instant.toLocalTime().toString(Qt::ISODate);
        const QByteArray zone = QTimeZone::systemTimeZoneId();
        tcUtilsApplication::readTimeZoneOnce();
        const QByteArray named = qgetenv("TZ");
        const QString localAfter = instant.toLocalTime().toString(Qt::ISODate);
        const QByteArray zoneAfter = QTimeZone::systemTimeZoneId();
        qputenv("TZ", "Pacific/Auckland");
        tcUtilsApplication::readTimeZoneOnce();
        const QByteArray kept = qgetenv("TZ");
        // All values are gathered before this and compared after it. A check placed earlier could
        // return on failure and leave the later tests in the Auckland zone.
        if (wasSet)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        QCOMPARE(named, QByteArray(":/etc/localtime"));
        QCOMPARE(localAfter, local);
        QCOMPARE(zoneAfter, zone);
        QCOMPARE(kept, QByteArray("Pacific/Auckland"));
    }

    void topLevelObjectsEndWithTheApplication()
    {
        QWidget first;
        QWidget second;
        // Owned by first, and no window of its own because it has a parent.
        auto* child = new QWidget(&first);
        const QList<QObject*> objects = tcUtilsApplication::topLevelObjects();
        QVERIFY(!objects.isEmpty());
        // The application stands last and only once, so a walk through the list meets all widgets
        // before it. The child is not listed, which leaves the top-level widgets plus one entry.
        QCOMPARE(objects.last(), QCoreApplication::instance());
        QCOMPARE(objects.count(QCoreApplication::instance()), 1);
        QVERIFY(objects.contains(&first));
        QVERIFY(objects.contains(&second));
        QVERIFY(!objects.contains(child));
        QCOMPARE(objects.size(), QApplication::topLevelWidgets().size() + 1);
    }

    // Only the destination's keys are set; a key the source lacks becomes
    // invalid, and observers hear of the keys that really changed.
    void copyValuesOverDestinationKeys()
    {
        tcData to(QStringLiteral("Network"));
        to.setValue(QStringLiteral("Address"), QStringLiteral("10.0.0.1"));
        to.setValue(QStringLiteral("Port"), 5002);
        to.setValue(QStringLiteral("Name"), QStringLiteral("left"));
        tcData from(QStringLiteral("Network"));
        from.setValue(QStringLiteral("Address"), QStringLiteral("10.0.0.1"));
        from.setValue(QStringLiteral("Port"), 6000);
        from.setValue(QStringLiteral("Extra"), true);
        KeyRecorder recorder;
        // Added after the values are set, so the setup itself is not recorded.
        to.addObserver(&recorder);

        tcUtilsApplication::copyValues(&to, &from);
        QCOMPARE(to.value(QStringLiteral("Address")), QVariant(QStringLiteral("10.0.0.1")));
        QCOMPARE(to.value(QStringLiteral("Port")), QVariant(6000));
        QVERIFY(to.keys().contains(QStringLiteral("Name")));
        QVERIFY(!to.value(QStringLiteral("Name")).isValid());
        QVERIFY(!to.keys().contains(QStringLiteral("Extra")));
        // Address is copied with an equal value and stays unreported. Name is reported because it
        // turned invalid, and it comes before Port although Port was set first.
        QCOMPARE(recorder.keys, (QStringList{QStringLiteral("Name"), QStringLiteral("Port")}));

        recorder.keys.clear();
        // A null on either side makes the call do nothing: no value changes and no observer is
        // told.
        tcUtilsApplication::copyValues(&to, nullptr);
        tcUtilsApplication::copyValues(nullptr, &from);
        QCOMPARE(to.value(QStringLiteral("Port")), QVariant(6000));
        QVERIFY(recorder.keys.isEmpty());
    }

    void createDirectoryMakesMissingParents()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString path = temp.filePath(QStringLiteral("a/b/c"));
        QCOMPARE(tcUtilsApplication::createDirectory(path, false), int(tcStatus::Status_Ok));
        QVERIFY(QFileInfo(path).isDir());

        QVERIFY(writeFile(temp.filePath(QStringLiteral("file"))));
        // No directory can be made below a regular file. The result is the same with cleaning
        // requested, and cleaning must not remove the file that is in the way.
        QCOMPARE(tcUtilsApplication::createDirectory(temp.filePath(QStringLiteral("file/sub")), false),
                 int(tcStatus::Status_WriteError));
        QCOMPARE(tcUtilsApplication::createDirectory(temp.filePath(QStringLiteral("file/sub")), true),
                 int(tcStatus::Status_WriteError));
        QVERIFY(QFileInfo(temp.filePath(QStringLiteral("file"))).isFile());
    }

    void existingDirectoryIsKeptUnlessCleaned()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString path = temp.filePath(QStringLiteral("work"));
        // Hidden entries sit at several depths because a plain listing skips them, and a folder
        // that still holds one cannot be removed.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/sub/.hidden-dir/deeper")));
        QVERIFY(writeFile(path + QStringLiteral("/file")));
        QVERIFY(writeFile(path + QStringLiteral("/.hidden")));
        QVERIFY(writeFile(path + QStringLiteral("/sub/.hidden-dir/deeper/.secret")));
        const QStringList before = treeOf(path);

        // Without cleaning, an existing directory has its own status, and not even a hidden entry
        // is touched.
        QCOMPARE(tcUtilsApplication::createDirectory(path, false), int(tcStatus::Status_AlreadyExists));
        QCOMPARE(treeOf(path), before);

        // With cleaning the directory is there afterwards, but empty, and the status equals that
        // of a new one.
        QCOMPARE(tcUtilsApplication::createDirectory(path, true), int(tcStatus::Status_Ok));
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(treeOf(path), QStringList());
    }

    // Links inside the tree go with it; what they point to stays.
    void cleaningRemovesLinksNotTheirTargets()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString outside = temp.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside + QStringLiteral("/nested")));
        QVERIFY(writeFile(outside + QStringLiteral("/keep")));
        QVERIFY(writeFile(outside + QStringLiteral("/.keep-hidden")));
        QVERIFY(writeFile(outside + QStringLiteral("/nested/keep")));
        const QStringList outsideBefore = treeOf(outside);

        const QString path = temp.filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/sub")));
        // A removal that followed this link would empty the outside folder, which the listing
        // taken before would reveal.
        QVERIFY(QFile::link(outside, path + QStringLiteral("/folder-link")));
        QVERIFY(QFile::link(outside, path + QStringLiteral("/.hidden-folder-link")));
        QVERIFY(QFile::link(outside + QStringLiteral("/keep"), path + QStringLiteral("/sub/file-link")));
        // QFileInfo::exists follows a link and answers false for this one, so a removal relying on
        // it would leave the link and a folder that is not empty.
        QVERIFY(QFile::link(temp.filePath(QStringLiteral("missing")), path + QStringLiteral("/broken-link")));

        QCOMPARE(tcUtilsApplication::createDirectory(path, true), int(tcStatus::Status_Ok));
        QCOMPARE(treeOf(path), QStringList());
        QCOMPARE(treeOf(outside), outsideBefore);

        // A link given as the tree itself is removed as a link.
        const QString rootLink = temp.filePath(QStringLiteral("root-link"));
        QVERIFY(QFile::link(outside, rootLink));
        QCOMPARE(tcUtilsApplication::removeDirectory(rootLink), 0);
        // isSymLink asks about the link itself, whereas exists would look at its target.
        QVERIFY(!QFileInfo(rootLink).isSymLink());
        QCOMPARE(treeOf(outside), outsideBefore);
    }

    // An empty path must not be taken for the working directory.
    void emptyPathRemovesNothing()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QVERIFY(writeFile(temp.filePath(QStringLiteral("keep"))));
        const QString previous = QDir::currentPath();
        // Should an empty path be taken for the working directory, only this temporary folder
        // would suffer, and the missing "keep" would show it.
        QVERIFY(QDir::setCurrent(temp.path()));
        const int removed = tcUtilsApplication::removeDirectory(QString());
        const int created = tcUtilsApplication::createDirectory(QString(), true);
        // Put back before the checks, since a failed one would leave the process inside a folder
        // that is about to be deleted.
        QVERIFY(QDir::setCurrent(previous));
        // Removing nothing counts as success, but creating a directory with an empty path is an
        // error.
        QCOMPARE(removed, 0);
        QCOMPARE(created, int(tcStatus::Status_WriteError));
        QVERIFY(QFileInfo::exists(temp.filePath(QStringLiteral("keep"))));
    }

    void darkenImage_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<qreal>("pixelRatio");
        // The share of each colour that remains, 1 minus the factor after limiting it to 0 to 1:
        // 0.25 keeps 0.75, 1.5 keeps 0 and -0.5 keeps 1.
        QTest::addColumn<double>("kept");
        QTest::newRow("factor 0 keeps colours") << 0.0 << 1.0 << 1.0;
        QTest::newRow("factor 0.25") << 0.25 << 1.0 << 0.75;
        QTest::newRow("factor 0.5") << 0.5 << 1.0 << 0.5;
        QTest::newRow("factor 1 gives black") << 1.0 << 1.0 << 0.0;
        QTest::newRow("factor above 1 as 1") << 1.5 << 1.0 << 0.0;
        QTest::newRow("factor below 0 as 0") << -0.5 << 1.0 << 1.0;
        QTest::newRow("high pixel ratio covers the image") << 0.5 << 2.0 << 0.5;
    }
    void darkenImage()
    {
        QFETCH(double, factor);
        QFETCH(qreal, pixelRatio);
        QFETCH(double, kept);
        const QImage source = sample(pixelRatio);
        const QImage result = tcUtilsApplication::darkenImage(source, factor);
        QCOMPARE(result.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(result.size(), source.size());
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const QRgb in = source.pixel(x, y);
                // Only the colours shrink and alpha stays. At factor 0.25 the orange
                // (200,100,40,255) becomes (150,75,30,255).
                const QRgb expected = qRgba(qRound(qRed(in) * kept), qRound(qGreen(in) * kept),
                                            qRound(qBlue(in) * kept), qAlpha(in));
                // Read straight from the scan line, to compare the stored premultiplied values
                // without any conversion.
                const QRgb out = reinterpret_cast<const QRgb*>(result.constScanLine(y))[x];
                QVERIFY2(nearPixel(out, expected), qPrintable(QStringLiteral("pixel %1,%2: %3, expected %4")
                        .arg(x).arg(y).arg(pixelText(out), pixelText(expected))));
            }
        }
    }

    void setImageOpacity_data()
    {
        QTest::addColumn<double>("opacity");
        QTest::addColumn<qreal>("pixelRatio");
        QTest::addColumn<double>("kept");
        QTest::newRow("opacity 1 keeps the image") << 1.0 << 1.0 << 1.0;
        QTest::newRow("opacity 0.8") << 0.8 << 1.0 << 0.8;
        QTest::newRow("opacity 0 clears") << 0.0 << 1.0 << 0.0;
        QTest::newRow("opacity above 1 as 1") << 2.0 << 1.0 << 1.0;
        QTest::newRow("opacity below 0 as 0") << -1.0 << 1.0 << 0.0;
        QTest::newRow("high pixel ratio kept") << 0.5 << 2.0 << 0.5;
    }
    void setImageOpacity()
    {
        QFETCH(double, opacity);
        QFETCH(qreal, pixelRatio);
        QFETCH(double, kept);
        // A plain ARGB source shows that the copy is premultiplied.
        const QImage source = sample(pixelRatio).convertToFormat(QImage::Format_ARGB32);
        const QImage result = tcUtilsApplication::setImageOpacity(source, opacity);
        QCOMPARE(result.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(result.size(), source.size());
        QCOMPARE(result.devicePixelRatio(), pixelRatio);
        // Going to plain ARGB and back can round a channel, so the expected values start from this
        // same conversion and not from the first sample.
        const QImage premultiplied = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const QRgb in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y))[x];
                // In premultiplied form opacity scales alpha and colours together: at 0.8 the
                // pixel (0,0,128,128) becomes (0,0,102,102). Scaling alpha alone would leave
                // colours larger than their alpha.
                const QRgb expected = qRgba(qRound(qRed(in) * kept), qRound(qGreen(in) * kept),
                                            qRound(qBlue(in) * kept), qRound(qAlpha(in) * kept));
                const QRgb out = reinterpret_cast<const QRgb*>(result.constScanLine(y))[x];
                QVERIFY2(nearPixel(out, expected), qPrintable(QStringLiteral("pixel %1,%2: %3, expected %4")
                        .arg(x).arg(y).arg(pixelText(out), pixelText(expected))));
            }
        }
    }

    void nullImagesStayNull()
    {
        QVERIFY(tcUtilsApplication::darkenImage(QImage(), 0.5).isNull());
        QVERIFY(tcUtilsApplication::setImageOpacity(QImage(), 0.5).isNull());
    }

    void fuzzyCompare_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("epsilon");
        QTest::addColumn<bool>("equal");
        QTest::newRow("within above") << 1.04 << 1.0 << 0.05 << true;
        QTest::newRow("beyond above") << 1.06 << 1.0 << 0.05 << false;
        QTest::newRow("within below") << 0.96 << 1.0 << 0.05 << true;
        QTest::newRow("beyond below") << 0.94 << 1.0 << 0.05 << false;
        // These numbers are exact in binary, so the difference is exactly 0.5 and shows that the
        // bound itself counts as equal.
        QTest::newRow("on the bound") << 1.5 << 1.0 << 0.5 << true;
        QTest::newRow("equal, no tolerance") << 2.0 << 2.0 << 0.0 << true;
        // A difference of 0 is still larger than -0.1, so even identical numbers are unequal here.
        QTest::newRow("negative tolerance") << 2.0 << 2.0 << -0.1 << false;
        // Each ordered comparison with NaN is false, so it must not come out as equal.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0 << 0.05 << false;
    }
    void fuzzyCompare()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, epsilon);
        QFETCH(bool, equal);
        QCOMPARE(tcUtilsApplication::fuzzyCompare(a, b, epsilon), equal);
    }

    void decodeUtf8_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        // The result is the byte index just after the character, -1 if the index falls inside a
        // sequence, or -2 if it lies outside the text.
        QTest::addColumn<int>("result");
        QTest::addColumn<uint>("codePoint");
        // A marker that shows whether a failed call left the output argument alone.
        const uint untouched = 0xDEADu;
        const QString eAcute = QString(QChar(0xE9));
        QTest::newRow("two bytes") << eAcute << 0 << 2 << 0xE9u;
        QTest::newRow("inside a sequence") << eAcute << 1 << -1 << untouched;
        QTest::newRow("at the end") << eAcute << 2 << -2 << untouched;
        QTest::newRow("far past the end") << eAcute << 100 << -2 << untouched;
        // Adding a sequence length to this index would overflow an int, so the range has to be
        // checked first.
        QTest::newRow("largest index") << eAcute << std::numeric_limits<int>::max() << -2 << untouched;
        QTest::newRow("negative index") << eAcute << -1 << -2 << untouched;
        QTest::newRow("empty text") << QString() << 0 << -2 << untouched;
        QTest::newRow("one byte") << QStringLiteral("A") << 0 << 1 << 0x41u;
        // Indexes count UTF-8 bytes: the second character covers bytes 1 and 2, so the result is
        // 3, the next index and not the length 2.
        QTest::newRow("after a one-byte character") << (QStringLiteral("a") + eAcute) << 1 << 3 << 0xE9u;
        QTest::newRow("three bytes") << QString(QChar(0x20AC)) << 0 << 3 << 0x20ACu;
        // This character takes two QChar units in the QString but four bytes in UTF-8, so the
        // index cannot be a QString position.
        QTest::newRow("four bytes") << QString::fromUcs4(U"\U0001F600") << 0 << 4 << 0x1F600u;
        QTest::newRow("last byte of four") << QString::fromUcs4(U"\U0001F600") << 3 << -1 << untouched;
    }
    void decodeUtf8()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(int, result);
        QFETCH(uint, codePoint);
        // Must be the same marker as in the table, or the rows that expect no change would fail.
        uint decoded = 0xDEADu;
        QCOMPARE(tcUtilsApplication::decodeUtf8(text, index, decoded), result);
        QCOMPARE(decoded, codePoint);
    }
};

QTEST_MAIN(tst_tcUtilsApplication)
#include "tst_tcUtilsApplication.moc"
