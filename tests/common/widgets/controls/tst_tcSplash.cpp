#include "common/widgets/controls/tcSplash.h"

#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

class tst_tcSplash : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString picture(const QString& name, const QSize& size, const QColor& colour)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        image.save(path, "PNG");
        return path;
    }

private slots:
    // The window is exactly as large as its picture, also after the
    // picture is replaced; a path that names no picture gives 0 x 0. The
    // property reads the last path set either way.
    void windowFollowsThePicture_data()
    {
        QTest::addColumn<QStringList>("paths"); // set in order
        QTest::addColumn<QSize>("size");
        QTest::newRow("one picture") << QStringList{"wide"} << QSize(320, 180);
        QTest::newRow("replaced") << QStringList{"wide", "tall"} << QSize(90, 160);
        QTest::newRow("no picture") << QStringList{"missing"} << QSize(0, 0);
        QTest::newRow("replaced by none") << QStringList{"wide", "missing"} << QSize(0, 0);
    }
    void windowFollowsThePicture()
    {
        QFETCH(QStringList, paths);
        QFETCH(QSize, size);
        const QMap<QString, QString> files{
            {"wide", picture("wide.png", QSize(320, 180), Qt::darkGray)},
            {"tall", picture("tall.png", QSize(90, 160), Qt::darkGray)},
            {"missing", m_dir.filePath("missing.png")},
        };
        tcSplash splash(nullptr);
        for (const QString& path : paths)
            splash.setImagePath(files.value(path));
        QCOMPARE(splash.size(), size);
        QCOMPARE(splash.pixmap().size(), size);
        QCOMPARE(splash.property("imagePath").toString(), files.value(paths.last()));
        QCOMPARE(splash.imagePath(), files.value(paths.last()));
    }

    // Once the splash is gone, nothing holds its picture: loading the same
    // file again decodes it afresh instead of finding the splash's copy.
    void pictureGoesWithTheSplash()
    {
        const QString path = picture("gone.png", QSize(300, 100), Qt::darkBlue);
        qint64 shown = 0;
        {
            tcSplash splash(nullptr);
            splash.setImagePath(path);
            shown = splash.pixmap().cacheKey();
            QCOMPARE(splash.pixmap().toImage().pixelColor(150, 50), QColor(Qt::darkBlue));
        }
        const QPixmap again(path);
        QVERIFY(!again.isNull());
        QVERIFY(again.cacheKey() != shown);
    }

    // Shown over the picture: a bar along the bottom edge and a white
    // message; a click leaves it on screen.
    void showsProgressAndStaysOnClick()
    {
        tcSplash splash(nullptr);
        splash.setImagePath(picture("black.png", QSize(400, 200), Qt::black));
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        splash.showMessage(QStringLiteral("Loading..."), 40);

        auto* bar = splash.findChild<QProgressBar*>(QStringLiteral("progress"));
        QVERIFY(bar);
        QCOMPARE(bar->value(), 40);
        QCOMPARE(bar->geometry().bottom(), splash.height() - 1);
        QCOMPARE(bar->width(), splash.width());
        QCOMPARE(splash.message(), QStringLiteral("Loading..."));

        // Some white text at the left, above the bar.
        const QImage image = splash.grab().toImage();
        bool white = false;
        for (int y = 0; y < bar->y() && !white; ++y) {
            for (int x = 0; x < 120 && !white; ++x)
                white = qGray(image.pixel(x, y)) > 200;
        }
        QVERIFY(white);

        QTest::mouseClick(&splash, Qt::LeftButton, Qt::NoModifier, QPoint(200, 50));
        QTest::qWait(50);
        QVERIFY(splash.isVisible());
    }

    // Values outside 0 to 100 leave the bar where it was.
    void progressOutOfRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("withMessage");
        QTest::addColumn<int>("expected");
        QTest::newRow("in range") << 70 << false << 70;
        QTest::newRow("upper bound") << 100 << false << 100;
        QTest::newRow("above") << 101 << false << 30;
        QTest::newRow("below") << -1 << false << 30;
        QTest::newRow("above, with message") << 500 << true << 30;
    }
    void progressOutOfRange()
    {
        QFETCH(int, value);
        QFETCH(bool, withMessage);
        QFETCH(int, expected);
        tcSplash splash(nullptr);
        splash.setProgress(30);
        if (withMessage)
            splash.showMessage(QStringLiteral("x"), value);
        else
            splash.setProgress(value);
        QCOMPARE(splash.findChild<QProgressBar*>(QStringLiteral("progress"))->value(), expected);
    }
};

QTEST_MAIN(tst_tcSplash)
#include "tst_tcSplash.moc"
