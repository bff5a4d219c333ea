/*
 * Compares icons made by tcIconEngineFile::icon() with those QIcon makes from the same file, in
 * sizes and in pixels. One picture is drawn into a temporary folder before the tests run, and the
 * table-driven test reads it through m_path for both icons. Another test overwrites a file between
 * two drawings to see that the icon follows the disk. The folder and its files go when the test
 * object is destroyed.
 */
#include "common/widgets/utils/tcIconEngineFile.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

// Lets a mode travel in a QVariant, which the table column and QFETCH need.
Q_DECLARE_METATYPE(QIcon::Mode)

// An icon read from its file when drawn gives the pixmaps of an icon made
// by QIcon(file), at every size and mode, and holds nothing decoded.
class tst_tcIconEngineFile : public QObject
{
    Q_OBJECT
    QTemporaryDir m_folder;
    QString m_path;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Wider than high, with colours and transparency that scaling and
        // the generated modes change.
        QImage picture(64, 32, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, and the ellipse covers only part of them.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 64, 32);
        gradient.setColorAt(0, QColor(255, 0, 0, 255));
        gradient.setColorAt(1, QColor(0, 0, 255, 80));
        painter.setBrush(gradient);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRect(2, 2, 60, 28));
        // Finishes the painting before the image is saved, as the painter is still in scope.
        painter.end();
        m_path = m_folder.filePath(QStringLiteral("icon.png"));
        QVERIFY(picture.save(m_path));
    }

    void asQIconOfTheFile_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QIcon::Mode>("mode");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("its own size") << QSize(64, 32) << QIcon::Normal << QSize(64, 32);
        // The width is the tighter limit: 64 to 32 halves the picture, so 32 high becomes 16.
        QTest::newRow("smaller, proportions kept") << QSize(32, 32) << QIcon::Normal << QSize(32, 16);
        QTest::newRow("larger: never enlarged") << QSize(256, 256) << QIcon::Normal << QSize(64, 32);
        QTest::newRow("disabled") << QSize(16, 16) << QIcon::Disabled << QSize(16, 8);
        QTest::newRow("selected") << QSize(64, 32) << QIcon::Selected << QSize(64, 32);
        // 48 / 64 is 0.75, and 0.75 * 32 gives a height of 24.
        QTest::newRow("active") << QSize(48, 48) << QIcon::Active << QSize(48, 24);
    }
    void asQIconOfTheFile()
    {
        QFETCH(QSize, size);
        QFETCH(QIcon::Mode, mode);
        QFETCH(QSize, expected);
        const QIcon reference(m_path);
        const QIcon icon = tcIconEngineFile::icon(m_path);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.actualSize(size, mode), expected);
        QCOMPARE(icon.actualSize(size, mode), reference.actualSize(size, mode));
        // Both sides are converted to one format, because QImages of different formats compare
        // unequal whatever they show.
        const QImage image = icon.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), expected);
        QCOMPARE(image, reference.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32));
        for (QIcon::Mode any : {QIcon::Normal, QIcon::Disabled})
            QCOMPARE(icon.availableSizes(any), reference.availableSizes(any));
    }

    // Each drawing reads the file again: nothing decoded stays with the
    // icon, so a picture replaced on disk shows at once.
    void readsTheFileWhenDrawn()
    {
        const QString path = m_folder.filePath(QStringLiteral("changing.png"));
        QImage red(8, 8, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path));
        const QIcon icon = tcIconEngineFile::icon(path);
        // This first drawing matters: an icon that kept its decoded pixels would still give red
        // after the file is overwritten.
        QCOMPARE(icon.pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::red));
        QImage blue(8, 8, QImage::Format_ARGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(path));
        QCOMPARE(icon.pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::blue));
    }
};

QTEST_MAIN(tst_tcIconEngineFile)
#include "tst_tcIconEngineFile.moc"
