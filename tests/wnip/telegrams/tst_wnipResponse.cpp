/*
 * Checks how the reply telegrams are constructed and how they decode datagrams. The tables hold
 * raw bytes, written out in hex or assembled by reply() with a matching length field; each test
 * slot parses them and compares the status, header fields or getters with its row. The
 * constructed() and parse() slots work through the wnipTelegram base by way of a Factory, while
 * the getter tests create the concrete class. Qt Test runs a slot once for each row that the slot
 * of the same name ending in _data has added. Category 0x80 is the broadcasting family and 0x81
 * the unicast one.
 */
#include "wnip/telegrams/wnipResponseBroadcasting_GetModel.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetModelName.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetVersion.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetCount.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetName.h"
#include "wnip/telegrams/wnipResponseUdp_SetDhcpName.h"
#include "wnip/telegrams/wnipResponseUdp_SetDnsPrimary.h"
#include "wnip/telegrams/wnipResponseUdp_SetDnsSecondary.h"
#include "wnip/telegrams/wnipResponseUdp_SetGateway.h"
#include "wnip/telegrams/wnipResponseUdp_SetInitialConfiguration.h"
#include "wnip/telegrams/wnipResponseUdp_SetMacAddress.h"
#include "wnip/telegrams/wnipResponseUdp_SetNetworkMask.h"
#include "wnip/telegrams/wnipResponse_EthernetRequest.h"
#include "wnip/telegrams/wnipResponse_FirmwareVersionRequest.h"
#include "wnip/telegrams/wnipResponse_Reset.h"
#include "wnip/telegrams/wnipResponse_SetDhcpMode.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace Vek;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so a typing slip shortens the data
// instead of failing. When adding a row, count its bytes against its length field.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A reply datagram: length, category, command, payload.
QByteArray reply(quint8 iCategory, quint8 iCommand, const QByteArray& rPayload)
{
    // The length counts the four header bytes as well as the payload, so an empty payload gives 4
    // and the 44 settings bytes give 48 (0x0030).
    const int length = rPayload.size() + 4;
    QByteArray data;
    // High byte first. Both halves are cut to eight bits, so the field is right only for payloads
    // of up to 65531 bytes.
    data.append(char(length >> 8));
    data.append(char(length & 0xFF));
    data.append(char(iCategory));
    data.append(char(iCommand));
    return data + rPayload;
}

// The network settings of a device as its ETH_REQ reply carries them.
QByteArray settingsPayload(quint8 iDhcp)
{
    // The order of the appends fixes the offsets: DHCP at 0, name at 1 to 15, the skipped byte at
    // 16, MAC at 17 to 22, host at 23, mask at 27, gateway at 31, the DNS servers at 35 and 39,
    // and the count at 43. Inserting a byte shifts every field behind it.
    QByteArray payload;
    payload.append(char(iDhcp));
    // The explicit size is needed because the constructor would otherwise stop at the first zero.
    // Eight letters and seven zeros fill the 15-byte field.
    payload.append(QByteArray("studio-a\0\0\0\0\0\0\0", 15));
    payload.append(char(0x5A)); // not read
    payload.append(hex("0011223344AB"));
    payload.append(hex("C0A8000A")); // host
    payload.append(hex("FFFFF000")); // mask
    payload.append(hex("C0A80001")); // gateway
    payload.append(hex("C0A80035")); // dns 1
    payload.append(hex("C0A80036")); // dns 2
    // Above 127 on purpose: a getter that treated the byte as signed would return -56 instead of
    // 200.
    payload.append(char(0xC8)); // occupied by 200
    return payload;
}

using Factory = std::function<std::unique_ptr<wnipTelegram>()>;

// Lets a table row name a class without holding an object. A unique_ptr cannot be copied into test
// data, but a std::function can, and each call gives the test a telegram in its constructed state.
// The object is deleted through the base pointer, so wnipTelegram needs a virtual destructor.
template <class T>
Factory make()
{
    return [] { return std::unique_ptr<wnipTelegram>(new T); };
}

