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
