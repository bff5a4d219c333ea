// Reads of a user-named file take a regular file only, within its bound,
// and never wait on a pipe. The nodes are made in a scratch folder: pipes,
// links, folders and sparse files, never a device.

#include "common/utils/tcFileError.h"
#include "common/utils/tcUtilsSafeRead.h"
#include "tests/vekTestNodes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

class tst_tcUtilsSafeRead : public QObject
{
    Q_OBJECT
private slots:
    // Each node as the name read: what is read, or the kind of refusal.
    void readAllAgainstNodes_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<int>("kind");
        const int none = tcFileError::Kind_None;
        QTest::newRow("link to a file") << "link to a file" << qint64(100) << none;
        QTest::newRow("file of the bound") << "link to a file" << qint64(Content.size()) << none;
        QTest::newRow("file one byte beyond") << "link to a file" << qint64(Content.size() - 1)
                                              << int(tcFileError::Kind_TooLarge);
        QTest::newRow("nothing there") << "nothing" << qint64(100) << int(tcFileError::Kind_NotFound);
        QTest::newRow("named pipe") << "pipe" << qint64(100) << int(tcFileError::Kind_NotRegularFile);
        QTest::newRow("link to a pipe") << "link to a pipe" << qint64(100) << int(tcFileError::Kind_NotRegularFile);
        QTest::newRow("folder") << "folder" << qint64(100) << int(tcFileError::Kind_NotRegularFile);
        QTest::newRow("link to nothing") << "link to nothing" << qint64(100) << int(tcFileError::Kind_LinkBroken);
        QTest::newRow("links in a loop") << "links in a loop" << qint64(100) << int(tcFileError::Kind_LinkBroken);
        QTest::newRow("huge sparse file") << "sparse file" << (qint64(64) << 20) << int(tcFileError::Kind_TooLarge);
    }
    void readAllAgainstNodes()
    {
        QFETCH(QString, node);
        QFETCH(qint64, bound);
        QFETCH(int, kind);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString path = scratch.filePath(QStringLiteral("target"));
        if (node != QLatin1String("nothing"))
            QVERIFY(vekPutNode(node, path, scratch.filePath(QStringLiteral("pipe")),
                               scratch.filePath(QStringLiteral("file")), Content));

        QByteArray bytes("untouched");
        tcFileError error;
        // Refused from what the name is, never waiting for a writer.
        VekPipeRelease release(path, 500);
        const bool read = tcUtilsSafeRead::readAll(path, bound, &bytes, &error);
        QCOMPARE(release.released(), 0);
        QCOMPARE(int(error.kind()), kind);
        QCOMPARE(read, kind == tcFileError::Kind_None);
        QCOMPARE(bytes, read ? Content : QByteArray("untouched"));
        if (!read)
            QCOMPARE(error.path(), path);
        if (kind == tcFileError::Kind_TooLarge)
            QCOMPARE(error.limit(), bound);
    }

private:
    const QByteArray Content = QByteArrayLiteral("the bytes of a regular file\n");
};

QTEST_GUILESS_MAIN(tst_tcUtilsSafeRead)
#include "tst_tcUtilsSafeRead.moc"