// Both ETH_REQ replies share one set of getters; so do their tests.
struct NetworkSettings
{
    // A plain copy of the getter results, so that one test body can check both classes after the
    // parsed telegram is gone. The fields are filled by position in read().
    bool dhcpEnabled;
    QString dhcpName;
    tcMacAddress macAddress;
    QHostAddress hostAddress, hostMask, gateway, dns1, dns2;
    int occupiedCount;
};

// Works for any class that has these getters, without needing them in a common base. The status
// goes out by reference because the return value is taken up by the settings.
template <class T>
NetworkSettings read(const QByteArray& rData, int& rStatus)
{
    T reply;
    rStatus = reply.parse(rData);
    // The order must follow the fields of NetworkSettings. The five addresses share one type, so
    // swapping two of them would still compile and only show up as a failing comparison.
    return {reply.dhcpEnabled(), reply.dhcpName(), reply.macAddress(), reply.hostAddress(), reply.hostMask(),
            reply.gateway(), reply.dns1(), reply.dns2(), reply.occupiedCount()};
}

} // namespace

// Makes the type usable as a test data column. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace and ahead of the first addColumn<Factory>().
Q_DECLARE_METATYPE(Factory)

class tst_wnipResponse : public QObject
{
    Q_OBJECT
private slots:
    // Every reply class: its name, category, command and constructed payload.
    void constructed_data()
    {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("command");
        // The number of payload entries a new object holds, not a value: 16 stands for sixteen
        // zeros.
        QTest::addColumn<int>("parameters");

        // The one string serves as row title and, with the namespace put in front, as the expected
        // name(). It must therefore match the class given to make<>() exactly.
        auto row = [](const char* name, Factory factory, int category, int command, int parameters) {
            QTest::newRow(name) << factory << QStringLiteral("Vek::") + QLatin1String(name) << category
                                << command << parameters;
        };
        // The ETH_REQ replies start with no payload entries at all, so their getters have nothing
        // to read until a datagram has been parsed.
        row("wnipResponseBroadcasting_EthernetRequest", make<wnipResponseBroadcasting_EthernetRequest>(), 0x80, 0, 0);
        row("wnipResponseBroadcasting_FirmwareVersionRequest",
            make<wnipResponseBroadcasting_FirmwareVersionRequest>(), 0x80, 1, 2);
        row("wnipResponseBroadcasting_GetVersion", make<wnipResponseBroadcasting_GetVersion>(), 0x80, 66, 16);
        row("wnipResponseBroadcasting_GetModel", make<wnipResponseBroadcasting_GetModel>(), 0x80, 64, 4);
        row("wnipResponseBroadcasting_GetModelName", make<wnipResponseBroadcasting_GetModelName>(), 0x80, 65, 16);
        row("wnipResponseBroadcasting_Reset", make<wnipResponseBroadcasting_Reset>(), 0x80, 4, 1);
        row("wnipResponseBroadcasting_SetDhcpMode", make<wnipResponseBroadcasting_SetDhcpMode>(), 0x80, 2, 1);
        row("wnipResponseUdp_EthernetRequest", make<wnipResponseUdp_EthernetRequest>(), 0x81, 0, 0);
        row("wnipResponseUdp_FirmwareVersionRequest", make<wnipResponseUdp_FirmwareVersionRequest>(), 0x81, 1, 2);
        row("wnipResponseUdp_GetPresetName", make<wnipResponseUdp_GetPresetName>(), 0x81, 68, 32);
        row("wnipResponseUdp_GetPresetCount", make<wnipResponseUdp_GetPresetCount>(), 0x81, 67, 2);
        row("wnipResponseUdp_Reset", make<wnipResponseUdp_Reset>(), 0x81, 4, 1);
        row("wnipResponseUdp_SetDhcpMode", make<wnipResponseUdp_SetDhcpMode>(), 0x81, 2, 1);
        row("wnipResponseUdp_SetDhcpName", make<wnipResponseUdp_SetDhcpName>(), 0x81, 9, 1);
        row("wnipResponseUdp_SetMacAddress", make<wnipResponseUdp_SetMacAddress>(), 0x81, 10, 1);
        row("wnipResponseUdp_SetNetworkMask", make<wnipResponseUdp_SetNetworkMask>(), 0x81, 11, 1);
        row("wnipResponseUdp_SetGateway", make<wnipResponseUdp_SetGateway>(), 0x81, 12, 1);
        row("wnipResponseUdp_SetDnsPrimary", make<wnipResponseUdp_SetDnsPrimary>(), 0x81, 13, 1);
        row("wnipResponseUdp_SetDnsSecondary", make<wnipResponseUdp_SetDnsSecondary>(), 0x81, 14, 1);
        row("wnipResponseUdp_SetInitialConfiguration", make<wnipResponseUdp_SetInitialConfiguration>(), 0x81, 15,
            1);
    }
    void constructed()
    {
        QFETCH(Factory, factory);
        QFETCH(QString, name);
        QFETCH(int, category);
        QFETCH(int, command);
        QFETCH(int, parameters);
        const std::unique_ptr<wnipTelegram> t = factory();
        QCOMPARE(t->name(), name);
        QCOMPARE(int(t->category()), category);
        QCOMPARE(int(t->command()), command);
        // Checks size and content in one step: a count of 2 expects {0, 0}. The untouched vectors
        // in parse_data() rest on these same sizes.
        QCOMPARE(t->parameters(), QVector<int>(parameters, 0));
        // Unlike a request, a reply has no command name, and no MAC address is set on it by
        // construction.
        QVERIFY(t->commandName().isEmpty());
        QVERIFY(t->macAddress().address().isEmpty());
    }

