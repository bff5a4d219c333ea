/*
 * Checks the small models on their own: the folder history, the bookmarks, the path list, the
 * variant table, the combo box proxy and the drive rules. The history and bookmark tests delete
 * real folders in the middle of a test, because both classes have to cope with places that
 * disappear after they were added. init() therefore puts the folders "A" to "F" back before each
 * test. The remaining tests work on data in memory or on plain path strings.
 */
#include "common/utils/tcUtilsComboBoxDecorator.h"
#include "common/widgets/models/tcModelBookmarkList.h"
#include "common/widgets/models/tcModelFileSystem.h"
#include "common/widgets/models/tcModelFileSystemHistory.h"
#include "common/widgets/models/tcModelStringListDialogFile.h"
#include "common/widgets/models/tcModelTableVariantList.h"
#include "common/widgets/models/tcProxyComboBox.h"
#include "common/widgets/models/tcSystemDrive.h"

#include <QColor>
#include <QDir>
#include <QIcon>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

namespace {

// Gives the proxy a colour the test can change at will. The colour starts out as an invalid
// QColor, which means "no colour".
class tcTestDecorator : public tcUtilsComboBoxDecorator
{
public:
    using tcUtilsComboBoxDecorator::tcUtilsComboBoxDecorator;
    QColor itemColor() const override { return m_color; }
    QColor m_color;
};

} // namespace

// The small models of the file dialog and the combo boxes.
class tst_tcModelLists : public QObject
{
    Q_OBJECT
private slots:
    // There is no cleanup(): mkpath() succeeds for a folder that already exists, so this just
    // restores those an earlier test deleted.
    void init()
    {
        QVERIFY(m_dir.isValid());
        for (const char* name : {"A", "B", "C", "D", "E", "F"})
            QVERIFY(QDir(m_dir.path()).mkpath(name));
    }

    // Five folders are added, and three steps back lead from E to B. Adding F there drops C, D and
    // E, which leaves A, B, F.
    void historyDropsWhatLiesAhead()
    {
        tcModelFileSystemHistory history;
        QVERIFY(history.isFirst());
        QVERIFY(history.isLast());
        for (const char* name : {"A", "B", "C", "D", "E"})
            history.add(path(name));
        // Adding the current folder again is ignored, so the count stays 5.
        history.add(path("E"));
        QCOMPARE(history.paths().size(), 5);
        QCOMPARE(history.back(), path("D"));
        QCOMPARE(history.back(), path("C"));
        QCOMPARE(history.back(), path("B"));
        QVERIFY(!history.isLast());
        history.add(path("F"));
        QCOMPARE(history.paths(), (QStringList{path("A"), path("B"), path("F")}));
        QCOMPARE(history.current(), path("F"));
        QVERIFY(history.isLast());
        // With nothing ahead, forward() stays where it is and returns the current folder.
        QCOMPARE(history.forward(), path("F"));
    }

    void historySkipsDeletedFolders()
    {
        tcModelFileSystemHistory history;
        for (const char* name : {"A", "B", "C"})
            history.add(path(name));
        // The history is now A, B, C, "Computer" with the last as current. With B deleted, back
        // goes to C and then straight to A, and forward skips B in the same way. "Computer" is not
        // a folder on disk, yet it must not be skipped as missing.
        history.add("Computer");
        QVERIFY(QDir(path("B")).removeRecursively());
        QCOMPARE(history.back(), path("C"));
        QCOMPARE(history.back(), path("A"));
        QVERIFY(history.isFirst());
        QCOMPARE(history.forward(), path("C"));
        QCOMPARE(history.forward(), QStringLiteral("Computer"));

        // The current folder itself gone: back lands before it.
        QVERIFY(QDir(path("C")).removeRecursively());
        history.clear();
        history.add(path("A"));
        history.add(path("C"));
        QCOMPARE(history.back(), path("A"));
        history.clear();
        // An empty history has nowhere to go and returns an empty string.
        QCOMPARE(history.back(), QString());
    }

    void bookmarksShowPlacesAndStalePlacesAreDisabled()
    {
        tcModelBookmarkList bookmarks;
        QSignalSpy reset(&bookmarks, &QAbstractItemModel::modelReset);
        // The four kinds of place: a file URL without a path, which stands for "Computer", a
        // folder, the root, and a folder that was never created.
        bookmarks.setUrls({QUrl("file:"), QUrl::fromLocalFile(path("A")), QUrl::fromLocalFile("/"),
                           QUrl::fromLocalFile(path("gone"))});
        // The whole list is replaced in one reset, not in one per place.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(bookmarks.rowCount(), 4);
        const auto row = [&](int r) { return bookmarks.index(r, 0); };
        QCOMPARE(row(0).data(tcModelBookmarkList::PathRole).toString(), QStringLiteral("Computer"));
        QCOMPARE(row(0).data().toString(), tcModelFileSystem::computerName());
        // A bookmark shows the last part of its path. The root has no such part and shows "/"
        // instead.
        QCOMPARE(row(1).data().toString(), QStringLiteral("A"));
        QCOMPARE(row(1).data(tcModelBookmarkList::PathRole).toString(), path("A"));
        QCOMPARE(row(2).data().toString(), QStringLiteral("/"));
        QCOMPARE(row(2).data(tcModelBookmarkList::PathRole).toString(), QStringLiteral("/"));
        QVERIFY(row(1).flags() & Qt::ItemIsSelectable);
        QVERIFY(row(0).flags() & Qt::ItemIsEnabled);
        // A place deleted since: faded folder, no flags.
        QCOMPARE(bookmarks.flags(row(3)), Qt::ItemFlags());
        QVERIFY(!row(3).data(Qt::DecorationRole).value<QIcon>().isNull());
        // Deleting the folder must take the flags away without another setUrls(), so the model has
        // to look at the disk when it is asked.
        QVERIFY(QDir(path("A")).removeRecursively());
        QCOMPARE(bookmarks.flags(row(1)), Qt::ItemFlags());
    }

