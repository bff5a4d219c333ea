/*
 * Checks the concrete request classes built on the telegram base: the name, command and parameters
 * they start with, and how their setters change the parameter list. That list is the single place
 * from which serialize takes the payload, so most tests compare it directly and a few go on to the
 * finished bytes. Values of 16 bits are split over two parameters, high byte first. For transport
 * a frame is wrapped in an envelope that puts a two-byte size in front of it.
 */
#include "Tarn-40/telegrams/tr40Telegram_Discover.h"
#include "Tarn-40/telegrams/tr40Telegram_DumpInput.h"
#include "Tarn-40/telegrams/tr40Telegram_GetAnimationStatus.h"
#include "Tarn-40/telegrams/tr40Telegram_GetDeviceStatus.h"
#include "Tarn-40/telegrams/tr40Telegram_GetGenlockConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_GetGenlockStatus.h"
#include "Tarn-40/telegrams/tr40Telegram_GetGpoConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_GetInputConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_GetInputsStatus.h"
#include "Tarn-40/telegrams/tr40Telegram_GetMultiviewerMode.h"
#include "Tarn-40/telegrams/tr40Telegram_GetOutputsConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_GetTemperatureAndFanStatus.h"
#include "Tarn-40/telegrams/tr40Telegram_GetTrackRectangle.h"
#include "Tarn-40/telegrams/tr40Telegram_GetTrackSelect.h"
#include "Tarn-40/telegrams/tr40Telegram_GetTrackSpeed.h"
#include "Tarn-40/telegrams/tr40Telegram_Preset.h"
#include "Tarn-40/telegrams/tr40Telegram_Preset_Load.h"
#include "Tarn-40/telegrams/tr40Telegram_Preset_Save.h"
#include "Tarn-40/telegrams/tr40Telegram_SetAnimationStatus.h"
#include "Tarn-40/telegrams/tr40Telegram_SetGenlockConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_SetGpoConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_SetInputConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_SetMultiviewerMode.h"
#include "Tarn-40/telegrams/tr40Telegram_SetOutputsConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_SetString.h"
#include "Tarn-40/telegrams/tr40Telegram_SetTrackRectangle.h"
#include "Tarn-40/telegrams/tr40Telegram_SetTrackReset.h"
#include "Tarn-40/telegrams/tr40Telegram_SetTrackSelect.h"
#include "Tarn-40/telegrams/tr40Telegram_SetTrackSpeed.h"
#include "wnip/telegrams/wnipTelegramTcp_Control.h"

#include <QtTest>

using namespace Vek;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The envelope adds a two-byte size, high byte first, which counts itself as well. A device status
// frame of 4 bytes gets 00 06, and a preset frame of 6 bytes gets 00 08.
QByteArray enveloped(const tr40Telegram& rTelegram)
{
    wnipTelegramTcp_Control envelope;
    envelope.setPackage(rTelegram.serialize());
    return envelope.serialize();
}

// Builds the request with its defaults and writes what it reports next to what is expected, in the
// column order set by constructed_data. The types must match those columns exactly. The name has
// to be the class name with its namespace, except for tr40Telegram_Preset, whose name is empty.
template <typename T>
void addConstructed(const char* pClass, int iCommand, const QVector<int>& rParameters)
{
    const T telegram;
    QTest::newRow(pClass) << telegram.name() << telegram.command() << telegram.parameters()
                          << (pClass == QByteArrayLiteral("tr40Telegram_Preset") ? QString()
                                                                                 : QStringLiteral("Vek::") + pClass)
                          << iCommand << rParameters;
}

} // namespace

