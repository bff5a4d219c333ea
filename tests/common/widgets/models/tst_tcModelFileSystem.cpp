/*
 * Checks the file system model, its sorting and filtering proxy and the shared tracker against a
 * real temporary folder. Qt Test runs init() before and cleanup() after each test function and
 * data row, so the five known entries are back whatever the last test renamed or removed. Apart
 * from the two tracker tests, the tests build a model of their own and expect setRootPath() to
 * have listed the folder by the time it returns, as no event loop runs in between. The tracker
 * tests use the process-wide instance, whose model the folder watch follows, and leave it at
 * "Computer".
 */
#include "common/utils/tcFileSystemWatcher.h"
#include "common/widgets/managers/tcTrackerFileSystem.h"
#include "common/widgets/models/tcModelFileSystem.h"
#include "common/widgets/models/tcModelFileSystemDirectories.h"
#include "common/widgets/models/tcProxyDialogFile.h"

#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QRegExp>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

namespace {

// Returns false if the file can't be opened or takes fewer bytes than asked. An existing file is
// truncated, and size 0 gives an empty file, since writing nothing returns 0.
bool writeFile(const QString& path, int size)
{
    // The file is flushed and closed as this object goes out of scope, so the size on disk is
    // right once the function has returned.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, 'x')) == size;
}

// The names of column 0 in the proxy's row order.
QStringList names(const QAbstractItemModel& model)
{
    QStringList list;
    // Asks for the display role by row number, so the result shows the order the model presents,
    // not the order on disk.
    for (int row = 0; row < model.rowCount(); ++row)
        list.append(model.index(row, 0).data().toString());
    return list;
}

QStringList watched(tcTrackerFileSystem* tracker)
{
    // Looks past the tracker's own watcher to the Qt watcher among its children, so the tests see
    // what is really registered with the platform. If there is no such child, the list is empty.
    const auto* platform = tracker->watcher()->findChild<QFileSystemWatcher*>();
    return platform ? platform->directories() : QStringList();
}

} // namespace

