/*
 * Feeds short text lists of networks into the table model and compares what its rows, columns,
 * headers and signals give back. The text is parsed by a list source, which the model then owns
 * and reads whenever it fills its rows, so the expected rows follow from the text alone and not
 * from the machine. Slots ending in _data supply the rows for the slot of the same name, which
 * runs once for each of them. Two tests leave the list source: one switches sources through an
 * environment variable, which is shared by the process and therefore removed again, and one reads
 * the real host.
 */
#include "common/models/tcModelTableNetwork.h"
#include "common/utils/tcNetworkSourceHost.h"
#include "common/utils/tcNetworkSourceList.h"

#include <QNetworkConfiguration>
#include <QSignalSpy>
#include <QtTest>

using namespace Vek;

// The bearer and state constants are deprecated in Qt 5.15 with their class.
QT_WARNING_DISABLE_DEPRECATED

namespace {

// The model takes its source as an owning pointer to the abstract type, so each model in these
// tests gets a fresh source. Empty text gives a source without entries, which suits tests that
// need no rows.
std::unique_ptr<tcAbstractNetworkSource> listed(const QString& text)
{
    return std::make_unique<tcNetworkSourceList>(text);
}

// Reads a column from top to bottom in the display role, the default of data(). Values are
// compared as text, so a number and its decimal form look alike here, and so do an invalid value
// and an empty string.
QStringList column(const tcModelTableNetwork& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.data(model.index(row, column)).toString());
    return texts;
}

} // namespace

