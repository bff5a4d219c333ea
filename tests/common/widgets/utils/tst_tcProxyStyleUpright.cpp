#include "common/widgets/utils/tcProxyStyleUpright.h"

#include <QApplication>
#include <QtTest>

using namespace Vek;

namespace {

// A character by its code point, outside the basic plane as a surrogate pair.
QString character(uint iCode)
{
    return QString::fromUcs4(&iCode, 1);
}

} // namespace

// Which texts stand upright on a turned line, and how they are stacked;
// the drawing itself is probed on the side tabs of the area panels.
class tst_tcProxyStyleUpright : public QObject
{
    Q_OBJECT
private slots:
    void uprightScripts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("upright");
        QTest::newRow("Latin") << QStringLiteral("Track") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("Han") << QStringLiteral("\u533A\u57DF") << true;
        QTest::newRow("Hiragana") << QStringLiteral("\u3042") << true;
        QTest::newRow("Katakana") << QStringLiteral("\u30C8\u30E9\u30C3\u30AF") << true;
        QTest::newRow("Hangul") << QStringLiteral("\uD2B8\uB799") << true;
        QTest::newRow("Bopomofo") << QStringLiteral("\u3105") << true;
        QTest::newRow("Latin, then Han") << QStringLiteral("A1 \u533A") << true;
        // Outside the basic plane: both halves of the pair make the character.
        QTest::newRow("Han beyond the basic plane") << character(0x20000) << true;
        QTest::newRow("Latin, then Han beyond the basic plane") << QStringLiteral("A") + character(0x2A6D6) << true;
        QTest::newRow("kana beyond the basic plane") << character(0x1B001) << true;
        QTest::newRow("emoji beyond the basic plane") << character(0x1F600) << false;
        QTest::newRow("Gothic beyond the basic plane") << character(0x10330) << false;
        // Broken pairs are no characters of any script.
        QTest::newRow("lone high half at the end") << QString(QChar(0xD840)) << false;
        QTest::newRow("high half before a letter") << QString(QChar(0xD840)) + QStringLiteral("A") << false;
        QTest::newRow("lone low half") << QString(QChar(0xDC00)) << false;
    }
    void uprightScripts()
    {
        QFETCH(QString, text);
        QFETCH(bool, upright);
        QCOMPARE(tcProxyStyleUpright::isUprightScript(text), upright);
    }

    // A character beyond the basic plane is one cell, not two halves.
    void layoutKeepsPairsWhole()
    {
        const QString text = QStringLiteral("\u533A") + character(0x20000) + QStringLiteral("\u57DF");
        const QFontMetricsF metrics(QApplication::font());
        const QList<QPair<QString, QRectF>> layout =
                tcProxyStyleUpright::uprightLayout(QRectF(0, 0, 20, 300), text, metrics);
        QCOMPARE(layout.size(), 3);
        QCOMPARE(layout.at(1).first, character(0x20000));
        QCOMPARE(layout.at(0).second.bottom(), layout.at(1).second.top());
        QCOMPARE(layout.at(1).second.bottom(), layout.at(2).second.top());
    }
};

QTEST_MAIN(tst_tcProxyStyleUpright)

#include "tst_tcProxyStyleUpright.moc"