    // The reply parse of both families. A datagram of the other category
    // leaves command and parameters as constructed.
    void parse_data()
    {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("command");
        QTest::addColumn<QVector<int>>("parameters");

        // One class stands for each family. Their constructed sizes differ (two and four zeros),
        // which is why each has its own untouched vector.
        const Factory count = make<wnipResponseUdp_GetPresetCount>();
        const Factory model = make<wnipResponseBroadcasting_GetModel>();
        const QVector<int> countUntouched{0, 0};
        const QVector<int> modelUntouched{0, 0, 0, 0};

        // Length 6 less the four header bytes leaves two payload bytes, 05 and 02. Command 0x43 is
        // 67.
        QTest::newRow("unicast: preset count") << count << hex("000681430502") << 0 << 0x81 << 67
                                               << QVector<int>{5, 2};
        QTest::newRow("unicast: no payload") << count << hex("00048143") << 0 << 0x81 << 67 << QVector<int>{};
        // Length 5 allows a single payload byte, so 07 is kept and both FF bytes are dropped. The
        // payload takes the size found in the datagram, not the two entries it was constructed
        // with.
        QTest::newRow("unicast: bytes beyond the length ignored")
                << count << hex("0005814307FFFF") << 0 << 0x81 << 67 << QVector<int>{7};
        // The command is not compared with the one the class stands for. A preset count reply
        // accepts command 5 and stores it, so a caller has to choose the right class before
        // parsing.
        QTest::newRow("unicast: command of the datagram taken")
                << count << hex("0005810509") << 0 << 0x81 << 5 << QVector<int>{9};
        // The status is still 0 here, and the category of the datagram is stored. Only category()
        // tells the caller that command and payload were not taken over.
        QTest::newRow("unicast: broadcasting category is not read")
                << count << hex("000680430502") << 0 << 0x80 << 67 << countUntouched;
        QTest::newRow("unicast: unknown category is not read")
                << count << hex("000690430502") << 0 << 0x90 << 67 << countUntouched;
        // Fewer than two bytes cannot hold the length field, which gives -1.
        QTest::newRow("unicast: empty") << count << QByteArray() << -1 << 0x81 << 67 << countUntouched;
        QTest::newRow("unicast: one byte") << count << hex("00") << -1 << 0x81 << 67 << countUntouched;
        // The field says 8 but five bytes are present, which gives -2. Nothing of the partial
        // payload is kept.
        QTest::newRow("unicast: truncated") << count << hex("0008814305") << -2 << 0x81 << 67 << countUntouched;
        // Shows that the length is read as unsigned. Taken as a signed 16-bit number it would be
        // -1 and fall under the check for lengths that are too short, giving -3.
        QTest::newRow("unicast: length field 0xFFFF") << count << hex("FFFF81430502") << -2 << 0x81 << 67
                                                      << countUntouched;
        // A reply needs all four header bytes inside its length, so anything below 4 gives -3 even
        // when more bytes follow in the buffer.
        QTest::newRow("unicast: length 3 leaves out the command")
                << count << hex("0003814305") << -3 << 0x81 << 67 << countUntouched;
        QTest::newRow("unicast: length 0") << count << hex("0000814305") << -3 << 0x81 << 67 << countUntouched;

        QTest::newRow("broadcasting: model") << model << hex("0008804001020304FF") << 0 << 0x80 << 64
                                             << QVector<int>{1, 2, 3, 4};
        // The datagram carries command 67, yet 64 stays in place because the category does not
        // belong to this family.
        QTest::newRow("broadcasting: unicast category is not read")
                << model << hex("000681430502") << 0 << 0x81 << 64 << modelUntouched;
        QTest::newRow("broadcasting: truncated") << model << hex("00088040010203") << -2 << 0x80 << 64
                                                 << modelUntouched;
        // The category stays 0x80 here. The plain wnipTelegram accepts the same length with status
        // 0 and stores 0xFF, as parseHeader_data() in the telegram test shows.
        QTest::newRow("broadcasting: length 2") << model << hex("00028040") << -3 << 0x80 << 64 << modelUntouched;
    }
    void parse()
    {
        QFETCH(Factory, factory);
        QFETCH(QByteArray, data);
        QFETCH(int, status);
        QFETCH(int, category);
        QFETCH(int, command);
        QFETCH(QVector<int>, parameters);
        const std::unique_ptr<wnipTelegram> t = factory();
        QCOMPARE(t->parse(data), status);
        QCOMPARE(int(t->category()), category);
        QCOMPARE(int(t->command()), command);
        QCOMPARE(t->parameters(), parameters);
    }