// Most tests here create their own request, so a setter in one cannot influence another. Where a
// request is reused within a test, the later expectations build on the earlier calls.
class tst_tr40TelegramRequests : public QObject
{
    Q_OBJECT
private slots:
    // Every request class: its name, command and parameters with defaults.
    void constructed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("command");
        QTest::addColumn<QVector<int>>("parameters");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<int>("expectedCommand");
        QTest::addColumn<QVector<int>>("expectedParameters");
        const QVector<int> none;
        addConstructed<tr40Telegram_Discover>("tr40Telegram_Discover", 28, {2});
        // Parameters 1 to 4 are the default size: 0x03C0 is 960 and 0x021C is 540. dumpInputSize
        // reads the same defaults back through size().
        addConstructed<tr40Telegram_DumpInput>("tr40Telegram_DumpInput", 42, {1, 0x03, 0xC0, 0x02, 0x1C, 74, 25});
        addConstructed<tr40Telegram_GetAnimationStatus>("tr40Telegram_GetAnimationStatus", 175, {1, 1});
        addConstructed<tr40Telegram_GetDeviceStatus>("tr40Telegram_GetDeviceStatus", 46, none);
        addConstructed<tr40Telegram_GetGenlockConfiguration>("tr40Telegram_GetGenlockConfiguration", 167, none);
        addConstructed<tr40Telegram_GetGenlockStatus>("tr40Telegram_GetGenlockStatus", 41, none);
        addConstructed<tr40Telegram_GetGpoConfiguration>("tr40Telegram_GetGpoConfiguration", 172, {1});
        addConstructed<tr40Telegram_GetInputConfiguration>("tr40Telegram_GetInputConfiguration", 154, {1});
        addConstructed<tr40Telegram_GetInputsStatus>("tr40Telegram_GetInputsStatus", 37, {1});
        addConstructed<tr40Telegram_GetMultiviewerMode>("tr40Telegram_GetMultiviewerMode", 164, {1, 1});
        addConstructed<tr40Telegram_GetOutputsConfiguration>("tr40Telegram_GetOutputsConfiguration", 155, {3});
        addConstructed<tr40Telegram_GetTemperatureAndFanStatus>("tr40Telegram_GetTemperatureAndFanStatus", 43, none);
        addConstructed<tr40Telegram_GetTrackRectangle>("tr40Telegram_GetTrackRectangle", 161, {1, 1});
        addConstructed<tr40Telegram_GetTrackSelect>("tr40Telegram_GetTrackSelect", 173, none);
        addConstructed<tr40Telegram_GetTrackSpeed>("tr40Telegram_GetTrackSpeed", 162, {1, 1});
        // The three preset classes share command 25 and slot 1 and differ only in the first
        // parameter, which is 3 for get, 2 for load and 1 for save.
        addConstructed<tr40Telegram_Preset>("tr40Telegram_Preset", 25, {3, 1});
        addConstructed<tr40Telegram_Preset_Load>("tr40Telegram_Preset_Load", 25, {2, 1});
        addConstructed<tr40Telegram_Preset_Save>("tr40Telegram_Preset_Save", 25, {1, 1});
        addConstructed<tr40Telegram_SetAnimationStatus>("tr40Telegram_SetAnimationStatus", 47, {1, 1, 0});
        addConstructed<tr40Telegram_SetGenlockConfiguration>("tr40Telegram_SetGenlockConfiguration", 39, {0, 0});
        addConstructed<tr40Telegram_SetGpoConfiguration>("tr40Telegram_SetGpoConfiguration", 44, {1, 0});
        addConstructed<tr40Telegram_SetInputConfiguration>("tr40Telegram_SetInputConfiguration", 26, {1, 128});
        addConstructed<tr40Telegram_SetMultiviewerMode>("tr40Telegram_SetMultiviewerMode", 36, {1, 1, 3});
        addConstructed<tr40Telegram_SetOutputsConfiguration>("tr40Telegram_SetOutputsConfiguration", 27, {3, 1});
        addConstructed<tr40Telegram_SetString>("tr40Telegram_SetString", 29, {17, 0});
        // Two selecting parameters are followed by eight coordinates of two bytes each, 18 in all.
        // The list is put together from two vectors to avoid writing out sixteen zeros.
        addConstructed<tr40Telegram_SetTrackRectangle>("tr40Telegram_SetTrackRectangle", 33,
                                                       QVector<int>{1, 1} + QVector<int>(16, 0));
        addConstructed<tr40Telegram_SetTrackReset>("tr40Telegram_SetTrackReset", 35, {1, 1, 2});
        addConstructed<tr40Telegram_SetTrackSelect>("tr40Telegram_SetTrackSelect", 45, {1, 1, 2});
        addConstructed<tr40Telegram_SetTrackSpeed>("tr40Telegram_SetTrackSpeed", 34, {1, 1, 1, 0, 0, 0, 0, 1});
    }
    // The requests were created while the table was filled, so this only compares stored values. A
    // crash in a constructor would therefore show up in constructed_data, before the first row
    // runs.
    void constructed()
    {
        QFETCH(QString, name);
        QFETCH(int, command);
        QFETCH(QVector<int>, parameters);
        QFETCH(QString, expectedName);
        QFETCH(int, expectedCommand);
        QFETCH(QVector<int>, expectedParameters);
        QCOMPARE(name, expectedName);
        QCOMPARE(command, expectedCommand);
        QCOMPARE(parameters, expectedParameters);
    }

    // The bytes that the device sees, bare and in the TCP envelope.
    void quotedBytes_data()
    {
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QByteArray>("expected");
        // The bytes from 2A to 19 add up to 0x16F, so the checksum is 6F. Length byte 9 counts the
        // command, seven parameters and that checksum.
        QTest::newRow("dump input defaults") << tr40Telegram_DumpInput().serialize() << hex("AA092A0103C0021C4A196F");
        QTest::newRow("default discover") << tr40Telegram_Discover().serialize() << hex("AA031C021E");
        QTest::newRow("preset load slot 1") << tr40Telegram_Preset_Load().serialize() << hex("AA041902011C");
        QTest::newRow("device status") << tr40Telegram_GetDeviceStatus().serialize() << hex("AA022E2E");
        QTest::newRow("device status enveloped") << enveloped(tr40Telegram_GetDeviceStatus()) << hex("0006AA022E2E");
        {
            tr40Telegram_Discover discover;
            // Replaces the default 2 by 0x11 and keeps command 0x1C, so the checksum becomes 0x1C
            // + 0x11 = 0x2D.
            discover.setParameter0(tr40Telegram::DiscoverParameter_Name);
            QTest::newRow("discover name enveloped") << enveloped(discover) << hex("0007AA031C112D");
            // The same object can be changed again because the row above already holds its own
            // finished bytes. With 0x21 the checksum is 0x3D.
            discover.setParameter0(tr40Telegram::DiscoverParameter_PresetName1);
            QTest::newRow("discover first preset name enveloped") << enveloped(discover) << hex("0007AA031C213D");
        }
        {
            tr40Telegram_Preset_Save save;
            // Only the slot is set; the leading 1 that means save comes from the constructor. The
            // checksum is 0x19 + 0x01 + 0x04 = 0x1E.
            save.setParameter1(4);
            QTest::newRow("preset save slot 4 enveloped") << enveloped(save) << hex("0008AA041901041E");
        }
        QTest::newRow("preset load slot 1 enveloped")
                << enveloped(tr40Telegram_Preset_Load()) << hex("0008AA041902011C");
    }
    void quotedBytes()
    {
        QFETCH(QByteArray, actual);
        QFETCH(QByteArray, expected);
        QCOMPARE(actual.toHex(' '), expected.toHex(' '));
    }

    void dumpInputSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QVector<int>>("parameters");
        QTest::addColumn<QSize>("readBack");
        // 1920 is 0x0780 and 1080 is 0x0438, each sent with the high byte first.
        QTest::newRow("full HD") << QSize(1920, 1080) << QVector<int>{2, 0x07, 0x80, 0x04, 0x38, 74, 25}
                                 << QSize(1920, 1080);
        // 0x12345 loses its top digit and travels as 23 45, and 0x10005 as 00 05. size() decodes
        // the parameters, so it returns the shortened values and not those passed to setSize.
        QTest::newRow("only 16 bits travel")
                << QSize(0x12345, 0x10005) << QVector<int>{2, 0x23, 0x45, 0x00, 0x05, 74, 25} << QSize(0x2345, 5);
    }
    void dumpInputSize()
    {
        QFETCH(QSize, size);
        QFETCH(QVector<int>, parameters);
        QFETCH(QSize, readBack);
        tr40Telegram_DumpInput dump;
        QCOMPARE(dump.size(), QSize(960, 540));
        // The input is changed before the size to show that setSize writes only parameters 1 to 4:
        // the 2 in front and the 74 and 25 behind must survive.
        dump.setParameter0(tr40Telegram::InputIndex_2);
        dump.setSize(size);
        QCOMPARE(dump.parameters(), parameters);
        QCOMPARE(dump.size(), readBack);
    }

    void trackRectangle()
    {
        tr40Telegram_SetTrackRectangle rectangle;
        rectangle.setParameter0(2);
        rectangle.setParameter1(4);
        // The fourteen bytes set by the first seven coordinates run from 1 to 14 without repeats,
        // so a swapped field or a swapped high and low byte shows up at once. The order on the
        // wire is left, right, top, bottom, first for the start and then for the end.
        rectangle.setStartLeft(0x0102);
        rectangle.setStartRight(0x0304);
        rectangle.setStartTop(0x0506);
        rectangle.setStartBottom(0x0708);
        rectangle.setEndLeft(0x090A);
        rectangle.setEndRight(0x0B0C);
        rectangle.setEndTop(0x0D0E);
        rectangle.setEndBottom(0x1FFFF); // only 16 bits travel
        QCOMPARE(rectangle.parameters(),
                 (QVector<int>{2, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0xFF, 0xFF}));
        // Reading through the getters checks that they use the same positions as the setters. The
        // last coordinate comes back as 0xFFFF because its upper bits were dropped on writing.
        const QVector<int> read{rectangle.startLeft(), rectangle.startRight(), rectangle.startTop(),
                                rectangle.startBottom(), rectangle.endLeft(), rectangle.endRight(),
                                rectangle.endTop(), rectangle.endBottom()};
        QCOMPARE(read, (QVector<int>{0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C, 0x0D0E, 0xFFFF}));
        // 18 parameters plus start, length, command and checksum make 22 bytes. The length byte
        // leaves out itself and the start byte, so it is 20.
        QCOMPARE(rectangle.serialize().size(), 22);
        QCOMPARE(quint8(rectangle.serialize().at(1)), quint8(20));
    }

    void trackSpeed_data()
    {
        QTest::addColumn<int>("speed1");
        QTest::addColumn<int>("speed2");
        QTest::addColumn<int>("triggers");
        QTest::addColumn<QVector<int>>("parameters");
        // 5000 is 0x1388; with 12 bits kept, 0x0388 remains, which is 904. The first speed must
        // not exceed 4095 if it is to arrive unchanged.
        QTest::newRow("first speed keeps 12 bits") << 5000 << 0 << 1 << QVector<int>{1, 1, 1, 0x03, 0x88, 0, 0, 1};
        // The same 5000 fits the second speed, which uses its two bytes in full: 13 88.
        QTest::newRow("second speed keeps 16 bits") << 0 << 5000 << 1 << QVector<int>{1, 1, 1, 0, 0, 0x13, 0x88, 1};
        // 0x0FFF and 0xFFFF are the upper ends of the two ranges. The trigger value 9 combines two
        // conditions, 1 and 8, in the last parameter.
        QTest::newRow("largest values") << 4095 << 65535 << 9 << QVector<int>{1, 1, 1, 0x0F, 0xFF, 0xFF, 0xFF, 9};
    }
    void trackSpeed()
    {
        QFETCH(int, speed1);
        QFETCH(int, speed2);
        QFETCH(int, triggers);
        QFETCH(QVector<int>, parameters);
        // The setters write parameters 3 and 4, 5 and 6, and 7. The first three parameters are not
        // touched and keep their default of 1.
        tr40Telegram_SetTrackSpeed speed;
        speed.setSpeed1(speed1);
        speed.setSpeed2(speed2);
        speed.setTriggers(triggers);
        QCOMPARE(speed.parameters(), parameters);
    }

    // Parameters 1 and 2 follow the multiviewer fields after every change:
    // steps are "field=value" applied in order.
    void multiviewerMode_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QVector<int>>("parameters");
        QTest::addColumn<int>("mode");
        // The list holds the multiviewer, the command and one value. The command decides which
        // stored field supplies that value: 1 sends the mode, 2 the assignment and 3 the SDI
        // output.
        QTest::newRow("defaults") << "" << QVector<int>{1, 1, 3} << 3;
        QTest::newRow("mode") << "mode=4" << QVector<int>{1, 1, 4} << 4;
        // The assignment is stored first and reaches parameter 2 only when the command changes to
        // 2. The mode keeps its own 3, although it is no longer sent.
        QTest::newRow("assignment, then its command") << "assignment=2,command=2" << QVector<int>{1, 2, 2} << 3;
        QTest::newRow("sdi output, then its command") << "sdi=1,command=3" << QVector<int>{1, 3, 1} << 3;
        QTest::newRow("assignment not sent while in mode command") << "assignment=2" << QVector<int>{1, 1, 3} << 3;
        // Selecting a command whose field has not been set replaces the former 3 by 0, so the
        // value should be set before the telegram is sent.
        QTest::newRow("assignment command before a value sends 0") << "command=2" << QVector<int>{1, 2, 0} << 3;
        // The value 2 was written while the mode command was active. Command 4 selects no field,
        // so parameter 2 stays as it was.
        QTest::newRow("unknown command leaves parameter 2") << "mode=2,command=4" << QVector<int>{1, 4, 2} << 2;
        QTest::newRow("unknown command ignores later values") << "command=4,sdi=1" << QVector<int>{1, 4, 3} << 3;
        QTest::newRow("second multiviewer") << "multiviewer=2,command=3,sdi=0" << QVector<int>{2, 3, 0} << 3;
    }
    void multiviewerMode()
    {
        QFETCH(QString, steps);
        QFETCH(QVector<int>, parameters);
        QFETCH(int, mode);
        tr40Telegram_SetMultiviewerMode telegram;
        // Without SkipEmptyParts an empty list of steps would still yield one empty step, which
        // matches no field and would end in QFAIL.
        for (const QString& step : steps.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString field = step.section(QLatin1Char('='), 0, 0);
            // toInt gives 0 for text that is not a number, so a mistyped value in a row is applied
            // as 0 and not reported. A mistyped field name does fail the test.
            const int value = step.section(QLatin1Char('='), 1).toInt();
            if (field == QLatin1String("multiviewer"))
                telegram.setMultiviewer(value);
            else if (field == QLatin1String("command"))
                telegram.setMvCommand(value);
            else if (field == QLatin1String("mode"))
                telegram.setMode(value);
            else if (field == QLatin1String("assignment"))
                telegram.setAssignment(value);
            else if (field == QLatin1String("sdi"))
                telegram.setSdiOutput(value);
            else
                QFAIL(qPrintable(step));
        }
        QCOMPARE(telegram.parameters(), parameters);
        // mode() must return the stored mode even while parameter 2 carries the assignment or the
        // SDI output, so it cannot simply read that parameter.
        QCOMPARE(telegram.mode(), mode);
    }

    void smallSetters()
    {
        // The default type is 2, so setting 1 is a visible change in the third parameter. input()
        // reads the first parameter and follows setParameter0.
        tr40Telegram_SetTrackReset reset;
        reset.setParameter0(2);
        reset.setType(tr40Telegram::FrameType_Start);
        QCOMPARE(reset.parameters(), (QVector<int>{2, 1, 1}));
        QCOMPARE(reset.type(), 1);
        QCOMPARE(reset.input(), 2);

        tr40Telegram_SetTrackSelect select;
        // Changing the second parameter to 3 must leave input() at 1, which shows that the input
        // is taken from the first.
        select.setParameter1(3);
        select.setType(tr40Telegram::FrameType_Start);
        QCOMPARE(select.parameters(), (QVector<int>{1, 3, 1}));
        QCOMPARE(select.type(), 1);
        QCOMPARE(select.input(), 1);

        tr40Telegram_SetOutputsConfiguration outputs;
        outputs.setParameter0(tr40Telegram::OutputIndex_MappingLevel);
        // Here the type is the second parameter, not the third as in the two requests above.
        outputs.setType(tr40Telegram::MappingLevel_TypeB);
        QCOMPARE(outputs.parameters(), (QVector<int>{16, 2}));

        tr40Telegram_Preset_Load load;
        // 0x104 does not fit into a byte: slot() gives 4 and the frame carries 04. The checksum
        // uses the same low byte, 0x19 + 0x02 + 0x04 = 0x1F.
        load.setParameter1(0x104);
        QCOMPARE(load.slot(), 4);
        QCOMPARE(load.serialize().toHex(' '), hex("AA041902041F").toHex(' '));
    }
};

// The tests need no window system, so main is created with a core application only. The moc file
// has to follow the class definition, because its generated code refers to that class.
QTEST_GUILESS_MAIN(tst_tr40TelegramRequests)
#include "tst_tr40TelegramRequests.moc"
