/*
 * Checks which rows the file dialog proxy lets through, once per data row against real files in a
 * temporary folder and once against a plain item model. The folder test fills a file system model,
 * puts the proxy on top, sets a wildcard and compares the top-level names left.
 */
#include "Tarn-Common/widgets/dialogs/tr4cProxyDialogFile.h"
#include "common/widgets/models/tcModelFileSystem.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

// The application's file proxy: a file shows when the pattern matches
// anywhere in its path, ignoring case; folders always show.
class tst_tr4cProxyDialogFile : public QObject
{
    Q_OBJECT
private:
    static QStringList listed(QSortFilterProxyModel& proxy)
    {
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row)
            names.append(proxy.index(row, 0).data(Qt::EditRole).toString());
        // Sorted here and in filters(), so the comparison does not depend on the model's row
        // order.
        names.sort();
        return names;
    }

private slots:
    void filters_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("names");
        // The .old file is expected because the wildcard need not reach the end of the name;
        // sub.wntf, because it is a folder.
        QTest::newRow("session")
                << "*.tarn40session"
                << QStringList{"B.TARN40SESSION", "a.tarn40session", "backup.tarn40session.old", "sub.wntf"};
        QTest::newRow("firmware")
                << "*.wntf" << QStringList{"fw.WNTF", "sub.wntf"};
    }
    void filters()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, names);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char* name : {"a.tarn40session", "B.TARN40SESSION", "c.txt", "backup.tarn40session.old", "fw.WNTF"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.wntf")));

        tcModelFileSystem model;
        model.setRootPath(dir.path());
        // The names are read without running an event loop, so the rows must exist when this
        // returns.
        model.slotPopulateModel();

        tr4cProxyDialogFile proxy;
        proxy.setSourceModel(&model);
        proxy.setFilterRegExp(QRegExp(pattern, Qt::CaseInsensitive, QRegExp::Wildcard));
        QStringList expected = names;
        expected.sort();
        QCOMPARE(listed(proxy), expected);
    }

    // Another source model is passed through whole.
    void otherSourcesAreNotFiltered()
    {
        QStandardItemModel model;
        // This name does not match the pattern below, so a filtering proxy would give 0 rows
        // instead of 1.
        model.appendRow(new QStandardItem(QStringLiteral("c.txt")));
        tr4cProxyDialogFile proxy;
        proxy.setSourceModel(&model);
        proxy.setFilterRegExp(QRegExp(QStringLiteral("*.tarn40session"), Qt::CaseInsensitive, QRegExp::Wildcard));
        QCOMPARE(proxy.rowCount(), 1);
    }
};

QTEST_MAIN(tst_tr4cProxyDialogFile)
#include "tst_tr4cProxyDialogFile.moc"
