/*
 * Checks the table model that lists network interfaces: its texts, icons, flags, edits, headers
 * and the way it rebuilds its rows. Most cases give the model a source built from a fixed text, so
 * the result does not depend on the machine. Icons are drawn and compared pixel by pixel with the
 * image resource, once plain and once selected. The last case asks the shared registry for its
 * table instead, which takes its networks from an environment variable.
 */
#include "Link/Link-Common/managers/klLockerNetwork.h"
#include "Link/Link-Common/models/klModelTableNetwork.h"
#include "common/utils/tcNetworkSourceList.h"

#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

using namespace Vek;

namespace {

// One IPv4 network of each bearer kind, the first behind an IPv6 entry.
const char* const Networks = "wired,ethernet,::1,;wired,ethernet,127.0.0.1,127.255.255.255;"
                             "radio,wlan,127.0.1.1,127.0.1.255;phone,lte,127.0.2.1,;odd,unknown,127.0.3.1,";

// Makes a new source for each model, because the unique pointer hands it over for good. In the
// text, entries are parted by semicolons and their fields by commas; the last field, the broadcast
// address, may be empty.
std::unique_ptr<tcAbstractNetworkSource> listed(const char* text)
{
    return std::make_unique<tcNetworkSourceList>(QString::fromLatin1(text));
}

// The colour of the icon's most opaque pixel.
QRgb strongest(const QIcon& icon, QIcon::Mode mode)
{
    const QImage image = icon.pixmap(QSize(20, 20), mode).toImage();
    // Starts fully transparent, so an icon without any visible pixel returns 0.
    QRgb best = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Edge pixels of a drawing are partly transparent and round badly, so the most opaque
            // pixel shows the colour best. Among equals the first one stays.
            if (qAlpha(image.pixel(x, y)) > qAlpha(best))
                best = image.pixel(x, y);
        }
    }
    return best;
}

} // namespace

