/*
 * Checks the request side and the shared base: the bytes that serialize() produces, and how
 * wnipTelegram parses a header, peeks at a raw datagram and copies out parameters. Expected
 * datagrams are written by hand, including the length field, so nothing in them is taken from the
 * code being tested. Requests are serialized while the table is being built and only their bytes
 * are stored, whereas the parse tests create a new telegram for each row. Several of those first
 * store a marker value, so that a failed parse can be shown to change nothing.
 */
#include "wnip/telegrams/wnipTelegram.h"
#include "wnip/telegrams/wnipTelegramBroadcasting_EthernetRequest.h"
#include "wnip/telegrams/wnipTelegramBroadcasting_GetModel.h"
#include "wnip/telegrams/wnipTelegramBroadcasting_GetModelName.h"
#include "wnip/telegrams/wnipTelegramBroadcasting_GetVersion.h"
#include "wnip/telegrams/wnipTelegramUdp_EthernetRequest.h"
#include "wnip/telegrams/wnipTelegramUdp_GetPresetCount.h"
#include "wnip/telegrams/wnipTelegramUdp_GetPresetName.h"
#include "wnip/telegrams/wnipTelegramUdp_SetDhcpMode.h"
#include "wnip/telegrams/wnipTelegramUdp_SetIpAddress.h"
#include "wnip/telegrams/wnipTelegramUdp_SetNetworkMask.h"

#include <QtTest>

using namespace Vek;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Length, category and command, then the name and the rest of the body.
QByteArray datagram(const char* head, const char* commandName, const char* tail = "")
{
    // The length in head is not computed and has to count the header, the name and the tail. For
    // SET_IPADR that is 4 + 9 + 8 = 21, written 0015.
    return hex(head) + QByteArray(commandName) + hex(tail);
}

// The target device for the requests that carry a MAC address. In hex rows it appears as
// 001122334455.
const tcMacAddress s_device(QStringLiteral("00:11:22:33:44:55"));

} // namespace

// The private slots are run by Qt Test. Those with a _data partner run once per row, while
// classNames() has none and runs once.
class tst_wnipTelegram : public QObject
{
    Q_OBJECT
private slots:
    // Every request: its class name and its exact bytes on the wire.
    void requestBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QByteArray>("expected");

