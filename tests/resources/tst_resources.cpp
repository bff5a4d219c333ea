#include <QFile>
#include <QImage>
#include <QSet>
#include <QTranslator>
#include <QtTest>

class tst_resources : public QObject
{
    Q_OBJECT
private slots:
    // Small round LEDs: transparent corners, an opaque body of the colour
    // that the connection panel means by its index.
    void ledPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bright"); // channels that carry the colour
        QTest::newRow("gray") << "gray" << "";
        QTest::newRow("red") << "red" << "r";
        QTest::newRow("green") << "green" << "g";
        QTest::newRow("blue") << "blue" << "b";
        QTest::newRow("cyan") << "cyan" << "gb";
        QTest::newRow("magenta") << "magenta" << "rb";
        QTest::newRow("yellow") << "yellow" << "rg";
    }
    void ledPictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, bright);

        const QImage image(QStringLiteral(":/pixmaps/inputs/%1.png").arg(name));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(16, 16));
        QVERIFY(image.hasAlphaChannel());
        for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        QCOMPARE(qAlpha(image.pixel(8, 8)), 255);

        // Below and right of the highlight the body shows its plain colour.
        const QRgb body = image.pixel(10, 10);
        const int channels[] = {qRed(body), qGreen(body), qBlue(body)};
        if (bright.isEmpty()) {
            QVERIFY(qAbs(channels[0] - channels[1]) < 8 && qAbs(channels[1] - channels[2]) < 8);
            QVERIFY(channels[0] > 80 && channels[0] < 180);
            return;
        }
        // Every channel that carries the colour stands well above the others.
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                if (bright.contains(QLatin1Char("rgb"[i])) && !bright.contains(QLatin1Char("rgb"[j])))
                    QVERIFY2(channels[i] - channels[j] > 100,
                             qPrintable(QStringLiteral("channels %1, %2, %3").arg(channels[0]).arg(channels[1]).arg(channels[2])));
            }
        }
    }

    // The drawings of start-up, rendered at build time: each at its size,
    // with the dark plate and the accent orange somewhere in it.
    void startPictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparentCorners");
        QTest::newRow("application icon") << ":/pixmaps/icons/app_icon.png" << QSize(256, 256) << true;
        QTest::newRow("window icon") << ":/pixmaps/splashicons/wn_vexa_icon.png" << QSize(64, 64) << true;
        QTest::newRow("splash") << ":/pixmaps/splashicons/wn_vexa_splash_screen.png" << QSize(640, 360) << false;
    }
    void startPictures()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, transparentCorners);

        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), size);
        QCOMPARE(qAlpha(image.pixel(0, 0)) == 0, transparentCorners);
        // The middle of the left edge is dark plate: opaque and dark.
        const QRgb plate = image.pixel(image.width() / 16, image.height() / 2);
        QCOMPARE(qAlpha(plate), 255);
        QVERIFY(qGray(plate) < 60);

        int accent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 255 && qRed(pixel) > 200 && qAbs(qGreen(pixel) - 132) < 40 && qBlue(pixel) < 60)
                    ++accent;
            }
        }
        QVERIFY2(accent > image.width() * image.height() / 100, qPrintable(QString::number(accent)));
    }

    // Each catalogue is embedded under the name the translator asks for; Qt's
    // own are the real catalogues, not the stubs that only name others.
    void translationCatalogues_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("hasTexts");
        QTest::newRow("application, en_US") << "Tarn40_en_US" << false;
        for (const char* language : {"zh_CN", "zh_TW", "pl_PL", "ja_JP"}) {
            QTest::newRow(qPrintable(QStringLiteral("application, %1").arg(QLatin1String(language))))
                    << QStringLiteral("Tarn40_%1").arg(QLatin1String(language)) << true;
            QTest::newRow(qPrintable(QStringLiteral("Qt, %1").arg(QLatin1String(language))))
                    << QStringLiteral("qt_%1").arg(QLatin1String(language)) << true;
        }
    }
    void translationCatalogues()
    {
        QFETCH(QString, file);
        QFETCH(bool, hasTexts);

        QVERIFY(QFile::exists(QStringLiteral(":/translations/%1.qm").arg(file)));
        QTranslator translator;
        QVERIFY(translator.load(file, QStringLiteral(":/translations/")));
        QCOMPARE(translator.isEmpty(), !hasTexts);
        if (file.startsWith(QLatin1String("qt_"))) {
            const QString yes = translator.translate("QPlatformTheme", "&Yes");
            QVERIFY(!yes.isEmpty());
            QVERIFY(yes != QLatin1String("&Yes"));
        }
    }

    void noCatalogueIsEmbeddedTwice()
    {
        QSet<QByteArray> contents;
        int files = 0;
        for (const char* language : {"zh_CN", "zh_TW", "pl_PL", "ja_JP"}) {
            for (const char* prefix : {"Tarn40", "qt"}) {
                QFile file(QStringLiteral(":/translations/%1_%2.qm").arg(QLatin1String(prefix), QLatin1String(language)));
                QVERIFY(file.open(QIODevice::ReadOnly));
                contents.insert(file.readAll());
                ++files;
            }
        }
        QCOMPARE(contents.size(), files);
    }
};

QTEST_GUILESS_MAIN(tst_resources)
#include "tst_resources.moc"
