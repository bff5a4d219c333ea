/*
 * Builds small tcData trees, dumps them and compares the text that reaches Qt's message handler. A
 * handler installed around the dump gathers messages in s_lines, and dumped() strips the source
 * prefix so that the tables hold the text alone. initTestCase() registers the converters first,
 * since the expected values depend on them. The last test reads the raw messages, because there
 * the prefix itself is checked.
 */
#include "common/converters/tcConverter_Int.h"
#include "common/converters/tcConverter_QHostAddress.h"
#include "common/converters/tcConverter_QString.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/models/tcData.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/utils/tcUtilsData.h"

#include <QtTest>

using namespace Vek;

namespace {

// A message handler is a plain function pointer without user data, so its messages are gathered at
// file scope and cleared before each capture.
QStringList s_lines;

void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    s_lines.append(message);
}

// The dump's lines, each without its "file:line: [D] " prefix.
QStringList dumped(const tcData* item, const QStringList& filter)
{
    s_lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    tcUtilsData::dump(item, filter);
    qInstallMessageHandler(previous);
    QStringList lines;
    for (const QString& line : qAsConst(s_lines)) {
        // The marker is five characters long, hence end + 5: "x.cpp:7: [D]   key: A" becomes "
        // key: A" with its indentation kept. A line without the marker gets a label that no
        // expected line has, so the comparison fails.
        const int end = line.indexOf(QLatin1String(" [D] "));
        lines.append(end < 0 ? QStringLiteral("no prefix: ") + line : line.mid(end + 5));
    }
    return lines;
}

} // namespace

class tst_tcUtilsData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The dump writes plain lines.
        tcUtilsApplication::setLogCategories({QStringLiteral("general")}, true);
        tcTrackerConverter* converters = tcTrackerConverter::instance();
        converters->registerConverter(&m_int);
        converters->registerConverter(&m_string);
        converters->registerConverter(&m_address);
    }

    void dumpsTheTree_data()
    {
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QStringList>("lines");
        // Keys are expected in alphabetical order, although Name is set before Address and Count
        // before Address. Children follow their parent's keys without deeper indentation.
        QTest::newRow("every key") << QStringList{} << QStringList{
                "name: Network",
                "  key: Address value: 127.0.0.1",
                "  key: Name value: 'lab'",
                "  key: Odd value: QVariant(QPointF, QPointF(1,2)) unknown converter!",
                "  children: (Device)",
                "name: Device",
                "  key: Address value: 127.0.0.2",
                "  key: Count value: 0",
                "name: Device",
                "  key: Address value: 127.0.0.3",
                "  key: Count value: 1",
        };
        // A filtered key that an item lacks is left out silently, and the header repeats the whole
        // filter for each item.
        QTest::newRow("key filter") << QStringList{"Count", "Name"} << QStringList{
                "name: Network",
                "# Key filter: Count, Name",
                "  key: Name value: 'lab'",
                "  children: (Device)",
                "name: Device",
                "# Key filter: Count, Name",
                "  key: Count value: 0",
                "name: Device",
                "# Key filter: Count, Name",
                "  key: Count value: 1",
        };
    }
    void dumpsTheTree()
    {
        QFETCH(QStringList, filter);
        QFETCH(QStringList, lines);
        tcData network(QStringLiteral("Network"));
        network.setValue(QStringLiteral("Name"), QStringLiteral("lab"));
        network.setValue(QStringLiteral("Address"), QVariant::fromValue(QHostAddress(QHostAddress::LocalHost)));
        // None of the three registered converters is for QPointF, so this value takes the "unknown
        // converter!" path.
        network.setValue(QStringLiteral("Odd"), QPointF(1, 2));
        for (int i = 0; i < 2; ++i) {
            tcData device(QStringLiteral("Device"));
            device.setValue(QStringLiteral("Count"), i);
            device.setValue(QStringLiteral("Address"), QVariant::fromValue(QHostAddress(quint32(0x7f000002 + i))));
            network.appendChild(device);
        }
        QCOMPARE(dumped(&network, filter), lines);
    }

    void nullItemWritesOneLine()
    {
        QCOMPARE(dumped(nullptr, {}), QStringList{"Data is NULL"});
        QCOMPARE(dumped(nullptr, {QStringLiteral("Count")}), QStringList{"Data is NULL"});
    }

    // The lines name this source file's helper and a line, whatever the
    // log categories.
    void linesCarryTheirSource()
    {
        const tcData item(QStringLiteral("Item"));
        s_lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        tcUtilsData::dump(&item);
        // Restored before the checks, because a failing QCOMPARE returns at once and would leave
        // the collector installed.
        qInstallMessageHandler(previous);
        QCOMPARE(s_lines.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^tcUtilsData\\.cpp:\\d+: \\[D\\] name: Item$")).match(s_lines.first()).hasMatch(),
                 qPrintable(s_lines.first()));
    }

private:
    // Registered by address, so the converters are members that outlive initTestCase().
    tcConverter_Int m_int;
    tcConverter_QString m_string;
    tcConverter_QHostAddress m_address;
};

QTEST_GUILESS_MAIN(tst_tcUtilsData)
#include "tst_tcUtilsData.moc"