        {
            // Each block limits t to one row, so settings cannot leak into the next. The object
            // may go out of scope because serialize() has already returned its bytes.
            wnipTelegramBroadcasting_EthernetRequest t;
            // Written entirely in hex, name included, so that one row checks the layout without
            // datagram(). Four header bytes and the seven letters of ETH_REQ make 11 (000B).
            QTest::newRow("broadcasting ETH_REQ") << t.name() << t.serialize()
                    << hex("000B80004554485F524551");
        }
        {
            wnipTelegramBroadcasting_EthernetRequest t;
            // ETH_REQ addresses no single device: even with an address set, the bytes equal those
            // of the row above.
            t.setMacAddress(s_device);
            QTest::newRow("broadcasting ETH_REQ leaves a set MAC out") << t.name() << t.serialize()
                    << datagram("000B8000", "ETH_REQ");
        }
        {
            wnipTelegramUdp_EthernetRequest t;
            QTest::newRow("unicast ETH_REQ") << t.name() << t.serialize() << datagram("000B8100", "ETH_REQ");
        }
        {
            wnipTelegramBroadcasting_GetModel t;
            t.setMacAddress(s_device);
            // The MAC address goes between the command and the name, so the length is 4 + 6 + 9 =
            // 19 (0013).
            QTest::newRow("GET_MODEL for a device") << t.name() << t.serialize()
                    << datagram("00138040001122334455", "GET_MODEL");
        }
        {
            wnipTelegramBroadcasting_GetModel t;
            // Setting an empty address is not the same as setting none. It is filled up to six
            // zeros and sent, and the length stays at 19.
            t.setMacAddress(tcMacAddress());
            QTest::newRow("GET_MODEL with an empty address sends six zeros") << t.name() << t.serialize()
                    << datagram("00138040000000000000", "GET_MODEL");
        }
        {
            wnipTelegramBroadcasting_GetModel t;
            // Without a call to setMacAddress() the six bytes are left out altogether, and the
            // length drops to 4 + 9 = 13 (000D).
            QTest::newRow("GET_MODEL without a target has no MAC bytes") << t.name() << t.serialize()
                    << datagram("000D8040", "GET_MODEL");
        }
        {
            wnipTelegramBroadcasting_GetModelName t;
            t.setMacAddress(s_device);
            QTest::newRow("GET_MODEL_NAME") << t.name() << t.serialize()
                    << datagram("00188041001122334455", "GET_MODEL_NAME");
        }
        {
            wnipTelegramBroadcasting_GetVersion t;
            t.setMacAddress(s_device);
            QTest::newRow("GET_VERSION") << t.name() << t.serialize()
                    << datagram("00158042001122334455", "GET_VERSION");
        }
        {
            wnipTelegramUdp_GetPresetName t;
            // A new request asks for index 1, not 0. The index follows the name as one byte,
            // making 4 + 15 + 1 = 20 (0014).
            QTest::newRow("GET_PRESET_NAME default index 1") << t.name() << t.serialize()
                    << datagram("00148144", "GET_PRESET_NAME", "01");
        }
        {
            wnipTelegramUdp_GetPresetName t;
            t.setIndex(4);
            QTest::newRow("GET_PRESET_NAME index 4") << t.name() << t.serialize()
                    << datagram("00148144", "GET_PRESET_NAME", "04");
        }
        {
            wnipTelegramUdp_GetPresetCount t;
            QTest::newRow("GET_PRESET_COUNT") << t.name() << t.serialize()
                    << datagram("00148143", "GET_PRESET_COUNT");
        }
        {
            wnipTelegramUdp_SetDhcpMode t;
            // A new request switches DHCP on; switching it off takes an explicit
            // setEnabled(false).
            QTest::newRow("SET_DHCPMODE default on") << t.name() << t.serialize()
                    << datagram("00118102", "SET_DHCPMODE", "01");
        }
        {
            wnipTelegramUdp_SetDhcpMode t;
            t.setEnabled(false);
            QTest::newRow("SET_DHCPMODE off") << t.name() << t.serialize()
                    << datagram("00118102", "SET_DHCPMODE", "00");
        }
        {
            wnipTelegramUdp_SetIpAddress t;
            t.setHost(QHostAddress(QStringLiteral("192.168.0.10")));
            t.setGateway(QHostAddress(QStringLiteral("192.168.0.1")));
            QTest::newRow("SET_IPADR host and gateway") << t.name() << t.serialize()
                    << datagram("00158103", "SET_IPADR", "C0A8000AC0A80001");
        }
        {
            wnipTelegramUdp_SetIpAddress t;
            // Addresses that were not set are still sent as four zero bytes each, so the length
            // does not change.
            QTest::newRow("SET_IPADR defaults to zeros") << t.name() << t.serialize()
                    << datagram("00158103", "SET_IPADR", "0000000000000000");
        }
        {
            wnipTelegramUdp_SetNetworkMask t;
            t.setMask(QHostAddress(QStringLiteral("255.255.240.0")));
            QTest::newRow("SET_NETMASK") << t.name() << t.serialize()
                    << datagram("0013810B", "SET_NETMASK", "FFFFF000");
        }
        {
            wnipTelegram t;
            // A plain telegram has neither name nor MAC address nor parameters, which leaves the
            // four header bytes.
            t.setCategory(0x81);
            t.setCommand(7);
            QTest::newRow("bare telegram: length, category, command") << t.name() << t.serialize()
                    << hex("00048107");
        }
        {
            wnipTelegram t;
            t.setCategory(0x80);
            t.setCommand(9);
            // Each parameter takes one byte and higher bits are dropped without an error: 0x1FF
            // and -1 both become FF. The length is 4 + 3 = 7.
            t.setParameters({0x1FF, -1, 3});
            QTest::newRow("parameters sent as their low byte") << t.name() << t.serialize()
                    << hex("00078009FFFF03");
        }
    }
    void requestBytes()
    {
        QFETCH(QByteArray, actual);
        QFETCH(QByteArray, expected);
        // Compared as hex text with a space between bytes, so that a mismatch can be read byte by
        // byte.
        QCOMPARE(actual.toHex(' '), expected.toHex(' '));
    }

    void classNames()
    {
        // Only the derived classes carry a name, and theirs includes the namespace.
        QCOMPARE(wnipTelegram().name(), QString());
        QCOMPARE(wnipTelegramBroadcasting_EthernetRequest().name(),
                 QStringLiteral("Vek::wnipTelegramBroadcasting_EthernetRequest"));
        QCOMPARE(wnipTelegramUdp_SetIpAddress().name(), QStringLiteral("Vek::wnipTelegramUdp_SetIpAddress"));
        QCOMPARE(wnipTelegramUdp_GetPresetCount().name(), QStringLiteral("Vek::wnipTelegramUdp_GetPresetCount"));
    }

    void macAddressIsSixBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("stored");
        // A stored address is six bytes long whatever was passed in: short input gets zeros at the
        // end, and long input keeps its first six.
        QTest::newRow("four bytes padded") << hex("01020304") << hex("010203040000");
        QTest::newRow("eight bytes cut") << hex("0102030405060708") << hex("010203040506");
        QTest::newRow("six bytes kept") << hex("0a0b0c0d0e0f") << hex("0a0b0c0d0e0f");
    }
    void macAddressIsSixBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, stored);
        wnipTelegram t;
        // Before any address is set the stored value is empty, not six zeros. The request rows
        // with and without a target depend on this difference.
        QVERIFY(t.macAddress().address().isEmpty());
        t.setMacAddress(bytes);
        QCOMPARE(t.macAddress().address(), stored);
        // Ten bytes (000A): the header with category and command still 0, then the address as
        // stored, showing that the wire gets the adjusted form.
        QCOMPARE(t.serialize(), hex("000A0000") + stored);
    }

    void parseHeader_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("category");
        QTest::newRow("empty") << QByteArray() << -1 << 0x42;
        QTest::newRow("single byte") << hex("00") << -1 << 0x42;
        // The length field is 0x0010, or 16, against three bytes present, so the result is -2 and
        // the category byte is not taken over, although it is there.
        QTest::newRow("length 16, three bytes present") << hex("001080") << -2 << 0x42;
        QTest::newRow("length beyond anything present") << hex("FFFF8100") << -2 << 0x42;
        // The length covers only itself, so there is no category to read. The base accepts this
        // with status 0 and stores 0xFF; the reply classes return -3 for lengths below 4.
        QTest::newRow("length 2 has no category") << hex("0002") << 0 << 0xFF;
        QTest::newRow("whole datagram") << hex("0004810A") << 0 << 0x81;
        // Length 3 is enough for the category. The 99 behind it is outside the telegram.
        QTest::newRow("bytes beyond the length ignored") << hex("00038099") << 0 << 0x80;
    }
    void parseHeader()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, status);
        QFETCH(int, category);
        wnipTelegram t;
        // The marker matches no category in the accepted rows, so finding 0x42 afterwards means
        // that the parse left the field alone.
        t.setCategory(0x42);
        QCOMPARE(t.parse(data), status);
        QCOMPARE(int(t.category()), category);
    }

    void peek_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("command");
        QTest::newRow("empty") << QByteArray() << -1 << -1;
        QTest::newRow("one byte") << hex("01") << -1 << -1;
        // The length needs two bytes and the command four. The length is returned as written,
        // 0x012C or 300, without asking whether that many bytes have arrived.
        QTest::newRow("three bytes") << hex("012C81") << 300 << -1;
        QTest::newRow("command below 0x80") << hex("FFFE8142") << 65534 << 0x42;
        // The length is unsigned but the command comes back as a signed byte, so 0x80 is -128 and
        // not 128.
        QTest::newRow("command 0x80 and above is negative") << hex("00048180") << 4 << -128;
    }
    void peek()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, length);
        QFETCH(int, command);
        // Both are static and work on raw bytes, so a caller can look at a datagram before
        // creating a telegram for it.
        QCOMPARE(wnipTelegram::peekLength(data), length);
        QCOMPARE(wnipTelegram::peekCommand(data), command);
    }

    void parseParameters_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("status");
        QTest::addColumn<QVector<int>>("parameters");
        // The test data is 00 80 FF 01. Three bytes from index 1 are stored as unsigned values, so
        // 0x80 becomes 128.
        QTest::newRow("all from 1") << 1 << 3 << 0 << QVector<int>{0x80, 0xFF, 0x01};
        // Starting exactly at the end is valid for a count of 0. It counts as success and replaces
        // the old parameters with an empty list.
        QTest::newRow("none at the end") << 4 << 0 << 0 << QVector<int>{};
        // Index 2 plus 3 is 5, one more than the four bytes present. Nothing is copied, not even
        // the two bytes that would fit.
        QTest::newRow("one past the end") << 2 << 3 << -2 << QVector<int>{9};
        QTest::newRow("start beyond the data") << 7 << 1 << -2 << QVector<int>{9};
        QTest::newRow("negative start") << -1 << 2 << -2 << QVector<int>{9};
        QTest::newRow("negative count") << 1 << -1 << -2 << QVector<int>{9};
        // 1 + INT_MAX does not fit in an int. The range check has to avoid that sum, or a wrapped
        // negative end could pass as valid.
        QTest::newRow("huge count does not wrap") << 1 << INT_MAX << -2 << QVector<int>{9};
    }
    void parseParameters()
    {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, status);
        QFETCH(QVector<int>, parameters);
        wnipTelegram t;
        // The 9 is a marker: rows with status -2 expect it back, which proves that a refused call
        // keeps the old parameters.
        t.setParameters({9});
        QCOMPARE(t.parseParameters(hex("0080FF01"), start, count), status);
        QCOMPARE(t.parameters(), parameters);
        // Reading before the first or after the last entry returns 0 and needs no check by the
        // caller. When the list is empty, index 0 is already past the end.
        QCOMPARE(t.parameter(-1), 0);
        QCOMPARE(t.parameter(parameters.size()), 0);
    }
};

QTEST_GUILESS_MAIN(tst_wnipTelegram)
#include "tst_wnipTelegram.moc"
