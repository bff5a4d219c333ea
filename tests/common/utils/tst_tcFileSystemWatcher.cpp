/*
 * Checks a file system watcher that counts how often each path was added and passes on changes as
 * its own signals. The tests add paths, alter real files in a temporary folder, and run the event
 * loop until a signal arrives, since changes are reported through that loop. The counting is
 * checked from outside, by asking the platform watcher which paths it holds at the moment.
 */
#include "common/utils/tcFileSystemWatcher.h"
#include "common/utils/tcUtilsApplication.h"

#include "tests/vekTestWait.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace Vek;

namespace {

// Looks up the QFileSystemWatcher among the object's children, so it depends on that watcher being
// parented to the tested one. If there is none, the list is empty.
QStringList watched(const tcFileSystemWatcher& watcher)
{
    const auto* platform = watcher.findChild<QFileSystemWatcher*>();
    return platform ? platform->files() + platform->directories() : QStringList();
}

// Replaces the content of an existing file in place or creates a new one. The file is closed on
// return, which flushes the data.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class tst_tcFileSystemWatcher : public QObject
{
    Q_OBJECT
private slots:
    void pathStaysWatchedWhileCounted()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        tcFileSystemWatcher watcher;
        const QString path = dir.path();

        watcher.addPath(path);
        watcher.addPath(path);
        // Two additions give a single entry. The first removal lowers the count from 2 to 1 and
        // keeps the path; the second brings it to 0 and drops it.
        QCOMPARE(watched(watcher), QStringList{path});
        watcher.removePath(path);
        QCOMPARE(watched(watcher), QStringList{path});
        watcher.removePath(path);
        QCOMPARE(watched(watcher), QStringList());

        // Removals beyond the count and of unknown paths change nothing.
        watcher.removePath(path);
        watcher.removePath(dir.filePath(QStringLiteral("unknown")));
        // One addition is enough to watch again, which shows that the surplus removals did not
        // push the count below zero.
        watcher.addPath(path);
        QCOMPARE(watched(watcher), QStringList{path});
    }

    void changeInWatchedFolderIsSignalled()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        tcFileSystemWatcher watcher;
        QSignalSpy spy(&watcher, &tcFileSystemWatcher::signalDirectoryChanged);
        watcher.addPath(dir.path());

        QVERIFY(writeFile(dir.filePath(QStringLiteral("new.txt")), "x"));
        QVERIFY(spy.wait());
        // The signal carries the watched folder, not the file created in it.
        QCOMPARE(spy.first().first().toString(), dir.path());
    }

    // A reader that runs the event loop before it reads (as the device
    // client does) and a change in a watched folder, reported in the same
    // turn of the loop: the application goes on (it used to block for good
    // in the platform watcher's read, which the alarm turns into a crash).
    void nestedEventLoopLeavesTheWatcherResponsive()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        int pipeEnds[2];
        QCOMPARE(::pipe(pipeEnds), 0);
        QSocketNotifier reader(pipeEnds[0], QSocketNotifier::Read);
        int reads = 0;
        // Each activation takes one byte, so five writes need five activations. The counter is
        // raised after the nested event loop, and thus counts just those activations whose nested
        // loop has returned.
        connect(&reader, &QSocketNotifier::activated, this, [&] {
            char byte = 0;
            QCOMPARE(::read(pipeEnds[0], &byte, 1), ssize_t(1));
            QCoreApplication::processEvents();
            ++reads;
        });
        tcFileSystemWatcher watcher;
        QSignalSpy changes(&watcher, &tcFileSystemWatcher::signalDirectoryChanged);
        watcher.addPath(dir.path());

        ::alarm(20);
        // The event loop does not run inside this loop, so folder changes and pipe data are both
        // waiting when it next turns.
        for (int round = 0; round < 5; ++round) {
            QVERIFY(writeFile(dir.filePath(QString::number(round)), "x"));
            QCOMPARE(::write(pipeEnds[1], "x", 1), ssize_t(1));
        }
        VEK_TRY_COMPARE(reads, 5);
        // At least one signal is required rather than five, because several changes may be
        // reported together.
        VEK_TRY_VERIFY(!changes.isEmpty());
        // Events still flow afterwards.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("later")), "x"));
        // Reading the count after the write is still early enough: the new change can't be
        // signalled until the event loop runs in the next line.
        const int before = changes.size();
        VEK_TRY_VERIFY(changes.size() > before);
        ::alarm(0);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
    }

    void changedFileIsSignalled()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("watched.txt"));
        // The file has to exist before addPath, as QFileSystemWatcher does not accept a missing
        // path.
        QVERIFY(writeFile(path, "one"));
        tcFileSystemWatcher watcher;
        QSignalSpy changed(&watcher, &tcFileSystemWatcher::signalFileChanged);
        QSignalSpy removed(&watcher, &tcFileSystemWatcher::signalFileRemoved);
        watcher.addPath(path);

        QVERIFY(writeFile(path, "two"));
        QVERIFY(changed.wait());
        QCOMPARE(changed.first().first().toString(), path);
        // Overwriting keeps the file itself in place, so it must not be taken for a removal.
        QCOMPARE(removed.count(), 0);
    }

    // The platform watcher drops a removed file, so its count goes too: a
    // later addition must watch the file again, however often it was added.
    void removedFileIsForgotten()
    {
        // The removal is logged under this category, and the expected message below would not
        // appear with it off. The switch applies to the whole process, so it is turned off again
        // at the end.
        tcUtilsApplication::setLogCategories({QStringLiteral("misc")}, true);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("watched.txt"));
        QVERIFY(writeFile(path, "one"));
        tcFileSystemWatcher watcher;
        QSignalSpy removed(&watcher, &tcFileSystemWatcher::signalFileRemoved);
        watcher.addPath(path);
        watcher.addPath(path);

        // Registered ahead of the removal, because the message is logged while removed.wait() runs
        // the event loop.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
                "^tcFileSystemWatcher\\.cpp:\\d+:misc \\[D\\] File removed: \".*watched\\.txt\"$")));
        QVERIFY(QFile::remove(path));
        QVERIFY(removed.wait());
        QCOMPARE(removed.first().first().toString(), path);
        QCOMPARE(watched(watcher), QStringList());

        QVERIFY(writeFile(path, "again"));
        // The count stood at 2 when the file vanished. Had it been kept, this addition would look
        // like a third one and the platform watcher would not be asked to watch the new file.
        watcher.addPath(path);
        QCOMPARE(watched(watcher), QStringList{path});
        tcUtilsApplication::setLogCategories({QStringLiteral("misc")}, false);
    }
};

// Provides a QCoreApplication without a GUI, whose event loop the waits above depend on.
QTEST_GUILESS_MAIN(tst_tcFileSystemWatcher)
#include "tst_tcFileSystemWatcher.moc"