class tst_tcModelFileSystem : public QObject
{
    Q_OBJECT
private slots:
    // The names and sizes are picked so that a wrong comparison shows. Compared by character code,
    // "Y" would come before "x"; compared as text, the sizes 9, 100 and 1000 would come out as
    // 100, 1000, 9.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Files "b" (9 bytes), "A" (1000), "c" (100) and folders "Y", "x".
        QVERIFY(writeFile(m_dir.filePath("b"), 9));
        QVERIFY(writeFile(m_dir.filePath("A"), 1000));
        QVERIFY(writeFile(m_dir.filePath("c"), 100));
        QVERIFY(QDir(m_dir.path()).mkdir("Y"));
        QVERIFY(QDir(m_dir.path()).mkdir("x"));
    }
    // Empties the folder but puts it back under the same path, because m_dir lives as long as the
    // test object and the next init() writes into it again.
    void cleanup()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    // Folders before files in both directions; names without case, sizes
    // by their numbers, dates in time order.
    void sortKeepsFoldersBeforeFiles_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        // The name rows list all five entries. The size and date rows list the files alone, as the
        // folders' sizes and dates are not set up by the test.
        QTest::newRow("name ascending") << 0 << int(Qt::AscendingOrder) << QStringList{"x", "Y", "A", "b", "c"};
        QTest::newRow("name descending") << 0 << int(Qt::DescendingOrder) << QStringList{"Y", "x", "c", "b", "A"};
        QTest::newRow("size ascending") << 1 << int(Qt::AscendingOrder) << QStringList{"b", "c", "A"};
        QTest::newRow("size descending") << 1 << int(Qt::DescendingOrder) << QStringList{"A", "c", "b"};
        // Oldest first: c is 300 seconds old, b 200 and A 100. This differs from both the name
        // order and the size order, so sorting by the wrong column can't pass.
        QTest::newRow("date ascending") << 3 << int(Qt::AscendingOrder) << QStringList{"c", "b", "A"};
        QTest::newRow("date descending") << 3 << int(Qt::DescendingOrder) << QStringList{"A", "b", "c"};
    }
    void sortKeepsFoldersBeforeFiles()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        // Distinct dates: c oldest, A newest.
        const QDateTime now = QDateTime::currentDateTime();
        for (auto [name, age] : {std::pair<const char*, int>{"c", 300}, {"b", 200}, {"A", 100}}) {
            // setFileTime() needs an open file. ReadWrite leaves the content alone, where
            // WriteOnly would truncate the file and spoil the sizes. The dates are set before the
            // model lists the folder, so it reads the final ones.
            QFile file(m_dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(now.addSecs(-age), QFileDevice::FileModificationTime));
        }
        tcModelFileSystem model;
        tcProxyDialogFile proxy;
        proxy.setSourceModel(&model);
        model.setRootPath(m_dir.path());
        proxy.sort(column, Qt::SortOrder(order));
        const QStringList listed = names(proxy);
        QCOMPARE(listed.size(), 5);
        // Folders are always first; their own order only matters by name.
        QCOMPARE(QSet<QString>(listed.begin(), listed.begin() + 2), (QSet<QString>{"x", "Y"}));
        // For the other columns the two folders are cut off the front, which leaves the three
        // files to compare with the expected list.
        if (column == 0)
            QCOMPARE(listed, expected);
        else
            QCOMPARE(listed.mid(2), expected);
    }

    void cellsShowKindSizeAndAlignment_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        // The text is in units of 1024 bytes: 1536 / 1024 gives "1.5 KB", while 1024 gives "1 KB"
        // and not "1.0 KB". Below 1024 the plain byte count is shown.
        QTest::newRow("512 bytes") << 512 << "512 B";
        QTest::newRow("1024 bytes, no decimals") << 1024 << "1 KB";
        QTest::newRow("1536 bytes") << 1536 << "1.5 KB";
        QTest::newRow("empty file") << 0 << "0 B";
    }
    void cellsShowKindSizeAndAlignment()
    {
        QFETCH(int, size);
        QFETCH(QString, text);
        QVERIFY(writeFile(m_dir.filePath("sized"), size));
        tcModelFileSystem model;
        model.setRootPath(m_dir.path());
        const QModelIndex file = model.indexOf(m_dir.filePath("sized"));
        QVERIFY(file.isValid());
        // Column 1 is the size. Its display role is the rounded text, while its edit role keeps
        // the exact byte count as a number.
        const QModelIndex sizeCell = file.sibling(file.row(), 1);
        QCOMPARE(sizeCell.data().toString(), text);
        QCOMPARE(sizeCell.data(Qt::EditRole).toLongLong(), qint64(size));
        QCOMPARE(sizeCell.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(file.data(tcModelFileSystem::KindRole).toInt(), int(tcModelFileSystem::KindFile));

        const QModelIndex folder = model.indexOf(m_dir.filePath("x"));
        // A folder has an empty size cell, not "0 B", which is what an empty file shows.
        QCOMPARE(folder.sibling(folder.row(), 1).data().toString(), QString());
        QCOMPARE(folder.data(tcModelFileSystem::KindRole).toInt(), int(tcModelFileSystem::KindDirectory));
        // One row past the end and one column past the date (3) must give invalid results instead
        // of reading out of range.
        QVERIFY(!model.index(model.rowCount(), 0).isValid());
        QVERIFY(!model.data(model.index(0, 4)).isValid());
    }

    void computerListsReadableDrives()
    {
        tcModelFileSystem model;
        // Connected before the root is set, so the one signal counted is that of the fallback. It
        // carries the root really taken, "Computer", and not the missing path that was asked for.
        QSignalSpy rootChanged(&model, &tcModelFileSystem::signalRootPathChanged);
        model.setRootPath(m_dir.filePath("missing"));
        QCOMPARE(model.rootPath(), QStringLiteral("Computer"));
        QCOMPARE(rootChanged.count(), 1);
        QCOMPARE(rootChanged.at(0).at(0).toString(), QStringLiteral("Computer"));
        // Expects a system with a single root, "/", as on Linux.
        QCOMPARE(names(model), QStringList{"/"});
        QCOMPARE(model.index(0, 0).data(tcModelFileSystem::KindRole).toInt(), int(tcModelFileSystem::KindDrive));
        QVERIFY(model.isRoot(model.index(0, 0)));
    }

    // The failure count runs through the whole test: 1 after the name with a slash, 2 after the
    // empty name, 3 after the drive. A step put in between shifts the later numbers.
    void renameRules()
    {
        tcModelFileSystem model;
        model.setRootPath(m_dir.path());
        QSignalSpy renamed(&model, &tcModelFileSystem::signalFileRenamed);
        QSignalSpy failed(&model, &tcModelFileSystem::signalFileRenameFailed);
        const QModelIndex folder = model.indexOf(m_dir.filePath("x"));

        // Renaming to the same name is refused without a signal, as nothing was changed and
        // nothing went wrong.
        QVERIFY(!model.setData(folder, "x"));
        QCOMPARE(renamed.count() + failed.count(), 0);

        QVERIFY(!model.setData(folder, "a/b"));
        QCOMPARE(failed.count(), 1);
        // Both signals carry the folder, the old name and the new name, in that order.
        QCOMPARE(failed.at(0), (QList<QVariant>{m_dir.path(), "x", "a/b"}));
        QVERIFY(!model.setData(folder, ""));
        QCOMPARE(failed.count(), 2);

        QVERIFY(model.setData(folder, "renamed"));
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(renamed.at(0), (QList<QVariant>{m_dir.path(), "x", "renamed"}));
        QVERIFY(QFileInfo(m_dir.filePath("renamed")).isDir());
        QVERIFY(!QFileInfo::exists(m_dir.filePath("x")));

        // At "Computer" the rows are drives, and renaming one is refused with the failure signal.
        model.setRootPath("Computer");
        QVERIFY(!model.setData(model.index(0, 0), "other"));
        QCOMPARE(failed.count(), 3);
    }

    void mkdirAndRemove()
    {
        tcModelFileSystem model;
        model.setRootPath(m_dir.path());
        // The new folder has to be in the model by the time mkdir() returns, since its index is
        // used at once. A name that is already taken gives an invalid index.
        const QModelIndex created = model.mkdir("fresh");
        QVERIFY(created.isValid());
        QCOMPARE(created.row(), 0);
        QCOMPARE(model.filePath(created), m_dir.filePath("fresh"));
        QVERIFY(!model.mkdir("fresh").isValid());
        // The folder gets a file and a subfolder so that removing it has to be recursive; a plain
        // rmdir works on empty folders alone.
        QVERIFY(writeFile(m_dir.filePath("fresh/inner.txt"), 3));
        QVERIFY(QDir(m_dir.filePath("fresh")).mkdir("deeper"));

        QVERIFY(model.remove(model.indexOf(m_dir.filePath("fresh"))));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("fresh")));
        QVERIFY(model.remove(model.indexOf(m_dir.filePath("b"))));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("b")));
        QVERIFY(!model.remove(model.index(model.rowCount(), 0)));
    }

    // Removing a link to a folder removes the link, not what it points to.
    void removeLinkKeepsTarget()
    {
        // The target lies in a temporary folder of its own, so it can't vanish together with the
        // contents of m_dir.
        QTemporaryDir outside;
        QVERIFY(writeFile(outside.filePath("keep.txt"), 4));
        QVERIFY(QFile::link(outside.path(), m_dir.filePath("link")));
        tcModelFileSystem model;
        model.setRootPath(m_dir.path());
        QVERIFY(model.remove(model.indexOf(m_dir.filePath("link"))));
        // isSymLink() looks at the link itself. exists() follows it, and would also be false for a
        // link left behind with its target gone.
        QVERIFY(!QFileInfo(m_dir.filePath("link")).isSymLink());
        QVERIFY(QFileInfo::exists(outside.filePath("keep.txt")));
    }

    // "Computer" is not a path on disk. Joined with a name it would be a relative path and end up
    // in the current directory, which is why that place is checked too.
    void mkdirRefusedAtComputer()
    {
        tcModelFileSystem model;
        model.setRootPath("Computer");
        QVERIFY(!model.mkdir("Computer-folder").isValid());
        QVERIFY(!QFileInfo::exists(QDir::current().filePath("Computer-folder")));
    }

    // Notices of a burst come in within 30 ms; one population follows
    // about 100 ms after the first, and none while suspended.
    void changeNoticesAreCoalesced()
    {
        // Uses the tracker's model, as that is the one the watch follows. The spy comes after
        // setRootPath(), so the first listing is not counted.
        tcTrackerFileSystem* tracker = tcTrackerFileSystem::instance();
        tcModelFileSystem* model = tracker->model();
        model->setRootPath(m_dir.path());
        QSignalSpy populated(model, &tcModelFileSystem::signalPopulated);

        QElapsedTimer elapsed;
        elapsed.start();
        // Written before the event loop runs again, so their notices come
        // in one burst however slow the machine is.
        for (const char* name : {"n1", "n2", "n3"})
            QVERIFY(writeFile(m_dir.filePath(name), 1));
        QVERIFY(populated.wait(2000));
        // The limit is 90 and not 100, which leaves some room for timer precision. A population
        // for the first notice alone would come well before it.
        QVERIFY2(elapsed.elapsed() >= 90, qPrintable(QString::number(elapsed.elapsed())));
        // A further 400 ms of silence shows that the three files led to one population and not to
        // several.
        QVERIFY(!populated.wait(400));
        QCOMPARE(populated.count(), 1);
        QVERIFY(model->indexOf(m_dir.filePath("n3")).isValid());

        populated.clear();
        model->setSuspended(true);
        QVERIFY(writeFile(m_dir.filePath("n4"), 1));
        QVERIFY(writeFile(m_dir.filePath("n5"), 1));
        // While suspended, the model neither populates nor knows the new files. Resuming makes up
        // for the missed notices with a single population.
        QVERIFY(!populated.wait(400));
        QVERIFY(!model->indexOf(m_dir.filePath("n5")).isValid());
        model->setSuspended(false);
        QVERIFY(populated.wait(2000));
        QVERIFY(!populated.wait(400));
        QCOMPARE(populated.count(), 1);
        QVERIFY(model->indexOf(m_dir.filePath("n5")).isValid());
        // The instance outlives this test, so its model is moved off the folder that cleanup() is
        // about to delete.
        model->setRootPath("Computer");
    }

    // The watch follows the model's folder; "Computer" is not watched.
    void trackerWatchesTheShownFolder()
    {
        tcTrackerFileSystem* tracker = tcTrackerFileSystem::instance();
        QCOMPARE(tracker, tcTrackerFileSystem::instance());
        // The cast gives both sides the same pointer type, which QCOMPARE requires.
        QCOMPARE(tracker->completer()->model(), static_cast<QAbstractItemModel*>(tracker->directoriesModel()));
        QCOMPARE(tracker->completer()->caseSensitivity(), Qt::CaseInsensitive);
        tcModelFileSystem* model = tracker->model();
        model->setRootPath(m_dir.filePath("x"));
        // Comparing the whole list also shows that the folder watched before was dropped when the
        // root moved.
        QCOMPARE(watched(tracker), QStringList{m_dir.filePath("x")});
        model->setRootPath(m_dir.filePath("Y"));
        QCOMPARE(watched(tracker), QStringList{m_dir.filePath("Y")});
        model->setRootPath("Computer");
        QCOMPARE(watched(tracker), QStringList());
    }

    void proxyFiltersFilesAnywhereInThePath()
    {
        QVERIFY(QDir(m_dir.path()).mkdir("x.wntf"));
        QVERIFY(writeFile(m_dir.filePath("x.wntf/notes.txt"), 1));
        QVERIFY(writeFile(m_dir.filePath("x.wntf/real.WNTF"), 1));
        tcModelFileSystem model;
        tcProxyDialogFile proxy;
        proxy.setSourceModel(&model);
        model.setRootPath(m_dir.path());
        proxy.sort(0);
        // Without a filter all entries pass, and "x.wntf" sorts between "x" and "Y" because case
        // is ignored.
        QCOMPARE(names(proxy), (QStringList{"x", "x.wntf", "Y", "A", "b", "c"}));
        proxy.setFilterRegExp(QRegExp("*.wntf", Qt::CaseInsensitive, QRegExp::Wildcard));
        // The filter takes out files but no folders: "x" and "Y" don't match "*.wntf" and stay, so
        // the user can still walk into them.
        QCOMPARE(names(proxy), (QStringList{"x", "x.wntf", "Y"}));
        // Inside a folder whose name matches, every file matches.
        model.setRootPath(m_dir.filePath("x.wntf"));
        QCOMPARE(names(proxy), (QStringList{"notes.txt", "real.WNTF"}));

        // Files can't be edited in place, whereas the folder "x", which is first again after going
        // back, can. An invalid index still reports that it has no children.
        const QModelIndex file = proxy.index(0, 0);
        QVERIFY(!(proxy.flags(file) & Qt::ItemIsEditable));
        QVERIFY(proxy.flags(file) & Qt::ItemNeverHasChildren);
        model.setRootPath(m_dir.path());
        QVERIFY(proxy.flags(proxy.index(0, 0)) & Qt::ItemIsEditable);
        QCOMPARE(proxy.flags(QModelIndex()), Qt::ItemFlags(Qt::ItemNeverHasChildren));
    }

    void headerAndFlags()
    {
        // No root is set here, so the headers and flags have to work on a model that has not
        // listed a folder yet.
        tcModelFileSystem model;
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Date Modified"));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags());
        QCOMPARE(model.computerData(Qt::DisplayRole).toString(), tcModelFileSystem::computerName());
        QVERIFY(!model.indexOf(QString()).isValid());
    }

private:
    // Created once for the test object and shared by its tests; init() and cleanup() manage the
    // contents.
    QTemporaryDir m_dir;
};

QTEST_MAIN(tst_tcModelFileSystem)
#include "tst_tcModelFileSystem.moc"
