#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"

#include "tests/Tarn-Common/support/tr4cTestFirmwareFile.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"
#include "tests/vekTestNodes.h"

#include <QTimer>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using namespace Vek;

Q_DECLARE_METATYPE(Vek::tr4cTestFirmwareFile)

namespace {

// Every value of the firmware item, for bit-for-bit comparisons.
QMap<QString, QVariant> firmwareValues()
{
    tr4cLockerBackend locker;
    const tcData* item = tr4cLockerBackend::model()->firmware();
    QMap<QString, QVariant> values;
    for (const QString& key : item->keys())
        values.insert(key, item->value(key));
    return values;
}

tr4cDataBackendFirmware firmwareItem()
{
    tr4cLockerBackend locker;
    return *tr4cLockerBackend::model()->firmware();
}

// Sizes and offsets as the file generator lays them out.
QVector<int> offsetsOf(const tr4cTestFirmwareFile& rFile)
{
    QVector<int> offsets;
    for (int i = 0; i < 10; ++i)
        offsets.append(rFile.blockOffset(i));
    return offsets;
}

QVector<int> sizesOf(const tr4cTestFirmwareFile& rFile)
{
    QVector<int> sizes;
    for (const auto& block : rFile.blocks)
        sizes.append(int(block.size));
    return sizes;
}

} // namespace

class tst_tr4cManagerFirmware : public QObject
{
    Q_OBJECT

    std::unique_ptr<tr4cModelBackend> m_backend;
    std::unique_ptr<tr4cManagerFirmware> m_manager;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<tr4cTestRegistration> m_registration;

    QString write(const tr4cTestFirmwareFile& rFile, const QString& rName = QStringLiteral("file.wntf"))
    {
        const QString path = m_folder->filePath(rName);
        if (!rFile.write(path))
            return QString();
        return path;
    }

private slots:
    void init()
    {
        m_backend.reset(new tr4cModelBackend);
        m_registration.reset(new tr4cTestRegistration);
        m_registration->setModel<tr4cTrackerBackend>(m_backend.get());
        m_manager.reset(new tr4cManagerFirmware(nullptr));
        m_folder.reset(new QTemporaryDir);
        QVERIFY(m_folder->isValid());
    }
    void cleanup()
    {
        m_registration.reset();
        m_manager.reset();
        m_backend.reset();
        m_folder.reset();
    }

