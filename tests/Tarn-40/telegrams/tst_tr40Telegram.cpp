/*
 * Exercises the telegram base class in both directions: setCommand and setParameters feed
 * serialize, and parse turns bytes back into command, parameters and length. A frame is 0xAA, a
 * length byte that counts what follows it, a command byte, one byte per parameter, and a checksum
 * holding the low byte of the sum of command and parameters. Fixed rows pin the exact bytes, the
 * refusals and what a failed parse leaves behind. Seeded random tests then check the same rules
 * over many frames, and the static helpers are tried with positions outside the data.
 */
#include "Tarn-40/telegrams/tr40Telegram.h"
#include "common/utils/tcUtilsApplication.h"

#include <QMetaEnum>
#include <QRandomGenerator>
#include <QtTest>

using namespace Vek;

namespace {

// fromHex skips characters that are not hex digits, so a typo in a row gives a shorter or
// different array instead of an error. Write two digits for each byte.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// An answer class that rejects everything it parses.
class tr40TelegramRejecting : public tr40Telegram
{
public:
    bool isValid() const override { return false; }
};

// Values stay within 0 to 255 because a parameter travels as one byte; a wider one would come back
// changed and break the comparison in roundTrip. The generator is taken by reference so that its
// sequence moves on between calls.
QVector<int> randomParameters(QRandomGenerator& rRandom, int iCount)
{
    QVector<int> parameters;
    for (int i = 0; i < iCount; ++i)
        parameters << int(rRandom.bounded(256));
    return parameters;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and the slot
// without that ending runs once per row. QFETCH finds a column by its name and type, so renaming
// or retyping a column means changing both functions.
class tst_tr40Telegram : public QObject
{
    Q_OBJECT
private slots:
    // Every enumeration is registered under its name, with exactly these
    // value names (odd spellings included), in this order.
    void enumerations_data()
    {
        // One column is enough because the row tag is the other input: it is the name under which
        // the enumeration is looked up.
        QTest::addColumn<QString>("values");
        // The Get values from 154 to 175 are the matching Set value plus 128, for example 26 + 128
        // = 154 for the input configuration. FirstValid and LastValid repeat 25 and 175, the two
        // ends of the range that parse accepts.
        QTest::newRow("Command")
                << "Command_Invalid=0 Command_Preset=25 Command_SetInputConfiguration=26 "
                   "Command_SetOutputsConfiguration=27 Command_Discover=28 Command_SetString=29 "
                   "Command_SetFrameRectangle=32 Command_SetTrackRectangle=33 Command_SetTrackSpeed=34 "
                   "Command_SetTrackReset=35 Command_SetMultiviewerMode=36 Command_GetInputsStatus=37 "
                   "Command_SetFrameRectangeColor=38 Command_SetGenlockConfiguration=39 "
                   "Command_SetGenlockShift=40 Command_GetGenlockStatus=41 Command_DumpInput=42 "
                   "Command_GetTemperatureAndFanStatus=43 Command_SetGpoConfiguration=44 "
                   "Command_SetTrackSelect=45 Command_GetDeviceStatus=46 Command_SetAnimationStatus=47 "
                   "Command_GetInputConfiguration=154 Command_GetOutputsConfiguration=155 "
                   "Command_GetFrameRectangle=160 Command_GetTrackRectangle=161 Command_GetTrackSpeed=162 "
                   "Command_GetMultiviewerMode=164 Command_GetFrameRectangleColor=166 "
                   "Command_GetGenlockConfiguration=167 Command_GetGenlockShift=168 "
                   "Command_GetGpoConfiguration=172 Command_GetTrackSelect=173 Command_GetAnimationStatus=175 "
                   "Command_ResponseError=64 Command_ResponseAccepted=128 Command_FirstValid=25 "
                   "Command_LastValid=175";
        // The value of preset name n is 32 + n, from 33 for the first to 47 for the fifteenth.
        QTest::newRow("DiscoverParameter")
                << "DiscoverParameter_Password=1 DiscoverParameter_MacAddress=2 DiscoverParameter_IpPortMask=3 "
                   "DiscoverParameter_Name=17 DiscoverParameter_DefaultName=18 DiscoverParameter_Version=19 "
                   "DiscoverParameter_PresetsCount=32 DiscoverParameter_PresetName1=33 "
                   "DiscoverParameter_PresetName2=34 DiscoverParameter_PresetName3=35 "
                   "DiscoverParameter_PresetName4=36 DiscoverParameter_PresetName5=37 "
                   "DiscoverParameter_PresetName6=38 DiscoverParameter_PresetName7=39 "
                   "DiscoverParameter_PresetName8=40 DiscoverParameter_PresetName9=41 "
                   "DiscoverParameter_PresetName10=42 DiscoverParameter_PresetName11=43 "
                   "DiscoverParameter_PresetName12=44 DiscoverParameter_PresetName13=45 "
                   "DiscoverParameter_PresetName14=46 DiscoverParameter_PresetName15=47 "
                   "DiscoverParameter_VideoFormat=49";
        // These numbers equal those of the same items in DiscoverParameter: 17 for the name and 33
        // to 36 for the first four preset names.
        QTest::newRow("StringType") << "StringType_Name=17 StringType_Preset1=33 StringType_Preset2=34 "
                                       "StringType_Preset3=35 StringType_Preset4=36";
        QTest::newRow("PresetParameter") << "PresetParameter_Save=1 PresetParameter_Load=2 PresetParameter_Get=3";
        // The same two values appear in Command as ResponseError and ResponseAccepted, since an
        // answer carries them in its command byte.
        QTest::newRow("Response") << "Response_Error=64 Response_CommandAccepted=128";
        // Zero is success and errors run down without a gap to -4. The range check in
        // arbitraryBytes depends on this.
        QTest::newRow("Status") << "Status_Ok=0 Status_NoSync=-1 Status_SizeError=-2 Status_ChecksumError=-3 "
                                   "Status_InvalidCommand=-4";
        QTest::newRow("VideoFormat")
                << "VideoFormat_NoSignal=0 VideoFormat_Custom=1 VideoFormat_Pal=2 VideoFormat_Ntsc=3 "
                   "VideoFormat_1080i50=4 VideoFormat_1080i5994=5 VideoFormat_1080i60=6 VideoFormat_720p50=7 "
                   "VideoFormat_720p5994=8 VideoFormat_720p60=9 VideoFormat_1080p50=10 VideoFormat_1080p5994=11 "
                   "VideoFormat_1080p60=12 VideoFormat_1080p24=13 VideoFormat_1080p25=14 "
                   "VideoFormat_1080p2997=15 VideoFormat_1080p30=16 VideoFormat_2160p2398=17 "
                   "VideoFormat_2160p24=18 VideoFormat_2160p25=19 VideoFormat_2160p2997=20 "
                   "VideoFormat_2160p30=21 VideoFormat_2160p50=22 VideoFormat_2160p5994=23 "
                   "VideoFormat_2160p60=24 VideoFormat_Ntsc480=25 VideoFormat_Pal169=26 "
                   "VideoFormat_Ntsc169=27 VideoFormat_NotConnected=255";
        QTest::newRow("VideoMode") << "VideoMode_Progressive=0 VideoMode_Interlace=1";
        QTest::newRow("AnimationStatus") << "AnimationStatus_Stop=0 AnimationStatus_Play=1 AnimationStatus_Pause=2";
        QTest::newRow("MovementMode")
                << "MovementMode_Single=1 MovementMode_Repeat=2 MovementMode_PingPong=3 "
                   "MovementMode_TriggeredRepeat=4 MovementMode_TriggeredPingPong=5 "
                   "MovementMode_TriggeredDoublePingPong=6";
        // The values are single bits, so conditions can be added up: 9 stands for falling edge
        // plus high level. The type is still registered as a plain enumeration, which the isFlag
        // check demands.
        QTest::newRow("TriggerStartCondition")
                << "TriggerStartCondition_FallingEdge=1 TriggerStartCondition_RisingEdge=2 "
                   "TriggerStartCondition_LowLevel=4 TriggerStartCondition_HighLevel=8";
        // Keys are compared in the order they were declared, not by value, so the 0 of LineSolid
        // stands second. A solid line is the absence of the dotted and dashed bits.
        QTest::newRow("FrameFlag") << "FrameFlag_Visible=1 FrameFlag_LineSolid=0 FrameFlag_LineDotted=2 "
                                      "FrameFlag_LineDashed=4 FrameFlag_FrameId=8 FrameFlag_SaveArea=16";
        QTest::newRow("FrameIndex") << "FrameIndex_A=1 FrameIndex_B=2 FrameIndex_C=3 FrameIndex_D=4";
        QTest::newRow("FrameType") << "FrameType_Start=1 FrameType_End=2";
        QTest::newRow("InputIndex") << "InputIndex_1=1 InputIndex_2=2";
        QTest::newRow("InputType") << "InputType_Sdi=1 InputType_Hdmi=2 InputType_Vga=3 InputType_DisplayPort=4 "
                                      "InputType_SdiQuad=5 InputType_OtherInput=16 InputType_AutoSelect=128";
        QTest::newRow("OutputIndex")
                << "OutputIndex_Output=3 OutputIndex_Multiviewer=5 OutputIndex_MappingLevel=16";
        QTest::newRow("MappingLevel") << "MappingLevel_TypeA=1 MappingLevel_TypeB=2";
        QTest::newRow("GenlockMode") << "GenlockMode_Disable=0 GenlockMode_Enable=1";
        QTest::newRow("GenlockTermination") << "GenlockTermination_Disable=0 GenlockTermination_Enable=1";
        QTest::newRow("GenlockSignal") << "GenlockSignal_NotPresent=0 GenlockSignal_Present=1";
        QTest::newRow("GenlockLock") << "GenlockLock_NotLocked=0 GenlockLock_Locked=1";
        QTest::newRow("MultiviewerIndex") << "MultiviewerIndex_1=1 MultiviewerIndex_2=2";
        QTest::newRow("MultiviewerCommand")
                << "MultiviewerCommand_Mode=1 MultiviewerCommand_OutputAssignment=2 "
                   "MultiviewerCommand_SdiOutputEnabled=3";
        QTest::newRow("MultiviewerMode") << "MultiviewerMode_FullPreview=1 MultiviewerMode_FullAnimation=2 "
                                            "MultiviewerMode_Split=3 MultiviewerMode_FullView=4";
        QTest::newRow("MultiviewerOutputAssignment")
                << "MultiviewerOutputAssignment_1=1 MultiviewerOutputAssignment_2=2";
        // The keys are spelled with SdI while the enumeration itself has Sdi. Both spellings are
        // matched exactly, the tag by the lookup and the keys by the string comparison.
        QTest::newRow("MultiviewerSdiOutput") << "MultiviewerSdIOutput_Disable=0 MultiviewerSdIOutput_Enable=1";
    }
    void enumerations()
    {
        QFETCH(QString, values);
        const QMetaObject& meta = tr40Telegram::staticMetaObject;
        // indexOfEnumerator gives -1 for a name that is not registered. That has to be caught
        // before meta.enumerator is called, and the tag is passed as the message so that the
        // failure says which enumeration is absent.
        const int index = meta.indexOfEnumerator(QTest::currentDataTag());
        QVERIFY2(index >= 0, QTest::currentDataTag());
        const QMetaEnum metaEnum = meta.enumerator(index);
        QVERIFY(!metaEnum.isFlag());
        // The keys are rebuilt as one string in the form used by the rows. One comparison then
        // catches a missing, added, renamed, renumbered or moved value.
        QStringList registered;
        for (int i = 0; i < metaEnum.keyCount(); ++i)
            registered << QStringLiteral("%1=%2").arg(QLatin1String(metaEnum.key(i))).arg(metaEnum.value(i));
        QCOMPARE(registered.join(QLatin1Char(' ')), values);
    }

    void enumerationNames()
    {
        // The registered type name includes the namespace. Code that looks the type up by a string
        // has to use this full form.
        QCOMPARE(QByteArray(QMetaType::typeName(qMetaTypeId<tr40Telegram::Command>())),
                 QByteArray("Vek::tr40Telegram::Command"));
        // A value shared by two names shows as the first, the command's own.
        const QMetaEnum command = QMetaEnum::fromType<tr40Telegram::Command>();
        // 25 belongs to Command_Preset and Command_FirstValid, and 175 to
        // Command_GetAnimationStatus and Command_LastValid. valueToKey returns the first match, so
        // declaring the range markers ahead of the commands would change the names given here.
        QCOMPARE(QByteArray(command.valueToKey(25)), QByteArray("Command_Preset"));
        QCOMPARE(QByteArray(command.valueToKey(175)), QByteArray("Command_GetAnimationStatus"));
        QCOMPARE(command.keyToValue("Command_SetFrameRectangeColor"), 38);
    }

    void serialize_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QVector<int>>("parameters");
        QTest::addColumn<QByteArray>("frame");
        // The shortest complete request: the length byte is 2 for command and checksum, and with
        // no parameters the checksum equals the command, 0x2E.
        QTest::newRow("device status, no parameters") << 46 << QVector<int>{} << hex("AA022E2E");
        QTest::newRow("discover mac address") << 28 << QVector<int>{2} << hex("AA031C021E");
        // Length byte 4 counts the command, two parameters and the checksum. The checksum is 0x19
        // + 0x02 + 0x01 = 0x1C.
        QTest::newRow("preset load slot 1") << 25 << QVector<int>{2, 1} << hex("AA041902011C");
        QTest::newRow("seven parameters, length byte 9")
                << 42 << QVector<int>{1, 3, 0xC0, 2, 0x1C, 0x4A, 0x19} << hex("AA092A0103C0021C4A196F");
        // The sum 0xAF + 0xFF + 0xFF is 0x2AD, of which only 0xAD is sent.
        QTest::newRow("checksum wraps") << 0xAF << QVector<int>{0xFF, 0xFF} << hex("AA04AFFFFFAD");
        // 0x12F becomes 2F, 0x1FF and -1 become FF, and 256 becomes 00. The checksum is taken over
        // these low bytes: 0x2F + 0xFF + 0xFF = 0x22D, so 2D.
        QTest::newRow("wide values sent as their low byte")
                << 0x12F << QVector<int>{0x1FF, -1, 256} << hex("AA052FFFFF002D");
    }
    void serialize()
    {
        QFETCH(int, command);
        QFETCH(QVector<int>, parameters);
        QFETCH(QByteArray, frame);
        tr40Telegram telegram;
        telegram.setCommand(command);
        telegram.setParameters(parameters);
        // Comparing the spaced hex text instead of the raw arrays makes a failure message readable
        // byte by byte.
        QCOMPARE(telegram.serialize().toHex(' '), frame.toHex(' '));
    }

    // The parse results. Before each row the telegram holds Preset(2, 1)
    // with length 6; a failed parse must leave that unchanged, except the
    // command after an out-of-range command byte.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("command");
        QTest::addColumn<QVector<int>>("parameters");
        QTest::addColumn<int>("length");
        const QVector<int> before{2, 1};
        // The statuses are copied into int because the column is declared as int; streaming the
        // enumerators themselves would not match the column type.
        const int noSync = tr40Telegram::Status_NoSync;
        const int size = tr40Telegram::Status_SizeError;
        const int checksum = tr40Telegram::Status_ChecksumError;
        const int invalid = tr40Telegram::Status_InvalidCommand;

        QTest::newRow("empty") << QByteArray() << noSync << 25 << before << 6;
        QTest::newRow("no start byte") << hex("0011222E2E") << noSync << 25 << before << 6;
        QTest::newRow("start byte alone") << hex("AA") << size << 25 << before << 6;
        // Length byte 5 asks for seven bytes in total, two for start and length and five after
        // them, but only four are there.
        QTest::newRow("checksum byte missing") << hex("AA051902") << size << 25 << before << 6;
        QTest::newRow("one byte short") << hex("AA04190201") << size << 25 << before << 6;
        QTest::newRow("length byte 0 refused") << hex("AA002E2E") << size << 25 << before << 6;
        // The 200 bytes that follow are more than the 128 the length byte would ask for. The
        // refusal therefore comes from the length value itself: only 1 to 127 are accepted.
        QTest::newRow("length byte 0x80 refused") << hex("AA80") + QByteArray(200, '\0') << size << 25 << before << 6;
        QTest::newRow("length byte 0xFF refused") << hex("AAFF2E2E") << size << 25 << before << 6;
        QTest::newRow("bad checksum") << hex("AA022E2F") << checksum << 25 << before << 6;
        // The first frame ends in 00 where 2E is due, so it fails on the checksum. The complete
        // frame that starts at the sixth byte is not looked for.
        QTest::newRow("only the first start byte is tried")
                << hex("AA032E0000AA022E2E") << checksum << 25 << before << 6;
        QTest::newRow("short first frame, no retry at the next start byte")
                << hex("AA09AA022E2E") << size << 25 << before << 6;
        // Length byte 1 leaves room for the checksum alone. A sum over no bytes is 0 and matches,
        // so the frame gets past the checksum test and is refused for its command, which is read
        // from that same byte.
        QTest::newRow("zero-byte frame: command 0") << hex("AA0100") << invalid << 0 << before << 6;
        QTest::newRow("command 24 refused") << hex("AA021818") << invalid << 0 << before << 6;
        QTest::newRow("command 176 refused") << hex("AA02B0B0") << invalid << 0 << before << 6;
        // The checksum is right, 0xFF + 0x01 = 0x100 and so 00, which leaves the command as the
        // only reason to refuse. The command becomes 0 while parameters and length keep their
        // earlier values.
        QTest::newRow("command 0xFF refused") << hex("AA03FF0100") << invalid << 0 << before << 6;

        // The length is that of the frame, 4, and not the 6 bytes consumed. A caller that cuts
        // frames out of a stream has to find the start byte itself.
        QTest::newRow("leading garbage skipped, not counted")
                << hex("0011AA022E2E") << 0 << 46 << QVector<int>{} << 4;
        QTest::newRow("bytes after the frame ignored")
                << hex("AA022E2E5566AA") << 0 << 46 << QVector<int>{} << 4;
        QTest::newRow("command 25") << hex("AA021919") << 0 << 25 << QVector<int>{} << 4;
        QTest::newRow("command 175 with parameters") << hex("AA04AF0102B2") << 0 << 175 << QVector<int>{1, 2} << 6;
        QTest::newRow("error response 64") << hex("AA03400545") << 0 << 64 << QVector<int>{5} << 5;
        QTest::newRow("accepted response 128") << hex("AA028080") << 0 << 128 << QVector<int>{} << 4;
        // The command test is a range check from 25 to 175, not a search in the enumeration, so
        // numbers without a name pass.
        QTest::newRow("unnamed command 30 accepted") << hex("AA021E1E") << 0 << 30 << QVector<int>{} << 4;
        QTest::newRow("unnamed command 100 accepted") << hex("AA026464") << 0 << 100 << QVector<int>{} << 4;
        // FF and 80 must come back as 255 and 128, not as -1 and -128. The checksum is 0x1C + 0xFF
        // + 0x80 = 0x19B, so 9B.
        QTest::newRow("parameters read unsigned") << hex("AA041CFF809B") << 0 << 28 << QVector<int>{255, 128} << 6;

        // 125 parameters plus command and checksum make 127, the largest length byte that parse
        // accepts. Start and length byte bring the whole frame to 129.
        tr40Telegram longest;
        longest.setCommand(29);
        longest.setParameters(QVector<int>(125, 0x41));
        QTest::newRow("125 parameters, length byte 0x7F")
                << longest.serialize() << 0 << 29 << QVector<int>(125, 0x41) << 129;
    }
    void parse()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, status);
        QFETCH(int, command);
        QFETCH(QVector<int>, parameters);
        QFETCH(int, length);
        tr40Telegram telegram;
        // This first frame gives the three fields values that differ from those of a new telegram,
        // so a failed parse that cleared them would be noticed.
        QCOMPARE(telegram.parse(hex("AA041902011C")), int(tr40Telegram::Status_Ok));
        QCOMPARE(telegram.parse(data), status);
        QCOMPARE(telegram.command(), command);
        QCOMPARE(telegram.parameters(), parameters);
        QCOMPARE(telegram.length(), length);
    }

    // A frame that the class rejects still fills command and parameters,
    // but not the length.
    void rejectedFrameKeepsItsFields()
    {
        // The frame itself is well formed and its command 175 is in range, so the refusal can only
        // come from isValid. The length stays 0 because it is stored only for an accepted frame;
        // do not take a filled command as proof of success.
        tr40TelegramRejecting telegram;
        QCOMPARE(telegram.parse(hex("AA04AF0102B2")), int(tr40Telegram::Status_InvalidCommand));
        QCOMPARE(telegram.command(), 175);
        QCOMPARE(telegram.parameters(), (QVector<int>{1, 2}));
        QCOMPARE(telegram.length(), 0);
    }

    // parse(serialize(t)) gives t back for any command and parameter list.
    void roundTrip()
    {
        // A fixed seed repeats the same sequence in each run, so a failing round can be
        // reproduced.
        QRandomGenerator random(0x7240);
        for (int round = 0; round < 3000; ++round) {
            tr40Telegram sent;
            // The upper bound is exclusive, which gives 25 to 175. The next line likewise gives 0
            // to 125 parameters, so the frames stay within what parse accepts.
            sent.setCommand(int(random.bounded(25, 176)));
            sent.setParameters(randomParameters(random, int(random.bounded(126))));
            const QByteArray frame = sent.serialize();

            tr40Telegram received;
            QCOMPARE(received.parse(frame), int(tr40Telegram::Status_Ok));
            QCOMPARE(received.command(), sent.command());
            QCOMPARE(received.parameters(), sent.parameters());
            QCOMPARE(received.length(), frame.size());
            QCOMPARE(received.serialize(), frame);
        }
    }

    // Arbitrary bytes from the network: parse stays inside the data, gives
    // one of its statuses, and what it accepts is exactly a frame of the data.
    void arbitraryBytes()
    {
        QRandomGenerator random(0xAA02);
        for (int round = 0; round < 20000; ++round) {
            // The array starts with undefined content, and the loop below writes each byte before
            // it is read. One byte in four is forced to 0xAA, so that start bytes are frequent and
            // also turn up inside frames.
            QByteArray data(int(random.bounded(24)), Qt::Uninitialized);
            for (char& byte : data)
                byte = random.bounded(4) == 0 ? char(0xAA) : char(random.bounded(256));
            // Small length bytes make complete frames likely.
            const int start = data.indexOf(char(0xAA));
            // Both the start byte and the byte after it must exist before the length is replaced
            // by 1 to 7. The first start byte stays where it is, so start still names the one that
            // parse will find.
            if (start >= 0 && start + 1 < data.size() && random.bounded(2))
                data[start + 1] = char(random.bounded(1, 8));
            // Half the frames get a matching checksum.
            if (start >= 0 && start + 1 < data.size() && random.bounded(2)) {
                // Read as signed, as values above 127 are no valid length; they turn negative and
                // are left out by the test below. The checksum belongs at start + 1 + length, the
                // last byte of the frame.
                const int length = qint8(data.at(start + 1));
                if (length >= 1 && start + 1 + length < data.size())
                    data[start + 1 + length] = char(tr40Telegram::checksum(data, start, length));
            }

            tr40Telegram telegram;
            const int status = telegram.parse(data);
            QVERIFY(status <= 0 && status >= tr40Telegram::Status_InvalidCommand);
            if (status == tr40Telegram::Status_Ok) {
                // Serializing again must reproduce the slice that begins at the first start byte,
                // which ties command, parameters, length and checksum to the input at once.
                QCOMPARE(telegram.serialize(), data.mid(start, telegram.length()));
            } else if (status != tr40Telegram::Status_InvalidCommand) {
                // For the missing start byte, the bad size and the bad checksum, the telegram must
                // look untouched. An invalid command is left out because parse may have written
                // fields by then.
                QCOMPARE(telegram.command(), 0);
                QVERIFY(telegram.parameters().isEmpty());
            }
        }
    }

    void helpers_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("checksum");
        QTest::addColumn<int>("command");
        QTest::newRow("whole frame") << hex("AA031C021E") << 0 << 3 << 0x1E << 28;
        // With length 1 nothing lies between the length byte and the checksum, so the sum is 0.
        // This is a result, unlike -1, which reports a range outside the data.
        QTest::newRow("no bytes to sum") << hex("AA0100") << 0 << 1 << 0 << 0;
        // Length 3 means that the bytes at positions 2 and 3 are summed, and position 3 is
        // missing. The command at position 2 can still be read, hence 28.
        QTest::newRow("summed bytes missing") << hex("AA031C") << 0 << 3 << -1 << 28;
        QTest::newRow("command byte missing") << hex("AA03") << 0 << 3 << -1 << 0;
        QTest::newRow("start beyond the data") << hex("AA03") << 9 << 3 << -1 << 0;
        QTest::newRow("negative start") << hex("AA031C021E") << -1 << 3 << -1 << 0;
        // start + 1 + length would overflow an int here and could pass for a small number. The
        // check must be done in a wider type or by subtraction.
        QTest::newRow("huge length does not wrap") << hex("AA031C021E") << 0 << INT_MAX << -1 << 28;
    }
    void helpers()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, checksum);
        QFETCH(int, command);
        QCOMPARE(tr40Telegram::checksum(data, start, length), checksum);
        QCOMPARE(tr40Telegram::parseCommand(data, start), command);
        tr40Telegram telegram;
        telegram.setParameters({7});
        // The bytes needed run up to position start + length, the last one before the checksum;
        // the checksum byte itself is not required. Widening start first keeps the sum from
        // overflowing.
        const bool inside = start >= 0 && qint64(start) + 1 + length <= data.size();
        QCOMPARE(telegram.parseParameters(data, start, length),
                 int(inside ? tr40Telegram::Status_Ok : tr40Telegram::Status_SizeError));
        if (!inside)
            QCOMPARE(telegram.parameters(), QVector<int>{7});
    }

    void parameterAccess()
    {
        tr40Telegram telegram;
        QCOMPARE(telegram.command(), 0);
        QCOMPARE(telegram.length(), 0);
        QVERIFY(telegram.name().isEmpty());
        QVERIFY(telegram.isValid());

        telegram.setParameters({4, 5, 6});
        QCOMPARE(telegram.parametersCount(), 3);
        QCOMPARE(telegram.parameter(2), 6);
        // Reading outside the list, on either side, gives 0 and does not fail. A caller that must
        // tell a missing parameter from a zero has to look at parametersCount.
        QCOMPARE(telegram.parameter(5), 0);
        QCOMPARE(telegram.parameter(-1), 0);
        telegram.setParameter2(9);
        QCOMPARE(telegram.parameters(), (QVector<int>{4, 5, 9}));

        telegram.setParameters({4, 5});
        QCOMPARE(telegram.parameter2(), 0);
        // Writing a parameter that is not there does not grow the telegram.
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        // The message has to be announced before the call that causes it. The test also fails if
        // no matching warning arrives, so this proves that the write was reported and not silently
        // dropped.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has no parameter 2"));
        telegram.setParameter2(9);
        QCOMPARE(telegram.parameters(), (QVector<int>{4, 5}));
    }
};

// The macro supplies main with an application object that needs no display. The generated moc file
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_tr40Telegram)
#include "tst_tr40Telegram.moc"