    // The ETH_REQ replies of both families through every getter.
    void networkSettings_data()
    {
        QTest::addColumn<bool>("broadcasting");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("dhcpEnabled");
        QTest::addColumn<QString>("dhcpName");
        QTest::addColumn<QString>("macAddress");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<int>("occupiedCount");

        const QString name = QString::fromLatin1("studio-a\0\0\0\0\0\0\0", 15);
        const QStringList addresses{"192.168.0.10", "255.255.240.0", "192.168.0.1", "192.168.0.53",
                                    "192.168.0.54"};
        // A missing name is 15 zero characters, not an empty string, because dhcpName() returns
        // the whole fixed field with its padding.
        const QString noName(15, QChar(0));
        const QStringList noAddresses{"0.0.0.0", "0.0.0.0", "0.0.0.0", "0.0.0.0", "0.0.0.0"};

        // Runs the same cases through both families, since the layout after the header is
        // identical. The prefix keeps the row titles apart.
        for (const bool broadcasting : {true, false}) {
            const quint8 category = broadcasting ? 0x80 : 0x81;
            const QByteArray family = broadcasting ? "broadcasting: " : "unicast: ";
            QTest::newRow(family + "44 bytes, DHCP on")
                    << broadcasting << reply(category, 0, settingsPayload(1)) << true << name
                    << "00:11:22:33:44:AB" << addresses << 200;
            // Only the first byte differs from the row above; a mode of 2 must not count as
            // enabled.
            QTest::newRow(family + "DHCP 2 is off")
                    << broadcasting << reply(category, 0, settingsPayload(2)) << false << name
                    << "00:11:22:33:44:AB" << addresses << 200;
            // A bare header is accepted with status 0, and fields beyond the end of the payload
            // read as zero.
            QTest::newRow(family + "empty payload reads zeros")
                    << broadcasting << reply(category, 0, QByteArray()) << false << noName << "00:00:00:00:00:00"
                    << noAddresses << 0;
            QTest::newRow(family + "payload cut inside the host address")
                    << broadcasting << reply(category, 0, settingsPayload(1).left(25)) << true << name
                    << "00:11:22:33:44:AB" << QStringList{"192.168.0.0", "0.0.0.0", "0.0.0.0", "0.0.0.0", "0.0.0.0"}
                    << 0;
            QTest::newRow(family + "other category reads nothing")
                    << broadcasting << reply(broadcasting ? 0x81 : 0x80, 0, settingsPayload(1)) << false << noName
                    << "00:00:00:00:00:00" << noAddresses << 0;
        }
    }
    void networkSettings()
    {
        QFETCH(bool, broadcasting);
        QFETCH(QByteArray, data);
        // A value that no row expects, so the comparison below would fail if the status were never
        // written.
        int status = -99;
        // The class is a template argument and must be known at compile time, so the bool column
        // picks between two instantiations.
        const NetworkSettings s = broadcasting ? read<wnipResponseBroadcasting_EthernetRequest>(data, status)
                                               : read<wnipResponseUdp_EthernetRequest>(data, status);
        QCOMPARE(status, 0);
        QTEST(s.dhcpEnabled, "dhcpEnabled");
        QTEST(s.dhcpName, "dhcpName");
        // Holds for every row, including the empty and the cut payload: the name never shrinks to
        // the bytes received.
        QCOMPARE(s.dhcpName.size(), 15);
        QTEST(s.macAddress.toString(), "macAddress");
        // Same order as the lists in networkSettings_data(): host, mask, gateway, first DNS,
        // second DNS.
        const QStringList addresses{s.hostAddress.toString(), s.hostMask.toString(), s.gateway.toString(),
                                    s.dns1.toString(), s.dns2.toString()};
        QTEST(addresses, "addresses");
        QTEST(s.occupiedCount, "occupiedCount");
    }