    void loadsTheExampleIntoTheItem()
    {
        const tr4cTestFirmwareFile file = tr4cTestFirmwareFile::example();
        const QString path = write(file);
        QSignalSpy firmwareSignal(m_backend.get(), &tr4cModelBackend::signalNotifyFirmware);

        QVERIFY(m_manager->loadFile(path));

        QCOMPARE(firmwareSignal.count(), 1);
        const tr4cDataBackendFirmware item = firmwareItem();
        QCOMPARE(item.firmware().size(), 160 + 0x300000);
        QCOMPARE(item.firmware(), file.bytes());
        QCOMPARE(item.blockOffset(), (QVector<int>{160, 160 + 0x100200, 160 + 0x2E0000, 160 + 0x300000, 160 + 0x300000,
                                                   160 + 0x300000, 160 + 0x300000, 160 + 0x300000, 160 + 0x300000,
                                                   160 + 0x300000}));
        QCOMPARE(item.blockSize(), (QVector<int>{0x100200, 0x1DFE00, 0x20000, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(item.writeAddress(), (QVector<int>{0x01000000, 0x02000000, 0x03000000, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(item.relocationAddress(), (QVector<int>{0x00400000, 0, -1, -1, -1, -1, -1, -1, -1, -1}));
        QCOMPARE(item.dateTime(), QDateTime(QDate(2024, 5, 17), QTime(13, 45, 30, 0), Qt::LocalTime));
        QCOMPARE(item.dateTime().timeSpec(), Qt::LocalTime);
        QCOMPARE(item.versionArm(), 0x0102000Au);
        QCOMPARE(item.versionFpga(), 0x00020003u);
        QCOMPARE(item.versionNios(), 3u);
        QCOMPARE(item.versionHardware(), 0xFFu);
        // The file selector and the port discovery own these.
        QCOMPARE(item.path(), QString());
        QCOMPARE(item.tcpPort(), -1);
    }

    // Files that pass, with the offsets and date they leave.
    void acceptsEdgeFiles_data()
    {
        QTest::addColumn<tr4cTestFirmwareFile>("file");
        QTest::addColumn<bool>("dateValid");

        QTest::newRow("160 bytes, every size 0") << tr4cTestFirmwareFile() << true;

        tr4cTestFirmwareFile wide;
        wide.headerSize = 200;
        wide.blocks[0] = {512, 0x1000, 0x2000};
        QTest::newRow("header 200, 512-byte block, 712 bytes") << wide << true;

        tr4cTestFirmwareFile smallest;
        smallest.blocks[3] = {0x100, 0x10, 0xFFFFFFFFu};
        QTest::newRow("size 0x100 in block 3") << smallest << true;

        tr4cTestFirmwareFile impossible;
        impossible.month = 13;
        impossible.day = 40;
        QTest::newRow("impossible date") << impossible << false;

        tr4cTestFirmwareFile longer = tr4cTestFirmwareFile();
        longer.blocks[9] = {0x200, 0xFFFFFF00u, 0xFFFFFFFEu};
        longer.appendZeros = 100;
        QTest::newRow("bytes after the last block, top addresses") << longer << true;
    }
    void acceptsEdgeFiles()
    {
        QFETCH(tr4cTestFirmwareFile, file);
        QFETCH(bool, dateValid);
        QSignalSpy firmwareSignal(m_backend.get(), &tr4cModelBackend::signalNotifyFirmware);

        QVERIFY(m_manager->loadFile(write(file)));

        QCOMPARE(firmwareSignal.count(), 1);
        const tr4cDataBackendFirmware item = firmwareItem();
        QCOMPARE(item.firmware(), file.bytes());
        QCOMPARE(item.blockOffset(), offsetsOf(file));
        QCOMPARE(item.blockSize(), sizesOf(file));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(quint32(item.writeAddress().at(i)), file.blocks[i].writeAddress);
            QCOMPARE(quint32(item.relocationAddress().at(i)), file.blocks[i].relocationAddress);
        }
        QCOMPARE(item.dateTime().isValid(), dateValid);
    }

    // Every refusal leaves the item of the last good load bit for bit and
    // raises no signal.
    void refusesInvalidFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("159 bytes") << tr4cTestFirmwareFile().bytes().left(159);

        tr4cTestFirmwareFile magic;
        magic.magic = "WNTF";
        QTest::newRow("bad magic") << magic.bytes();

        tr4cTestFirmwareFile version;
        version.formatVersion = 2;
        QTest::newRow("format version 2") << version.bytes();

        tr4cTestFirmwareFile header;
        header.headerSize = 159;
        QTest::newRow("header size 159") << header.bytes();

        tr4cTestFirmwareFile huge;
        huge.headerSize = 0x80000000u;
        QTest::newRow("header size past the file") << huge.bytes();

        tr4cTestFirmwareFile odd;
        odd.blocks[0] = {0x180, 0, 0};
        odd.blocks[1] = {0x100, 0, 0};
        QTest::newRow("block size 0x180") << odd.bytes();

        tr4cTestFirmwareFile late;
        late.blocks[0] = {0x100, 0, 0};
        late.blocks[9] = {0x101, 0, 0};
        QTest::newRow("odd size in the last entry") << late.bytes();

        tr4cTestFirmwareFile truncated = tr4cTestFirmwareFile::example();
        truncated.truncateBy = 1;
        QTest::newRow("example short by one byte") << truncated.bytes();

        tr4cTestFirmwareFile wide;
        wide.headerSize = 200;
        wide.blocks[0] = {512, 0, 0};
        wide.truncateBy = 1;
        QTest::newRow("header 200, 512-byte block, 711 bytes") << wide.bytes();

        // Sizes that only add up past 32 bits; the file is far shorter.
        tr4cTestFirmwareFile wrapping;
        for (auto& block : wrapping.blocks)
            block.size = 0x20000000u;
        QByteArray wrapped = wrapping.header();
        QTest::newRow("sizes summing past 4 GiB") << wrapped;
    }
    void refusesInvalidFiles()
    {
        QFETCH(QByteArray, bytes);
        tr4cTestFirmwareFile good;
        good.blocks[2] = {0x300, 0x4000, 0x5000};
        QVERIFY(m_manager->loadFile(write(good, QStringLiteral("good.wntf"))));
        const QMap<QString, QVariant> before = firmwareValues();
        QSignalSpy firmwareSignal(m_backend.get(), &tr4cModelBackend::signalNotifyFirmware);

        const QString path = m_folder->filePath(QStringLiteral("bad.wntf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();

        QVERIFY(!m_manager->loadFile(path));
        QCOMPARE(firmwareSignal.count(), 0);
        QCOMPARE(firmwareValues(), before);
    }

    void refusesWhatCannotBeOpened()
    {
        QSignalSpy firmwareSignal(m_backend.get(), &tr4cModelBackend::signalNotifyFirmware);
        const QMap<QString, QVariant> before = firmwareValues();
        QVERIFY(!m_manager->loadFile(m_folder->filePath(QStringLiteral("missing.wntf"))));
        QVERIFY(!m_manager->loadFile(m_folder->path()));
        QCOMPARE(firmwareSignal.count(), 0);
        QCOMPARE(firmwareValues(), before);
    }

    // Told from the file's kind and size before it is read: a pipe would
    // hold the caller until someone writes into it, and a huge (here
    // sparse) file would be read whole. Beyond the bound even a file with a
    // sound header is refused; at the bound it is taken. The file loaded
    // before stays, and the error says why for the box.
    void refusesFromKindAndSize_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("error");
        QTest::newRow("largest size taken") << "file" << tr4cManagerFirmware::MaxFileSize << int(tcFileError::Kind_None);
        QTest::newRow("one byte more") << "file" << tr4cManagerFirmware::MaxFileSize + 1
                                       << int(tcFileError::Kind_TooLarge);
        QTest::newRow("sparse file of 1.9 GB") << "file" << qint64(1900) * 1000 * 1000
                                               << int(tcFileError::Kind_TooLarge);
        QTest::newRow("named pipe") << "pipe" << qint64(0) << int(tcFileError::Kind_NotRegularFile);
        QTest::newRow("link to a named pipe") << "link to a pipe" << qint64(0) << int(tcFileError::Kind_NotRegularFile);
        QTest::newRow("folder") << "folder" << qint64(0) << int(tcFileError::Kind_NotRegularFile);
        QTest::newRow("link to nothing") << "link to nothing" << qint64(0) << int(tcFileError::Kind_LinkBroken);
        QTest::newRow("links in a loop") << "links in a loop" << qint64(0) << int(tcFileError::Kind_LinkBroken);
        QTest::newRow("header of no firmware file") << "file" << qint64(159) << int(tcFileError::Kind_WrongKind);
    }
    void refusesFromKindAndSize()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, size);
        QFETCH(int, error);
        const bool taken = error == tcFileError::Kind_None;
        QVERIFY(m_manager->loadFile(write(tr4cTestFirmwareFile::example(), QStringLiteral("before.wntf"))));
        const QMap<QString, QVariant> before = firmwareValues();
        QSignalSpy firmwareSignal(m_backend.get(), &tr4cModelBackend::signalNotifyFirmware);
        const QString path = m_folder->filePath(QStringLiteral("kind.wntf"));
        if (kind == QLatin1String("file")) {
            // A sound header with blocks of nothing; the rest is a hole.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(tr4cTestFirmwareFile().bytes()) > 0);
            QVERIFY(file.resize(size));
        } else {
            QVERIFY(vekPutNode(kind, path, m_folder->filePath(QStringLiteral("pipe")),
                               m_folder->filePath(QStringLiteral("file")), tr4cTestFirmwareFile().bytes()));
        }

        VekPipeRelease release(path, 500);
        QCOMPARE(m_manager->loadFile(path), taken);
        QCOMPARE(release.released(), 0);
        QCOMPARE(int(m_manager->lastError().kind()), error);
        if (error == tcFileError::Kind_TooLarge)
            QCOMPARE(m_manager->lastError().limit(), tr4cManagerFirmware::MaxFileSize);
        // Taken: the file before let go first, then the new one.
        QCOMPARE(firmwareSignal.count(), taken ? 2 : 0);
        if (!taken)
            QCOMPARE(firmwareValues(), before);
    }

    // Two files are never held at once: the one loaded before leaves the
    // model before the next is read (what reads the next sees it gone);
    // a file refused from its header keeps it.
    void previousFileLetGoBeforeTheNext()
    {
        const tr4cTestFirmwareFile example = tr4cTestFirmwareFile::example();
        const QString first = write(example, QStringLiteral("first.wntf"));
        const QString second = write(tr4cTestFirmwareFile(), QStringLiteral("second.wntf"));
        QVERIFY(m_manager->loadFile(first));
        QList<int> seen;
        connect(m_backend.get(), &tr4cModelBackend::signalNotifyFirmware, this,
                [&seen] { seen.append(firmwareItem().firmware().size()); });
        QFile broken(m_folder->filePath(QStringLiteral("broken.wntf")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        QVERIFY(broken.write(example.bytes().left(159)) == 159);
        broken.close();
        QVERIFY(!m_manager->loadFile(broken.fileName()));
        QCOMPARE(seen, QList<int>());
        QCOMPARE(firmwareItem().firmware(), example.bytes());
        QVERIFY(m_manager->loadFile(second));
        QCOMPARE(seen, (QList<int>{0, tr4cTestFirmwareFile().bytes().size()}));
    }

    // The caller's event loop goes on while a file is read (the window
    // keeps painting); input waits, and the verdict is the same.
    void readsWhileEventsRun()
    {
        const QString path = write(tr4cTestFirmwareFile::example(), QStringLiteral("example.wntf"));
        int turns = 0;
        QTimer turn;
        connect(&turn, &QTimer::timeout, this, [&turns] { ++turns; });
        turn.start(0);
        QVERIFY(m_manager->loadFile(path));
        turn.stop();
        QVERIFY(turns > 0);
        QCOMPARE(firmwareItem().blockSize().value(1), 0x1DFE00);
    }

    // Without a model the checks still give their verdict.
    void checksWithoutModel()
    {
        tr4cTrackerBackend::instance()->setModel(nullptr);
        QVERIFY(m_manager->parseFile(tr4cTestFirmwareFile().bytes()));
        QVERIFY(!m_manager->parseFile(tr4cTestFirmwareFile().bytes().left(159)));
    }
};

QTEST_GUILESS_MAIN(tst_tr4cManagerFirmware)
#include "tst_tr4cManagerFirmware.moc"