class tst_klModelTableNetwork : public QObject
{
    Q_OBJECT
private slots:
    void typeTextAndIcon_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("icon");
        // Names count the entries of the source, not the rows. The IPv6 entry takes number 1 but
        // gets no row, so row 0 is "Network #2" and five entries make four rows.
        QTest::newRow("wired") << 0 << "Network #2" << "Ethernet" << "cable";
        QTest::newRow("wireless") << 1 << "Network #3" << "Wireless" << "wifi";
        QTest::newRow("mobile") << 2 << "Network #4" << "Wireless" << "wifi";
        // An unknown kind still gets the text "Ethernet" but no icon. The empty icon name tells
        // the test to expect no decoration at all.
        QTest::newRow("unknown bearer") << 3 << "Network #5" << "Ethernet" << "";
    }
    void typeTextAndIcon()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, icon);
        const klModelTableNetwork model(nullptr, listed(Networks));
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), 6);
        QCOMPARE(model.data(model.index(row, 0)).toString(), type);
        QCOMPARE(model.data(model.index(row, 4)).toString(), name);
        // The editor has to start with the same text that the cell shows.
        QCOMPARE(model.data(model.index(row, 4), Qt::EditRole).toString(), name);
        QVERIFY(!model.data(model.index(row, 5)).isValid());

        const QVariant decoration = model.data(model.index(row, 0), Qt::DecorationRole);
        QCOMPARE(decoration.isValid(), !icon.isEmpty());
        if (icon.isEmpty())
            return;
        const QIcon picture = decoration.value<QIcon>();
        const QImage expected(QStringLiteral(":/pixmaps/networks/icon_%1_network.png").arg(icon));
        // A missing resource would load as an empty image and leave the pixel loops with nothing
        // to check.
        QVERIFY(!expected.isNull());
        const QImage shown = picture.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        // Checked first because the loops read both images at the same coordinates.
        QCOMPARE(shown.size(), expected.size());
        // The pixmap goes through a premultiplied form: allow its rounding.
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                QVERIFY(qAbs(qAlpha(a) - qAlpha(b)) <= 2);
                // Colour is compared only where the pixel is solid enough. Premultiplied colour
                // has as many steps as the alpha value, so at alpha 10 one step is about 25
                // levels. At alpha 33 half a step is about 3.9, just within the 4 allowed.
                if (qAlpha(b) > 32)
                    QVERIFY(qAbs(qRed(a) - qRed(b)) <= 4 && qAbs(qBlue(a) - qBlue(b)) <= 4);
            }
        }
        // The selected variant is the same drawing in the accent colour:
        // grey normally, orange when selected.
        const QRgb normal = strongest(picture, QIcon::Normal);
        const QRgb selected = strongest(picture, QIcon::Selected);
        QVERIFY(qAbs(qRed(normal) - qBlue(normal)) < 16);
        QVERIFY(qRed(selected) > qGreen(selected) && qGreen(selected) > qBlue(selected));
        // The order of the channels alone would also accept a near grey such as 130, 128, 126; the
        // wide gap rules that out.
        QVERIFY(qRed(selected) - qBlue(selected) > 100);
    }

    void flagsAndEdits()
    {
        klModelTableNetwork model(nullptr, listed(Networks));
        // Only the empty area accepts drops. Rows can be dragged but lack the drop flag, so
        // nothing can be dropped onto a row.
        QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsDropEnabled);
        const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
        QCOMPARE(model.flags(model.index(0, 4)), base | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
        QCOMPARE(model.flags(model.index(0, 1)), base | Qt::ItemIsDragEnabled);

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(1, 4), QStringLiteral("Mine")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>(), model.index(1, 4));
        // The edit is announced, but the generated name stays.
        QCOMPARE(model.data(model.index(1, 4)).toString(), QStringLiteral("Network #3"));
        // Only the name column takes edits, and only in the edit role. The three refused calls
        // return false, and the count checked after them shows that they announce nothing.
        QVERIFY(!model.setData(model.index(1, 1), QStringLiteral("x")));
        QVERIFY(!model.setData(model.index(1, 4), QStringLiteral("x"), Qt::DisplayRole));
        QVERIFY(!model.setData(QModelIndex(), QStringLiteral("x")));
        QCOMPARE(changed.count(), 1);
    }

    void outOfRange()
    {
        const klModelTableNetwork model(nullptr, listed(Networks));
        // An index past the end gives an empty entry, so callers need no range check before row().
        QVERIFY(model.row(99).name.isEmpty());
        QVERIFY(model.row(99).address.isNull());
        QVERIFY(!model.data(model.index(99, 0)).isValid());
        QVERIFY(!model.data(model.index(99, 0), Qt::DecorationRole).isValid());
    }

    // A language change resets the views and keeps six headers.
    void retranslateResetsAndKeepsSixHeaders()
    {
        klModelTableNetwork model(nullptr, listed(Networks));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // The second round shows that the headers are replaced and not appended.
        for (int round = 1; round <= 2; ++round) {
            model.retranslate();
            QCOMPARE(reset.count(), round);
            QStringList headers;
            // Section 6 lies past the last column and must be empty. If headers piled up, "Type"
            // would appear there in the second round.
            for (int section = 0; section < 7; ++section)
                headers.append(model.headerData(section, Qt::Horizontal).toString());
            QCOMPARE(headers, (QStringList{"Type", "Interface", "Address", "Broadcast", "Name", "Configured", ""}));
        }
        QCOMPARE(model.rowCount(), 4);
    }

    void refreshSlotRebuildsRows()
    {
        klModelTableNetwork model(nullptr, listed(Networks));
        // Made after the constructor has filled the table, so only the refresh is counted. Four
        // rows afterwards mean that the old ones were removed; otherwise there would be eight.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.slotUpdateSettingsNetworkName();
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model.rowCount(), 4);
    }

    // The registry's table lists the networks of the test's environment:
    // loopback only.
    void registryTableUsesTheEnvironment()
    {
        // Set before the registry's table is asked for, so that it lists this one network and not
        // those of the machine.
        qputenv("VEK_NETWORKS", "lab,ethernet,127.0.0.1,127.255.255.255");
        klLockerNetwork locker;
        klModelTableNetwork* model = klLockerNetwork::model();
        QVERIFY(model);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->row(0).interfaceName, QStringLiteral("lab"));
        // The table belongs to the application object, so that object has to exist before the
        // table is made and deletes it at the end.
        QCOMPARE(model->parent(), QCoreApplication::instance());
    }
};

// Icons and pixmaps need a GUI application, which the guiless variant of this macro does not
// create.
QTEST_MAIN(tst_klModelTableNetwork)
#include "tst_klModelTableNetwork.moc"