    void version_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QVector<quint32>>("versions");
        // Four numbers of four bytes, lowest byte first: 02 01 00 00 is 0x0102. The last one uses
        // all 32 bits, which a signed int could not hold.
        QTest::newRow("little-endian numbers")
                << hex("01000000" "02010000" "04030201" "FFFFFFFF")
                << QVector<quint32>{1, 0x0102, 0x01020304, 0xFFFFFFFFu};
        // Nine bytes cover two numbers and the first byte of the third. That byte is the lowest,
        // so the third reads 0xFF and the fourth 0.
        QTest::newRow("payload cut inside the third") << hex("0100000002010000FF")
                                                      << QVector<quint32>{1, 0x0102, 0xFF, 0};
        QTest::newRow("no payload") << QByteArray() << QVector<quint32>{0, 0, 0, 0};
    }
    void version()
    {
        QFETCH(QByteArray, payload);
        wnipResponseBroadcasting_GetVersion t;
        QCOMPARE(t.parse(reply(0x80, 66, payload)), 0);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of macro arguments.
        QTEST((QVector<quint32>{t.versionA(), t.versionB(), t.versionC(), t.versionD()}), "versions");
    }

    void model_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("vendorId");
        QTest::addColumn<int>("productId");
        // Here the high byte comes first, the reverse of the version numbers: 01 02 is 258 and 03
        // 04 is 772. Length 8 ends the payload before the FF.
        QTest::newRow("identifiers, byte beyond the length ignored") << hex("0008804001020304FF") << 258 << 772;
        // EF and AA have their top bit set; sign extension of either would spoil the result.
        QTest::newRow("high bytes unsigned") << hex("00088040EFBE55AA") << 0xEFBE << 0x55AA;
        // Length 6 leaves only the vendor bytes 00 01. The product reads 0 and the status is still
        // 0.
        QTest::newRow("product missing") << hex("000680400001") << 1 << 0;
        QTest::newRow("unicast category reads nothing") << hex("0008814001020304") << 0 << 0;
    }
    void model()
    {
        QFETCH(QByteArray, data);
        wnipResponseBroadcasting_GetModel t;
        QCOMPARE(t.parse(data), 0);
        QTEST(t.vendorId(), "vendorId");
        QTEST(t.productId(), "productId");
    }

    // Model and preset names: the payload up to the first zero, as UTF-8.
    void names_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("name");
        QTest::newRow("zero padded") << QByteArray("Tarn-40\0\0\0\0\0\0\0\0\0", 16) << "Tarn-40";
        // Size 5 keeps the zero and the letters behind it in the payload, so the row proves that
        // the getter stops there and not the constructor.
        QTest::newRow("stops at the first zero") << QByteArray("ab\0cd", 5) << "ab";
        QTest::newRow("no zero at all") << QByteArray("Morning") << "Morning";
        // The u with its two dots takes two bytes, so eight bytes become seven characters.
        // Decoding byte by byte as Latin-1 would give eight.
        QTest::newRow("UTF-8") << QByteArray("Bühne 2") << QString::fromUtf8("Bühne 2");
        QTest::newRow("empty payload") << QByteArray() << "";
        QTest::newRow("leading zero") << QByteArray("\0x", 2) << "";
    }
    void names()
    {
        QFETCH(QByteArray, payload);
        // Both classes get the same payload, which keeps their decoding in step. The rows are
        // mostly shorter than the 16 and 32 entries the objects start with, so the size received
        // decides.
        wnipResponseBroadcasting_GetModelName model;
        QCOMPARE(model.parse(reply(0x80, 65, payload)), 0);
        QTEST(model.modelName(), "name");
        wnipResponseUdp_GetPresetName preset;
        QCOMPARE(preset.parse(reply(0x81, 68, payload)), 0);
        QTEST(preset.presetName(), "name");
    }

    // Preset count and status bytes.
    void singleBytes_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("presetCount");
        QTest::addColumn<int>("status");
        // The two expected values come from different bytes: the status is byte 0 (5) and the
        // preset count is byte 1 (2).
        QTest::newRow("two bytes") << hex("000681430502") << 2 << 5;
        QTest::newRow("unsigned") << hex("00068143FFC8") << 200 << 255;
        // With a single byte the status is still there, while the count lies past the end and
        // reads 0.
        QTest::newRow("one byte") << hex("0005814309") << 0 << 9;
        QTest::newRow("none") << hex("00048143") << 0 << 0;
    }
    void singleBytes()
    {
        QFETCH(QByteArray, data);
        wnipResponseUdp_GetPresetCount count;
        QCOMPARE(count.parse(data), 0);
        QTEST(count.presetCount(), "presetCount");
        // The status replies read byte 0 whatever the command.
        wnipResponseUdp_SetNetworkMask status;
        QCOMPARE(status.parse(data), 0);
        QTEST(status.status(), "status");
        wnipResponseBroadcasting_Reset broadcastingStatus;
        // Turns the unicast datagram into a broadcasting one, without which the reset reply would
        // skip the payload. It has to come after the two unicast parses. QFETCH made a local copy,
        // so the table row stays unchanged.
        data[2] = char(0x80);
        QCOMPARE(broadcastingStatus.parse(data), 0);
        QTEST(broadcastingStatus.status(), "status");
    }
};

// Starts the tests without a GUI application. The .moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(tst_wnipResponse)
#include "tst_wnipResponse.moc"
