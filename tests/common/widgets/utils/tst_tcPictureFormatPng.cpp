/*
 * Reads one small PNG through several Qt routes after tcPictureFormatPng::install(), checking the
 * pixels and that no image plug-in is mapped into the process. The picture is written and the
 * format installed before anything is decoded; each table row then supplies a function from path
 * to image, which the shared test body runs. The plug-in check looks at the whole process, so it
 * also counts plug-ins still mapped from earlier rows. A last test reads a BMP under a PNG name
 * and a file that does not exist.
 */
#include "common/widgets/utils/tcPictureFormatPng.h"

#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Vek;

namespace {

// 3x2 pixels: red, green, blue; half-transparent white, black, cyan.
const char* const Png = "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAYAAACddGYaAAAAG0lEQVR4nGP4z8DwHwwZ/gPJ//8bGMAC//8DAKH8DXQ9uLxmAAAAAElFTkSuQmCC";

using Decode = std::function<QImage(const QString&)>;

// Names the files mapped from an imageformats directory, where Qt keeps its image plug-ins. Linux
// lists one mapping per line with the path at the end, so a line ending in
// /imageformats/libqjpeg.so yields libqjpeg.so.
QStringList mappedPlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Without the list nothing can be concluded, so a non-empty result makes the callers' checks
    // fail rather than pass.
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("no maps")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins << QString::fromLatin1(line.mid(line.lastIndexOf('/') + 1));
    }
    // A library is usually mapped in several segments, each with a line of its own, which would
    // repeat its name.
    plugins.removeDuplicates();
    return plugins;
}

} // namespace

// A table column holds its values as QVariant, which needs the function type declared.
Q_DECLARE_METATYPE(Decode)

// The program's PNG pictures, read every way Qt reads them, decoded alike
// and without loading any installed image plug-in.
class tst_tcPictureFormatPng : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QFile file(m_folder.filePath(QStringLiteral("picture.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromBase64(Png));
        file.close();
        tcPictureFormatPng::install();
        // The second call checks that installing again does not disturb the readings that follow.
        tcPictureFormatPng::install();
        // Sets the baseline: a plug-in found later was loaded by a reading and not by the start of
        // the program.
        QVERIFY(mappedPlugins().isEmpty());
    }

    void readWithoutPlugins_data()
    {
        QTest::addColumn<Decode>("decode");
        QTest::addColumn<QSize>("size");

        QTest::newRow("icon") << Decode([](const QString& path) {
            return QIcon(path).pixmap(QSize(3, 2)).toImage();
        }) << QSize(3, 2);
        QTest::newRow("pixmap") << Decode([](const QString& path) { return QPixmap(path).toImage(); }) << QSize(3, 2);
        QTest::newRow("reader, size first") << Decode([](const QString& path) {
            QImageReader reader(path);
            // Asks for size and format before the pixels are read; a wrong answer returns a null
            // image, which fails the size check in the test body.
            return reader.size() == QSize(3, 2) && reader.format() == "png" ? reader.read() : QImage();
        }) << QSize(3, 2);
        QTest::newRow("reader, scaled") << Decode([](const QString& path) {
            QImageReader reader(path);
            reader.setScaledSize(QSize(6, 4));
            return reader.read();
        }) << QSize(6, 4);
        QTest::newRow("style sheet picture") << Decode([](const QString& path) {
            QLabel label;
            label.setStyleSheet(QStringLiteral("QLabel { border: none; background-image: url(%1); }").arg(path));
            // As large as the picture, so the background appears exactly once and its pixels can
            // be compared one to one.
            label.setFixedSize(3, 2);
            QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            // Empty flags leave out the window background that render() draws by default, so the
            // picture's transparency survives on the transparent fill.
            label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
            return image;
        }) << QSize(3, 2);
    }
    void readWithoutPlugins()
    {
        QFETCH(Decode, decode);
        QFETCH(QSize, size);

        const QImage image = decode(m_folder.filePath(QStringLiteral("picture.png")));
        QCOMPARE(image.size(), size);
        if (size == QSize(3, 2)) {
            QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
            QCOMPARE(image.pixelColor(2, 0), QColor(Qt::blue));
            QCOMPARE(image.pixelColor(2, 1), QColor(Qt::cyan));
            // Half of 255 rounds to 128, with one step allowed for conversions; a route whose
            // image has no alpha channel has nothing to compare here.
            if (image.hasAlphaChannel())
                QVERIFY(qAbs(image.pixelColor(0, 1).alpha() - 128) <= 1);
        } else {
            QImage direct(m_folder.filePath(QStringLiteral("picture.png")));
            // Scaling while reading must give the same pixels as reading in full and scaling
            // smoothly afterwards.
            QCOMPARE(image, direct.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        QCOMPARE(mappedPlugins(), QStringList());
    }

    // What is not PNG, whatever its name, is still read the usual way.
    void otherContentsStillRead()
    {
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = m_folder.filePath(QStringLiteral("bitmap.png"));
        // The format is named because save() would otherwise choose PNG from the suffix.
        QVERIFY(picture.save(path, "BMP"));
        QCOMPARE(QImage(path).pixelColor(1, 1), QColor(Qt::darkCyan));
        QVERIFY(QImage(m_folder.filePath(QStringLiteral("none.png"))).isNull());
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(tst_tcPictureFormatPng)
#include "tst_tcPictureFormatPng.moc"