// The host network table over a given list of networks, and the list
// source itself; the host's own enumeration only inside this test's
// loopback-only network namespace.
class tst_tcModelTableNetwork : public QObject
{
    Q_OBJECT
private slots:
    void listSourceReadsEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("bearers");
        QTest::addColumn<int>("errors");
        QTest::newRow("one network") << "lab,ethernet,127.0.0.1,127.255.255.255" << QStringList{"lab"}
                                     << QList<int>{QNetworkConfiguration::BearerEthernet} << 0;
        // Spaces around fields and entries are dropped and the bearer word is matched whatever its
        // case. The final comma of the second entry leaves the broadcast field empty, which is
        // allowed.
        QTest::newRow("two entries, spaces") << " a , WLAN ,127.0.0.1,127.255.255.255 ; b,4g,::1,"
                                             << QStringList{"a", "b"}
                                             << QList<int>{QNetworkConfiguration::BearerWLAN, QNetworkConfiguration::Bearer4G}
                                             << 0;
        QTest::newRow("bearer as a number, state word") << "a,1,127.0.0.1,127.255.255.255,discovered"
                                                        << QStringList{"a"} << QList<int>{1} << 0;
        QTest::newRow("empty list") << "" << QStringList{} << QList<int>{} << 0;
        // Six entries fail, each for a reason of its own: too few fields, no name, an unknown
        // bearer, an unreadable address, an unreadable broadcast address and an unknown state.
        // Each adds one error, and the good entry after them is still read.
        QTest::newRow("bad entries are left out")
                << "x,ethernet;,ethernet,127.0.0.1,;y,radio,127.0.0.1,;z,lte,nowhere,;w,lte,127.0.0.1,bad;"
                   "v,lte,127.0.0.1,,busy;ok,unknown,127.0.0.2,"
                << QStringList{"ok"} << QList<int>{QNetworkConfiguration::BearerUnknown} << 6;
    }
    void listSourceReadsEntries()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, bearers);
        QFETCH(int, errors);
        const tcNetworkSourceList source(text);
        QStringList readNames;
        QList<int> readBearers;
        for (const tcAbstractNetworkSource::Entry& entry : source.entries()) {
            readNames.append(entry.interfaceName);
            readBearers.append(entry.bearerType);
        }
        QCOMPARE(readNames, names);
        QCOMPARE(readBearers, bearers);
        // Counting the errors shows that an entry left out is also reported, which the two lists
        // above could not tell.
        QCOMPARE(source.errors().size(), errors);
    }

    void rowsAndNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("interfaces");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QStringList>("broadcasts");
        QTest::addColumn<QStringList>("names");
        // The number in a name counts the entries of the source, not the rows shown. The IPv6
        // entry takes number 1 but gets no row, so the single row is called Network #2.
        QTest::newRow("IPv6 before IPv4 leaves a gap")
                << "lab,ethernet,::1,;lab,ethernet,127.0.0.1,127.255.255.255"
                << QStringList{"lab"} << QStringList{"127.0.0.1"} << QStringList{"127.255.255.255"}
                << QStringList{"Network #2"};
        QTest::newRow("two IPv4 addresses of one interface")
                << "lab,ethernet,127.0.0.1,127.255.255.255;lab,ethernet,127.0.1.1,127.0.1.255"
                << QStringList{"lab", "lab"} << QStringList{"127.0.0.1", "127.0.1.1"}
                << QStringList{"127.255.255.255", "127.0.1.255"} << QStringList{"Network #1", "Network #2"};
        // A missing broadcast address is shown as empty text and does not cost the network its
        // row.
        QTest::newRow("no broadcast") << "a,wlan,127.0.0.5," << QStringList{"a"} << QStringList{"127.0.0.5"}
                                      << QStringList{""} << QStringList{"Network #1"};
        QTest::newRow("no networks") << "" << QStringList{} << QStringList{} << QStringList{} << QStringList{};
    }
    void rowsAndNames()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, interfaces);
        QFETCH(QStringList, addresses);
        QFETCH(QStringList, broadcasts);
        QFETCH(QStringList, names);
        const tcModelTableNetwork model(nullptr, listed(text));
        QCOMPARE(model.rowCount(), names.size());
        QCOMPARE(model.columnCount(), 5);
        QCOMPARE(column(model, 1), interfaces);
        QCOMPARE(column(model, 2), addresses);
        QCOMPARE(column(model, 3), broadcasts);
        QCOMPARE(column(model, 4), names);
        // row() and data() must tell the same about a row: here the copied structure is held
        // against the cells and the expected lists. The entries name no state, so Active is what
        // the source fills in.
        for (int row = 0; row < model.rowCount(); ++row) {
            const tcModelTableNetwork::Row copy = model.row(row);
            QCOMPARE(copy.name, names.at(row));
            QCOMPARE(copy.address, QHostAddress(addresses.at(row)));
            QCOMPARE(model.data(model.index(row, 0)).toInt(), copy.bearerType);
            QCOMPARE(copy.state, int(QNetworkConfiguration::Active));
        }
    }

    void rowOutOfRangeIsEmpty()
    {
        const tcModelTableNetwork model(nullptr, listed(QStringLiteral("a,ethernet,127.0.0.1,127.255.255.255")));
        // One network makes row 0 the only valid one: -1 lies just below it, 1 just past it and 99
        // far away. Each gives a row of zeros and empty values instead of a failure.
        for (const int index : {-1, 1, 99}) {
            const tcModelTableNetwork::Row row = model.row(index);
            QCOMPARE(row.bearerType, 0);
            QVERIFY(row.interfaceName.isEmpty() && row.name.isEmpty());
            QVERIFY(row.address.isNull() && row.broadcast.isNull());
            QCOMPARE(row.state, 0);
        }
        // No value comes back for a cell past the last row, for the invalid index, or for an
        // existing cell asked for in a role other than display.
        QVERIFY(!model.data(model.index(1, 1)).isValid());
        QVERIFY(!model.data(QModelIndex()).isValid());
        QVERIFY(!model.data(model.index(0, 1), Qt::EditRole).isValid());
    }

    void headers_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("first header") << int(Qt::Horizontal) << 0 << int(Qt::DisplayRole) << QVariant("Type");
        QTest::newRow("last header") << int(Qt::Horizontal) << 4 << int(Qt::DisplayRole) << QVariant("Name");
        // Five columns end at section 4. Section 5 gives a valid but empty text, whereas an
        // unsupported role gives an invalid value; headers() compares isValid() as well because
        // both read as empty text.
        QTest::newRow("past the headers") << int(Qt::Horizontal) << 5 << int(Qt::DisplayRole) << QVariant("");
        QTest::newRow("rows count from 1") << int(Qt::Vertical) << 0 << int(Qt::DisplayRole) << QVariant(1);
        // 132 is Qt::AlignHCenter (4) plus Qt::AlignVCenter (128); the 130 below is Qt::AlignRight
        // (2) plus the same 128.
        QTest::newRow("centred header") << int(Qt::Horizontal) << 1 << int(Qt::TextAlignmentRole) << QVariant(132);
        QTest::newRow("right-aligned row number") << int(Qt::Vertical) << 1 << int(Qt::TextAlignmentRole) << QVariant(130);
        QTest::newRow("other role") << int(Qt::Horizontal) << 1 << int(Qt::ToolTipRole) << QVariant();
    }
    void headers()
    {
        QFETCH(int, orientation);
        QFETCH(int, section);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        tcModelTableNetwork model(nullptr, listed(QString()));
        model.retranslate();
        const QVariant header = model.headerData(section, Qt::Orientation(orientation), role);
        QCOMPARE(header.toString(), value.toString());
        QCOMPARE(header.isValid(), value.isValid());
    }

    // Views hear of the old rows going and the new ones coming; an empty
    // source announces nothing.
    void refreshAnnouncesRows()
    {
        tcModelTableNetwork model(nullptr,
                                  listed(QStringLiteral("a,ethernet,127.0.0.1,;a,ethernet,127.0.0.2,")));
        // The spies are attached after the constructor has filled the table, so they record just
        // what refresh() announces.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.refresh();
        QCOMPARE(removed.count(), 1);
        // The signal carries parent, first and last row. Two rows going in one step are therefore
        // 0 to 1, and a single signal covers both.
        QCOMPARE(removed.first().at(1).toInt(), 0);
        QCOMPARE(removed.first().at(2).toInt(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(2).toInt(), 1);
        QCOMPARE(model.rowCount(), 2);

        tcModelTableNetwork empty(nullptr, listed(QString()));
        QSignalSpy emptyInserted(&empty, &QAbstractItemModel::rowsInserted);
        QSignalSpy emptyRemoved(&empty, &QAbstractItemModel::rowsRemoved);
        empty.refresh();
        QCOMPARE(emptyInserted.count(), 0);
        QCOMPARE(emptyRemoved.count(), 0);
    }

    // The variable replaces the host's networks, even when it is empty.
    void environmentSelectsTheList()
    {
        qputenv(tcAbstractNetworkSource::EnvironmentVariable, "env,ethernet,127.0.0.9,127.255.255.255");
        const tcModelTableNetwork model;
        QCOMPARE(column(model, 1), QStringList{"env"});
        // Set but empty is not the same as unset: the empty value still selects the list source,
        // which then has no networks.
        qputenv(tcAbstractNetworkSource::EnvironmentVariable, "");
        const tcModelTableNetwork none;
        QCOMPARE(none.rowCount(), 0);
        qunsetenv(tcAbstractNetworkSource::EnvironmentVariable);
        // Once the variable is gone the host source is chosen. The temporary pointer owns it until
        // the end of this statement, long enough for the cast.
        QVERIFY(dynamic_cast<tcNetworkSourceHost*>(tcAbstractNetworkSource::fromEnvironment().get()));
    }

    // The host's own enumeration, here inside a namespace with only
    // loopback: it lists only loopback addresses and sends nothing.
    void hostSourceSeesOnlyLoopback()
    {
        const tcNetworkSourceHost source;
        for (const tcAbstractNetworkSource::Entry& entry : source.entries())
            QVERIFY2(entry.address.ip().isLoopback(), qPrintable(entry.address.ip().toString()));
        // The same rule seen through the model, which filters and numbers the entries before they
        // become rows. A host that lists no network passes both loops.
        const tcModelTableNetwork model(nullptr, std::make_unique<tcNetworkSourceHost>());
        for (int row = 0; row < model.rowCount(); ++row)
            QVERIFY(model.row(row).address.isLoopback());
    }
};

// Creates a QCoreApplication only, so the test runs without a display; the table model needs no
// widgets.
QTEST_GUILESS_MAIN(tst_tcModelTableNetwork)
#include "tst_tcModelTableNetwork.moc"
