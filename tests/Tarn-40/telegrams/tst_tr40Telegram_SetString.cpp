#include "Tarn-40/telegrams/tr40Response_Discover_Name.h"
#include "Tarn-40/telegrams/tr40Response_Discover_PresetName.h"
#include "Tarn-40/telegrams/tr40Telegram_SetString.h"

#include <QtTest>

using namespace Vek;

namespace {

QVector<int> stringParameters(int iType, const QByteArray& rBytes)
{
    QVector<int> parameters{iType, rBytes.size()};
    for (const char byte : rBytes)
        parameters << quint8(byte);
    return parameters;
}

const QString s_seventy = QStringLiteral("0123456789").repeated(7);

} // namespace

class tst_tr40Telegram_SetString : public QObject
{
    Q_OBJECT
private slots:
    // Names go out as UTF-8, at most 64 bytes for the device name and 32 for
    // a preset, never ending in part of a character.
    void bytes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        const QString a31 = QString(31, QLatin1Char('a'));
        const QString a63 = QString(63, QLatin1Char('a'));
        QTest::newRow("ASCII name, same bytes as ever") << 17 << "Studio A" << QByteArray("Studio A");
        QTest::newRow("empty name") << 17 << "" << QByteArray();
        QTest::newRow("70 characters, name keeps 64") << 17 << s_seventy << s_seventy.left(64).toLatin1();
        QTest::newRow("70 characters, preset keeps 32") << 33 << s_seventy << s_seventy.left(32).toLatin1();
        QTest::newRow("preset 4 keeps 32") << 36 << s_seventy << s_seventy.left(32).toLatin1();
        QTest::newRow("umlaut as UTF-8") << 17 << QString::fromUtf8("S\xC3\xBC" "d") << QByteArray("S\xC3\xBC" "d");
        QTest::newRow("outside Latin-1 kept") << 34 << QString::fromUtf8("\xE3\x82\xAB\xE3\x83\xA1\xE3\x83\xA9")
                                              << QByteArray("\xE3\x82\xAB\xE3\x83\xA1\xE3\x83\xA9");
        QTest::newRow("two-byte character that fits exactly")
                << 33 << QString(30, QLatin1Char('a')) + QChar(0xE9)
                << QString(30, QLatin1Char('a')).toLatin1() + "\xC3\xA9";
        QTest::newRow("two-byte character not split at 32")
                << 33 << a31 + QChar(0xE9) + QLatin1Char('b') << a31.toLatin1();
        QTest::newRow("three-byte character not split at 64")
                << 17 << a63 + QChar(0x20AC) << a63.toLatin1();
        QTest::newRow("four-byte character not split at 64")
                << 17 << QString(62, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80")
                << QString(62, QLatin1Char('a')).toLatin1();
    }
    void bytes()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        tr40Telegram_SetString telegram;
        telegram.setType(type);
        telegram.setText(text);
        QCOMPARE(telegram.parameters(), stringParameters(type, bytes));
        QCOMPARE(telegram.type(), type);
        QCOMPARE(telegram.text(), text);
        const QByteArray frame = telegram.serialize();
        QCOMPARE(int(quint8(frame.at(1))), bytes.size() + 4);
        QCOMPARE(frame.mid(5, bytes.size()), bytes);
    }

    // Changing the type applies the other limit to the text already set.
    void typeChangeRecuts()
    {
        tr40Telegram_SetString telegram;
        telegram.setText(s_seventy);
        QCOMPARE(telegram.parametersCount(), 66);
        telegram.setType(tr40Telegram::StringType_Preset1);
        QCOMPARE(telegram.parameters(), stringParameters(33, s_seventy.left(32).toLatin1()));
        telegram.setType(tr40Telegram::StringType_Name);
        QCOMPARE(telegram.parameters(), stringParameters(17, s_seventy.left(64).toLatin1()));
    }

    // A name sent to the device comes back unchanged in the discover answers,
    // which decode UTF-8; a cut name comes back as its whole characters.
    void nameComesBackIntact_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        const QString umlauts = QString::fromUtf8("K\xC3\xA4mera S\xC3\xBC" "d");
        const QString kana = QString::fromUtf8("\xE3\x82\xAB\xE3\x83\xA1\xE3\x83\xA9 1");
        QTest::newRow("device name with umlauts") << 17 << umlauts << umlauts;
        QTest::newRow("preset name outside Latin-1") << 33 << kana << kana;
        // Three bytes a character: 32 bytes hold ten whole characters.
        const QString kanaWord = QString::fromUtf8("\xE3\x82\xAB\xE3\x83\xA1\xE3\x83\xA9");
        QTest::newRow("long preset name cut to whole characters")
                << 33 << kanaWord.repeated(4) << kanaWord.repeated(3) + kanaWord.left(1);
    }
    void nameComesBackIntact()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        tr40Telegram_SetString request;
        request.setType(type);
        request.setText(text);
        const QVector<int> sent = request.parameters();

        // What the device answers to the matching discover request.
        tr40Telegram answer;
        answer.setCommand(tr40Telegram::Command_Discover);
        answer.setParameters(QVector<int>{type} + sent.mid(2));
        if (type == tr40Telegram::StringType_Name) {
            tr40Response_Discover_Name name;
            QCOMPARE(name.parse(answer.serialize()), int(tr40Telegram::Status_Ok));
            QCOMPARE(name.text(), readBack);
        } else {
            tr40Response_Discover_PresetName name;
            QCOMPARE(name.parse(answer.serialize()), int(tr40Telegram::Status_Ok));
            QCOMPARE(name.text(), readBack);
        }
        QVERIFY(!readBack.contains(QChar::ReplacementCharacter));
    }
};

QTEST_GUILESS_MAIN(tst_tr40Telegram_SetString)
#include "tst_tr40Telegram_SetString.moc"
