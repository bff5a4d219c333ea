/*
 * Feeds the picture reader with pictures, damaged data and odd file nodes, and checks the image,
 * its size and the error it leaves. Most cases are table rows that pair an input with the expected
 * result, where a refusal means a null image together with an error text. Cancelling is tested
 * with a flag shared at file scope, raised before the read or by a hook during the decode. The
 * plug-in test has to stay first, since the libraries it looks for remain loaded once another test
 * has encoded a picture.
 */
#include "Tarn-Common/utils/tr4cPictureReader.h"
#include "tests/vekTestNodes.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using namespace Vek;

namespace {

// The result of save() is not checked: a format Qt cannot write would give an empty or useless
// array, and the rows built on it would fail.
QByteArray encoded(const QSize& rSize, const char* pFormat)
{
    QImage image(rSize, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, pFormat);
    return bytes;
}

// At file scope because the decode hook is a plain function without arguments, and so that the
// flag outlives any reader holding its address.
std::atomic<bool> s_calledOff{false};

void callOff()
{
    s_calledOff.store(true);
}

} // namespace

// The bounds a picture from outside must pass before it is decoded.
class tst_tr4cPictureReader : public QObject
{
    Q_OBJECT

private slots:
    // A device's JPEG and PNG are decoded by their own decoders: asked to
    // guess the format, Qt loads every installed image plug-in. First, as
    // the other cases' data are written through Qt's plug-ins.
    void onlyTheFormatsDecoderIsLoaded()
    {
        const QByteArray jpeg = QByteArray::fromBase64(
            "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMUFRUV"
            "DA8XGBYUGBIUFRT/2wBDAQMEBAUEBQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQU"
            "FBT/wAARCAAIAAgDAREAAhEBAxEB/8QAFAABAAAAAAAAAAAAAAAAAAAABv/EABQQAQAAAAAAAAAAAAAAAAAAAAD/xAAUAQEAAAAAAAAA"
            "AAAAAAAAAAAH/8QAFBEBAAAAAAAAAAAAAAAAAAAAAP/aAAwDAQACEQMRAD8AJHgDv//Z");
        const QByteArray png = QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAYAAACddGYaAAAAG0lEQVR4nGP4z8DwHwwZ/gPJ//8bGMAC//8DAKH8DXQ9uLxmAAAAAElFTkSuQmCC");
        tr4cPictureReader reader(QSize(960, 540));
        QCOMPARE(reader.read(png).pixelColor(2, 1), QColor(0, 255, 255));
        const QImage picture = reader.read(jpeg);
        QCOMPARE(picture.size(), QSize(8, 8));
        // JPEG is lossy, so blue may be off by 2 from 0xc0 (192): 190 to 194 pass.
        QVERIFY(qAbs(picture.pixelColor(4, 4).blue() - 0xc0) <= 2);
        // Data of no known format must not set off a search through the plug-ins either, so this
        // read comes before the list of loaded libraries is taken.
        QVERIFY(reader.read(QByteArray("not a picture")).isNull());

        // On Linux this lists the files mapped into the process, loaded plug-ins among them.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QStringList plugins;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            // A path ending in "/imageformats/libqjpeg.so" adds "libqjpeg.so".
            if (line.contains("/imageformats/"))
                plugins << QString::fromLatin1(line.mid(line.lastIndexOf('/') + 1));
        }
        // One library is mapped in several pieces and so appears on several lines; without this
        // the count below would be too high.
        plugins.removeDuplicates();
        // Two outcomes pass: no plug-in at all, where value(0, ...) falls back to the expected
        // name, or the JPEG one alone. A single other plug-in fails on its name, two or more on
        // the count.
        QVERIFY2(plugins.size() <= 1 && plugins.value(0, QStringLiteral("libqjpeg.so")) == QLatin1String("libqjpeg.so"),
                 qPrintable(plugins.join(QLatin1Char(' '))));
    }

    // An empty refusal marks a picture that must be accepted; otherwise it is a part of the error
    // text. The bitmap row keeps 54 header bytes and two rows of 16 x 3 bytes, 150 in all, where
    // four rows would need 246.
    void bounds_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("decoded");
        QTest::addColumn<QString>("refusal");

        const QSize asked(960, 540);
        QTest::newRow("JPEG of the size asked for") << encoded(asked, "JPG") << asked << QString();
        QTest::newRow("PNG smaller than asked") << encoded(QSize(64, 36), "PNG") << QSize(64, 36) << QString();
        // Just 961 pixels in total, so this fails on the width alone and not on the area.
        QTest::newRow("JPEG one pixel too wide") << encoded(QSize(961, 1), "JPG") << QSize() << "beyond 960x540";
        // The first 33 bytes are the PNG signature (8) and the header chunk (25). The 24 bytes
        // added make the 57 of the message, far too few for the 960x540 pixels the header
        // declares.
        QTest::newRow("PNG header of a whole picture, no pixels")
            << encoded(asked, "PNG").left(33) + QByteArray::fromHex("0000000049444154" "35af061e" "0000000049454e44ae426082") << QSize()
            << "in only 57 bytes";
        // The header of 16x4 pixels and two rows of them: the rest would be
        // whatever the memory held.
        QTest::newRow("bitmap cut short")
            << encoded(QSize(16, 4), "BMP").left(54 + 2 * 16 * 3) << QSize() << "no picture of a known format";
        QTest::newRow("no bytes") << QByteArray() << QSize() << "no bytes";
        QTest::newRow("text") << QByteArray("not a picture") << QSize() << "no picture of a known format";
        // A one-pixel frame whose screen is 515x65535: its header passes the
        // bounds, and decoding would take the whole screen.
        QTest::newRow("animation on a huge screen")
            << QByteArray::fromBase64("R0lGODlhAwL//4AAAAAAAP///ywAAAAAAQABAAACAkQBADs=") << QSize()
            << "no picture of a known format";
        QTest::newRow("drawing")
            << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='64' height='36'/>") << QSize()
            << "no picture of a known format";
    }

    void bounds()
    {
        QFETCH(QByteArray, data);
        QFETCH(QSize, decoded);
        QFETCH(QString, refusal);

        tr4cPictureReader reader(QSize(960, 540));
        const QImage picture = reader.read(data);
        // QSize() is -1x-1 and counts as invalid, while a null image has the size 0x0, so the
        // expected value is converted first.
        QCOMPARE(picture.size(), decoded.isValid() ? decoded : QSize(0, 0));
        // Every string contains the empty one, so an accepted picture needs its own check that no
        // error was left.
        QVERIFY2(refusal.isEmpty() ? reader.errorString().isEmpty() : reader.errorString().contains(refusal),
                 qPrintable(reader.errorString()));
    }

    // A stored file: a regular one only, bounded by its size before it is
    // read. A pipe named as a picture is refused without waiting for a
    // writer.
    void files_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<int>("kind");
        const qint64 plenty = tr4cPictureReader::DefaultMaxFileBytes;
        QTest::newRow("link to a picture") << "link to a file" << plenty << int(tcFileError::Kind_None);
        // -1 is a mark, not a bound: the size of the encoded picture is known only in files(),
        // which replaces it with that size less one.
        QTest::newRow("one byte beyond the bound") << "link to a file" << qint64(-1) << int(tcFileError::Kind_TooLarge);
        QTest::newRow("huge sparse file") << "sparse file" << plenty << int(tcFileError::Kind_TooLarge);
        QTest::newRow("missing") << "nothing" << plenty << int(tcFileError::Kind_NotFound);
        QTest::newRow("named pipe") << "pipe" << plenty << int(tcFileError::Kind_NotRegularFile);
        QTest::newRow("link to a named pipe") << "link to a pipe" << plenty << int(tcFileError::Kind_NotRegularFile);
        QTest::newRow("folder") << "folder" << plenty << int(tcFileError::Kind_NotRegularFile);
    }
    void files()
    {
        QFETCH(QString, node);
        QFETCH(qint64, bound);
        QFETCH(int, kind);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray picture = encoded(QSize(64, 36), "PNG");
        // The name says JPEG while the content is PNG: the format must come from the bytes, not
        // from the suffix.
        const QString path = folder.filePath(QStringLiteral("picture.jpg"));
        // For "nothing" the path is left without a file, which is the missing case.
        if (node != QLatin1String("nothing"))
            QVERIFY(vekPutNode(node, path, folder.filePath(QStringLiteral("pipe")),
                               folder.filePath(QStringLiteral("file.png")), picture));

        // Set up on the same path before the read. Its count must still be 0 afterwards, as the
        // read may not hang on a pipe.
        VekPipeRelease release(path, 500);
        tr4cPictureReader reader(QSize(64, 36), bound < 0 ? picture.size() - 1 : bound);
        const QImage read = reader.readFile(path);
        QCOMPARE(release.released(), 0);
        QCOMPARE(int(reader.fileError().kind()), kind);
        QCOMPARE(read.size(), kind == tcFileError::Kind_None ? QSize(64, 36) : QSize(0, 0));
        // An error text is present exactly when the kind reports a failure.
        QCOMPARE(reader.errorString().isEmpty(), kind == tcFileError::Kind_None);
    }

    // A read called off, before it starts or while it decodes, gives no
    // picture, from bytes and from a file alike.
    void calledOff_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<bool>("duringDecode");
        QTest::newRow("PNG before") << QByteArray("PNG") << false << false;
        QTest::newRow("JPEG before") << QByteArray("JPEG") << false << false;
        QTest::newRow("PNG during its decode") << QByteArray("PNG") << false << true;
        QTest::newRow("JPEG during its decode") << QByteArray("JPEG") << false << true;
        QTest::newRow("PNG file before its read") << QByteArray("PNG") << true << false;
    }
    void calledOff()
    {
        QFETCH(QByteArray, format);
        QFETCH(bool, fromFile);
        QFETCH(bool, duringDecode);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray picture = encoded(QSize(640, 360), format.constData());
        const QString path = folder.filePath(QStringLiteral("picture"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(picture) == picture.size());
        file.close();

        tr4cPictureReader reader(QSize(640, 360));
        // Both ways of reading succeed while no flag is set, so a null image further down comes
        // from the cancelling and not from the data.
        QVERIFY(!reader.read(picture).isNull());
        QVERIFY(!reader.readFile(path).isNull());
        // For the "before" rows the flag is already up when the read starts. For the "during" rows
        // it starts down, also after an earlier row raised it, and callOff() raises it.
        s_calledOff.store(!duringDecode);
        reader.setCancelFlag(&s_calledOff);
        if (duringDecode)
            tr4cPictureReader::setDecodeHook(&callOff);
        const QImage read = fromFile ? reader.readFile(path) : reader.read(picture);
        // The hook is static and would stay active for other readers, so it is removed before a
        // failing check can leave the function.
        tr4cPictureReader::setDecodeHook(nullptr);
        // In the "during" rows this proves that the hook was called, so the decode had really
        // begun.
        QVERIFY(s_calledOff.load());
        QVERIFY(read.isNull());
        QVERIFY(!reader.errorString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_tr4cPictureReader)
#include "tst_tr4cPictureReader.moc"