    void pathListServesIconsAndComputer()
    {
        // Declared before the list that uses it, so it is destroyed after it.
        tcModelFileSystem fileSystem;
        tcModelStringListDialogFile list;
        list.setStringList({path("A"), "/", "Computer"});
        // Until it has a file system model, the list has neither the display name of "Computer"
        // nor any icon to give. Afterwards the path role still returns the stored string, while
        // the display role shows the computer's name.
        QVERIFY(!list.index(2, 0).data().isValid());
        QVERIFY(!list.index(0, 0).data(Qt::DecorationRole).isValid());
        list.setFileSystemModel(&fileSystem);
        QCOMPARE(list.index(0, 0).data(tcModelStringListDialogFile::PathRole).toString(), path("A"));
        QCOMPARE(list.index(0, 0).data().toString(), path("A"));
        QVERIFY(list.index(0, 0).data(Qt::DecorationRole).canConvert<QIcon>());
        QCOMPARE(list.index(2, 0).data(tcModelStringListDialogFile::PathRole).toString(), QStringLiteral("Computer"));
        QCOMPARE(list.index(2, 0).data().toString(), tcModelFileSystem::computerName());
    }

    void variantListRowsAndHeaders()
    {
        tcModelTableVariantList model;
        QSignalSpy changed(&model, &tcModelTableVariantList::signalModelChanged);
        // Clearing an empty model emits nothing. The count then goes to 2 with the two rows and to
        // 3 with the last clear(); setting columns and headers doesn't count.
        model.clear();
        QCOMPARE(changed.count(), 0);
        model.setColumnCount(2);
        model.setHeaderLabels({"Name"});
        model.appendRow({"one", 1});
        model.appendRow({"short"});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model.data(model.index(0, 1)).toInt(), 1);
        // The second row has one value for two columns. The missing cell is invalid, as is any
        // role other than display for a cell that is filled.
        QVERIFY(!model.data(model.index(1, 1)).isValid());
        QVERIFY(!model.data(model.index(0, 1), Qt::EditRole).isValid());
        QCOMPARE(model.row(5), QList<QVariant>());
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        // A column without a label has an empty header. Rows are numbered from 1.
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString());
        QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(changed.count(), 3);
    }

    void comboProxyColoursTheCurrentRow()
    {
        QStandardItemModel source;
        for (const char* text : {"a", "b"})
            source.appendRow(new QStandardItem(QString::fromLatin1(text)));
        source.item(1)->setForeground(QColor(Qt::green));
        tcProxyComboBox proxy;
        proxy.setSourceModel(&source);
        tcTestDecorator decorator;
        decorator.m_color = QColor(255, 132, 0);
        // Without a decorator the proxy passes on what the source has, and row 0 has no
        // foreground.
        QVERIFY(!proxy.index(0, 0).data(Qt::ForegroundRole).isValid());
        proxy.setDecorator(&decorator);
        // Row 0 gets the colour before any call to slotCurrentIndex(), so the current row starts
        // at 0.
        QCOMPARE(proxy.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 132, 0));
        proxy.slotCurrentIndex(1);
        QVERIFY(!proxy.index(0, 0).data(Qt::ForegroundRole).isValid());
        // Row 1 is green in the source, and the decorator's colour wins over it. It is read as a
        // brush, the type the source uses, and QVariant converts a colour to one.
        QCOMPARE(proxy.index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 132, 0));
        // A decorator without a colour leaves the source's own.
        decorator.m_color = QColor();
        // The change of m_color shows without a call to the proxy, so the colour is asked for with
        // each request and must not be cached.
        QCOMPARE(proxy.index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::green));
    }

    // The three answers are separate rules and not opposites of each other: ":/pixmaps" is neither
    // hidden nor navigable. "Directly" means one level below the drive, so "C:/Windows" counts,
    // but "C:/" and "C:/Windows/System" don't. "/home/C:" shows that the letter matters at the
    // start of a path alone.
    void systemDriveRule_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("directly");
        QTest::addColumn<bool>("navigable");
        QTest::newRow("the drive") << "C:/" << true << false << false;
        QTest::newRow("a folder on it") << "C:/Windows" << true << true << false;
        QTest::newRow("deeper") << "C:/Windows/System" << true << false << false;
        QTest::newRow("lower-case letter") << "c:/data" << false << true << false;
        QTest::newRow("another drive") << "D:/data" << false << false << true;
        QTest::newRow("resources") << ":/pixmaps" << false << false << false;
        QTest::newRow("a Linux folder") << "/home/C:" << false << false << true;
    }
    void systemDriveRule()
    {
        QFETCH(QString, path);
        QFETCH(bool, hidden);
        QFETCH(bool, directly);
        QFETCH(bool, navigable);
        QCOMPARE(tcSystemDrive::holds(path), hidden);
        QCOMPARE(tcSystemDrive::holdsDirectly(path), directly);
        QCOMPARE(tcSystemDrive::isNavigable(path), navigable);
    }

private:
    // Absolute path of an entry in the temporary folder, whether it exists or not.
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
};

QTEST_MAIN(tst_tcModelLists)
#include "tst_tcModelLists.moc"
