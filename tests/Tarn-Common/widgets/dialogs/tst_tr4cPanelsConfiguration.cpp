/*
 * Checks that the configuration panels and dialogs show the right text, visibility and look for
 * given model data. Most panel tests follow one path: a Fixture publishes its models, a model
 * signal is connected to the panel's slot, an item is changed and committed, and the label text is
 * compared. The connection has to precede the commit, since the signal is what makes the panel
 * read the new values. The About dialog's tests also inspect grabbed images, because overlaps and
 * cut text show only in pixels. The language tests install a translator before the dialog is
 * built.
 */
#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogAbout.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogConfiguration.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogNetwork.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTriggers.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationDeviceName.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFan.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationNetwork.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationOutputSdi3g.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationTemperature.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationTriggers.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "Tarn-Common/widgets/controls/tr4cWidgetDeviceDetails.h"
#include "common/widgets/controls/tcLabelElided.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTextBrowser>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace Vek;

namespace {

// Models and a GUI root for one test; removed again when it ends.
struct Fixture
{
    // Declared before the panels in each test, so the panels are destroyed first and the models
    // outlive them.
    tr4cModelBackend backend;
    tr4cModelRuntime runtime;
    Fixture()
    {
        tr4cTrackerBackend::instance()->setModel(&backend);
        tr4cTrackerRuntime::instance()->setModel(&runtime);
    }
    // The body of a destructor runs before the members are destroyed, so the trackers drop their
    // pointers while both models are still alive. Later tests, such as withoutModels(), rely on
    // finding no model.
    ~Fixture()
    {
        tr4cTrackerBackend::instance()->setModel(nullptr);
        tr4cTrackerRuntime::instance()->setModel(nullptr);
    }
};

// Where the images of the panels and dialogs go when asked for.
void saveShot(QWidget* pWidget, const QString& rName)
{
    // With the variable unset or empty nothing is grabbed or written, so normal runs leave no
    // files.
    const QByteArray folder = qgetenv("VEK_SCREENSHOTS");
    if (!folder.isEmpty())
        pWidget->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + rName + QStringLiteral(".png"));
}

} // namespace

// The configuration panels, the configuration dialog and the About
// dialog, read from the models.
class tst_tr4cPanelsConfiguration : public QObject
{
    Q_OBJECT
    // Registered first, so every dialog built by the tests finds the look.
    tr4cTestStyle m_style;

private slots:
    void firmwareVersions_data()
    {
        // The column types have to match the data exactly, hence the u suffix on the numbers.
        // Plain string literals are the exception: QTest stores them as QString.
        QTest::addColumn<uint>("arm");
        QTest::addColumn<QString>("text");
        // 6699 is 1 * 4096 + 10 * 256 + 2 * 16 + 11, or 1A2B in hexadecimal, padded with zeros to
        // eight capital digits.
        QTest::newRow("6699") << 6699u << "ARM: 00001A2B FPGA: 00000000 NIOS: 00000000 HARDWARE: 00000000";
        // The largest 32-bit value would show as -1 or lose digits if it passed through a signed
        // type on its way to the label.
        QTest::newRow("all ones") << 4294967295u << "ARM: FFFFFFFF FPGA: 00000000 NIOS: 00000000 HARDWARE: 00000000";
    }
    void firmwareVersions()
    {
        QFETCH(uint, arm);
        QFETCH(QString, text);
        Fixture f;
        tr4cPanelConfigurationFirmware panel(nullptr);
        // Stands in for the application's wiring: without it the commit below would leave the
        // panel at its fallback text.
        connect(&f.backend, &tr4cModelBackend::signalNotifyDevice, &panel,
                &tr4cPanelConfigurationFirmware::slotUpdateBackendDevice);
        tr4cDataBackendDevice* item = f.backend.device();
        item->setVersionArm(arm);
        item->setVersionFpga(0);
        item->setVersionNios(0);
        item->setVersionHardware(0);
        f.backend.commit(*item);
        QCOMPARE(panel.value(0)->text(), text);
    }

    // No model at all: every value has its stated fallback.
    void withoutModels()
    {
        // No Fixture here on purpose: the panels are built while the trackers have no model and
        // must cope with that from their constructors on.
        tr4cPanelConfigurationFirmware firmware(nullptr);
        tr4cPanelConfigurationNetwork network(nullptr);
        tr4cPanelConfigurationOutputSdi3g sdi(nullptr);
        tr4cPanelConfigurationTemperature temperature(nullptr);
        QCOMPARE(firmware.value(0)->text(),
                 QStringLiteral("ARM: 00000000 FPGA: 00000000 NIOS: 00000000 HARDWARE: 00000000"));
        QCOMPARE(network.value(0)->text(), QStringLiteral("00:00:00:00:00:00"));
        QCOMPARE(network.value(1)->text(), QStringLiteral("Disabled"));
        // This fallback differs from an unknown type in an existing model, which sdi3g() expects
        // to show as empty text.
        QCOMPARE(sdi.value(0)->text(), QStringLiteral("Type B"));
        QCOMPARE(temperature.value(0)->text(), QStringLiteral("0"));
    }

    void network_data()
    {
        QTest::addColumn<QByteArray>("mac");
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("static") << QByteArray::fromHex("025434300102") << false
                                << QStringList{"02:54:34:30:01:02", "Disabled", "127.0.0.2", "255.0.0.0", "127.0.0.1"};
        // An empty array makes the test use a default-constructed address, which shows as zeros.
        // The row also turns DHCP on and expects the three stored addresses to stay on display.
        QTest::newRow("MAC of another length (none)") << QByteArray() << true
                                               << QStringList{"00:00:00:00:00:00", "Enabled", "127.0.0.2",
                                                              "255.0.0.0", "127.0.0.1"};
    }
    void network()
    {
        QFETCH(QByteArray, mac);
        QFETCH(bool, dhcp);
        QFETCH(QStringList, values);
        Fixture f;
        tr4cPanelConfigurationNetwork panel(nullptr);
        connect(&f.backend, &tr4cModelBackend::signalNotifyDevice, &panel,
                &tr4cPanelConfigurationNetwork::slotUpdateBackendDevice);
        tr4cDataBackendDevice* item = f.backend.device();
        item->setMacAddress(mac.isEmpty() ? tcMacAddress() : tcMacAddress(mac));
        item->setDhcpEnabled(dhcp);
        item->setHostAddress(QHostAddress(QStringLiteral("127.0.0.2")));
        item->setHostMask(QHostAddress(QStringLiteral("255.0.0.0")));
        item->setHostGateway(QHostAddress(QStringLiteral("127.0.0.1")));
        f.backend.commit(*item);
        QStringList shown;
        // Rows 0 to 4 are the MAC address, DHCP state, host address, mask and gateway. Collecting
        // them first lets a failure report the list as a whole.
        for (int row = 0; row < 5; ++row)
            shown.append(panel.value(row)->text());
        QCOMPARE(shown, values);
    }

    void sdi3g_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Type A";
        QTest::newRow("1") << 1 << "Type B";
        // A type outside the two known ones gives an empty text instead of one of their names.
        QTest::newRow("2") << 2 << "";
    }
    void sdi3g()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        Fixture f;
        tr4cPanelConfigurationOutputSdi3g panel(nullptr);
        connect(&f.backend, &tr4cModelBackend::signalNotifySdi3gOutput, &panel,
                &tr4cPanelConfigurationOutputSdi3g::slotUpdateBackendSdi3gOutput);
        tr4cDataBackendSdi3gOutput* item = f.backend.sdi3gOutput();
        item->setType(tr4cTypes::Sdi3gOutput(type));
        f.backend.commit(*item);
        QCOMPARE(panel.value(0)->text(), text);
    }

    // Readings as numbers with their sign; the LM63 row stays hidden.
    void sensors()
    {
        Fixture f;
        // The panels need a shown parent, because isVisible() is true only when the ancestors are
        // visible too. The window also owns and deletes them.
        QWidget window;
        auto* temperature = new tr4cPanelConfigurationTemperature(&window);
        auto* fan = new tr4cPanelConfigurationFan(&window);
        connect(&f.backend, &tr4cModelBackend::signalNotifyDeviceSensors, temperature,
                &tr4cPanelConfigurationTemperature::slotUpdateBackendDeviceSensors);
        connect(&f.backend, &tr4cModelBackend::signalNotifyDeviceSensors, fan,
                &tr4cPanelConfigurationFan::slotUpdateBackendDeviceSensors);
        window.show();
        tr4cDataBackendDeviceSensors* item = f.backend.deviceSensors();
        item->setTemperatureFpga(-5);
        item->setTemperaturePcb(41);
        item->setTemperatureLm63(37);
        item->setSpeedFan1(3200);
        f.backend.commit(*item);
        QCOMPARE(temperature->value(0)->text(), QStringLiteral("-5"));
        QCOMPARE(temperature->value(1)->text(), QStringLiteral("41"));
        // The hidden row still receives its reading, so its text can be checked although nobody
        // sees it.
        QCOMPARE(temperature->value(2)->text(), QStringLiteral("37"));
        QCOMPARE(fan->value(0)->text(), QStringLiteral("3200"));
        // Setting the texts again must not bring the hidden row back, so visibility is checked
        // after this call.
        temperature->retranslate();
        QVERIFY(temperature->caption(0)->isVisible());
        QVERIFY(!temperature->caption(2)->isVisible());
        QVERIFY(!temperature->value(2)->isVisible());
        QVERIFY(!temperature->unit(2)->isVisible());
        // The degree sign is an HTML entity, so the label has to be rich text; as plain text it
        // would show the entity's letters.
        QVERIFY(temperature->unit(0)->text().contains(QStringLiteral("&deg;")));
        QCOMPARE(temperature->unit(0)->textFormat(), Qt::RichText);
    }

    void triggers_data()
    {
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("increasing");
        QTest::addColumn<bool>("decreasing");
        // Mask 3 has the bits of value 1 and 2 set, so both visible icons are selected.
        QTest::newRow("mask 3 on track 1 index 2") << 1 << 2 << 3 << true << true;
        // Mask 12 is 4 + 8, which touches neither of the two visible icons.
        QTest::newRow("mask 12 selects only hidden icons") << 0 << 1 << 12 << false << false;
        // Shows which bit belongs to which icon: value 2 selects icon 0, the increasing one, and
        // leaves icon 1 alone. Bits and icons do not run in the same order here.
        QTest::newRow("mask 2") << 0 << 0 << 2 << true << false;
    }
    void triggers()
    {
        QFETCH(int, track);
        QFETCH(int, index);
        QFETCH(int, mask);
        QFETCH(bool, increasing);
        QFETCH(bool, decreasing);
        Fixture f;
        QWidget window;
        auto* panel = new tr4cPanelConfigurationTriggers(&window);
        // Each track has its own signal, and both lead to the same slot. The row with track 1
        // would fail without the second connection.
        connect(&f.runtime, &tr4cModelRuntime::signalNotifyTriggers0, panel,
                &tr4cPanelConfigurationTriggers::slotUpdateRuntimeTriggers);
        connect(&f.runtime, &tr4cModelRuntime::signalNotifyTriggers1, panel,
                &tr4cPanelConfigurationTriggers::slotUpdateRuntimeTriggers);
        window.show();
        tr4cDataRuntimeTriggers* item = f.runtime.triggers(track, index);
        item->setTriggers(mask);
        f.runtime.commitTrack(track, index, *item);
        // Four rows for each track: track 1, index 2 gives row 1 * 4 + 2 = 6, which is captioned
        // "Frame 7:" because captions count from 1.
        const int row = track * 4 + index;
        QCOMPARE(panel->frameName(row)->text(), QStringLiteral("Frame %1:").arg(row + 1));
        QCOMPARE(panel->isSelected(panel->frameIcon(row, 0)), increasing);
        QCOMPARE(panel->isSelected(panel->frameIcon(row, 1)), decreasing);
        QVERIFY(panel->frameIcon(row, 0)->isVisible());
        QVERIFY(!panel->frameIcon(row, 2)->isVisible());
        QVERIFY(!panel->frameIcon(row, 3)->isVisible());
        // Hidden icons keep their selection state. Mask 12 contains 8, so icon 3 is selected
        // though invisible; masks 3 and 2 do not contain it.
        QCOMPARE(panel->isSelected(panel->frameIcon(row, 3)), bool(mask & 8));
    }

    // Device text is shown as it is, never as markup.
    void deviceNameShownLiterally()
    {
        Fixture f;
        tr4cPanelConfigurationDeviceName panel(nullptr);
        connect(&f.backend, &tr4cModelBackend::signalNotifyDevice, &panel,
                &tr4cPanelConfigurationDeviceName::slotUpdateBackendDevice);
        tr4cDataBackendDevice* item = f.backend.device();
        item->setDeviceName(QStringLiteral("<b>x</b>"));
        f.backend.commit(*item);
        QCOMPARE(panel.value(0)->text(), QStringLiteral("<b>x</b>"));
        // text() returns the string as it was set in any format, so the comparison above would
        // pass for rich text too. This check is the one that proves the tags are not interpreted.
        QCOMPARE(panel.value(0)->textFormat(), Qt::PlainText);
    }

    // 800 wide whatever is asked, 800 high where the screen has room and
    // scrolled on a smaller one (the test's screen is 800x600); the fan
    // panel never shows.
    void configurationDialog()
    {
        Fixture f;
        QMainWindow window;
        tr4cDialogConfiguration dialog(&window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Asks for a wider dialog after it is exposed; the width has to stay at 800 all the same.
        dialog.resize(1200, dialog.height());
        QCOMPARE(dialog.width(), 800);
        // The hint states the full height wanted, while the actual height is limited by the
        // available screen. The low minimum lets the dialog shrink, and the scroll bar's range
        // shows that the content then scrolls instead of being cut.
        QVERIFY(dialog.sizeHint().height() >= 800);
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        QVERIFY(dialog.height() <= screen.height());
        QVERIFY(dialog.minimumHeight() < 400);
        auto* scroll = dialog.findChild<QScrollArea*>();
        QVERIFY(scroll);
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // findChild() finds hidden widgets as well, so a null result would mean that the panel was
        // not built at all.
        auto* fan = dialog.findChild<tr4cPanelConfigurationFan*>();
        QVERIFY(fan);
        QVERIFY(!fan->isVisible());
        // Repeats the visibility check after a change of texts, which must not reveal the fan
        // panel.
        dialog.retranslate();
        QVERIFY(!fan->isVisible());
        QCOMPARE(dialog.findChildren<tr4cPanelConfiguration*>().size(), 7);
        saveShot(&dialog, QStringLiteral("configuration"));
        dialog.hide();
    }

    void aboutLicense_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("path");
        // Each of these languages has a licence file of its own, so the path repeats the locale's
        // name.
        for (const char* locale : {"en_US", "ja_JP", "pl_PL", "zh_CN", "zh_TW"})
            QTest::newRow(qPrintable(QStringLiteral("%1 own").arg(QLatin1String(locale))))
                    << locale << QStringLiteral(":/licenses/license_%1.html").arg(QLatin1String(locale));
        // A locale outside the list gets the English licence.
        QTest::newRow("de_DE falls back") << "de_DE" << ":/licenses/license_en_US.html";
    }
    void aboutLicense()
    {
        QFETCH(QString, locale);
        QFETCH(QString, path);
        QCOMPARE(tr4cDialogAbout::licensePath(locale), path);
    }

    // Run from the main window: the licence browser shows the text.
    void aboutShowsTheLicense()
    {
        tr40ManagerTranslator translator(nullptr);
        tr4cTrackerManagers::instance()->setManagerTranslator(&translator);
        QMainWindow window;
        tr4cDialogAbout about(&window);
        QString shown;
        // exec() blocks until the dialog closes, so the work is queued beforehand and runs inside
        // the dialog's own event loop. accept() then ends that loop; without it the test would
        // hang.
        QTimer::singleShot(0, &about, [&]() {
            shown = about.findChild<QTextBrowser*>()->toPlainText();
            saveShot(&about, QStringLiteral("about"));
            about.accept();
        });
        QCOMPARE(about.exec(), int(QDialog::Accepted));
        // The translator is a local object, so the tracker must drop it before the function ends.
        tr4cTrackerManagers::instance()->setManagerTranslator(nullptr);
        QVERIFY2(shown.contains(QStringLiteral("licence")), qPrintable(shown));
    }

    // The dialog is built at start-up and kept hidden: its pictures are
    // decoded while it is shown, and no longer held once it is closed.
    void aboutPicturesWhileShown()
    {
        QMainWindow window;
        tr4cDialogAbout about(&window);
        // Collects the pictures of all labels in child order, skipping labels that have none. An
        // empty list therefore means that no label holds a picture.
        auto pictures = [&about] {
            QList<QImage> images;
            for (QLabel* label : about.findChildren<QLabel*>()) {
                const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
                // One common format on both sides, so the comparison is about the pixels and not
                // about how each image was stored.
                if (!pixmap.isNull())
                    images << pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            }
            return images;
        };
        // The order matters, since lists are compared element by element: the side picture comes
        // first, then the name.
        const QList<QImage> expected{
                QImage(QStringLiteral(":/pixmaps/about/about_screen_side_graph.png")).convertToFormat(QImage::Format_ARGB32),
                QImage(QStringLiteral(":/pixmaps/about/about_screen_app_name.png")).convertToFormat(QImage::Format_ARGB32)};
        QCOMPARE(pictures().size(), 0);
        // The second round proves that the pictures come back after they were released, not just
        // that the first showing works.
        for (int round = 0; round < 2; ++round) {
            about.show();
            QCOMPARE(pictures(), expected);
            about.hide();
            QCOMPARE(pictures().size(), 0);
        }
    }

    // About in each language: the subtitle beside the application's name
    // is the language's, drawn where the name picture leaves it room, and
    // names of the sixteen characters a user may give are shown whole.
    void aboutInEveryLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "Configuration";
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << "Konfiguracja";
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "設定";
        QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China) << "配置";
        QTest::newRow("Chinese (Taiwan)") << QLocale(QLocale::Chinese, QLocale::Taiwan) << "設定";
    }
    void aboutInEveryLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, subtitle);
        tr40ManagerTranslator translator(nullptr);
        translator.setFilePrefixes({QStringLiteral("Tarn40")});
        translator.setLanguage(locale.language(), locale.country());
        Fixture f;
        tr4cDataBackendDevice* item = f.backend.device();
        // Sixteen of the widest letter make the hardest case for the elision check at the end.
        item->setDeviceName(QString(16, QLatin1Char('W')));
        item->setDeviceDefaultName(QString(16, QLatin1Char('W')));
        f.backend.commit(*item);
        QMainWindow window;
        tr4cDialogAbout about(&window);
        // Called directly, since no model signal is connected to the details in this test.
        about.deviceDetails()->slotUpdateBackendDevice();
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        saveShot(&about, QStringLiteral("about_") + locale.name());

        // The subtitle: orange ink right of the name, as wide as the text.
        QLabel* name = nullptr;
        for (QLabel* label : about.findChildren<QLabel*>()) {
            // The name picture is recognised by its size of 320 x 64. A picture of another size
            // would leave the pointer null and fail the check below.
            if (label->pixmap(Qt::ReturnByValue).size() == QSize(320, 64))
                name = label;
        }
        QVERIFY(name);
        // Grabbing the label draws its children too, so the subtitle lying on the picture is part
        // of the image.
        const QImage image = name->grab().toImage();
        QRect ink;
        // Looks at the right part of the picture only, from x = 160 and above y = 50, so that
        // orange elsewhere in it is not counted.
        for (int y = 0; y < 50; ++y) {
            for (int x = 160; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A band around the subtitle's orange of (255, 132, 0): red over 200, green
                // between 90 and 170, blue under 60. It admits slightly blended edge pixels and
                // leaves out white, grey and black.
                if (c.red() > 200 && c.green() > 90 && c.green() < 170 && c.blue() < 60)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        const QList<QLabel*> texts = name->findChildren<QLabel*>();
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.first()->text(), subtitle);
        // The font's own measure gives the width expected of a subtitle that is drawn whole. Three
        // pixels of tolerance cover soft edges and the blank space beside the glyphs; a larger
        // difference means cut text or stray colour.
        const int width = QFontMetrics(texts.first()->font()).horizontalAdvance(subtitle);
        QVERIFY2(!ink.isEmpty() && qAbs(ink.width() - width) <= 3,
                 qPrintable(QStringLiteral("ink %1 wide, text %2").arg(ink.width()).arg(width)));
        // The ink has to end clear of the label's right edge, as text running up to it could be
        // clipped.
        QVERIFY2(ink.right() < name->width() - 4, qPrintable(QString::number(ink.right())));

        for (tcLabelElided* label : about.deviceDetails()->findChildren<tcLabelElided*>())
            QVERIFY2(!label->isElided(), qPrintable(label->shownText()));
    }

    // "Application Version:" keeps clear of the side picture in every
    // language: between the picture's last lit pixel and the caption's
    // first ink, in the caption's rows, there is a gap.
    void aboutVersionClearOfThePicture_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland);
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China);
    }
    void aboutVersionClearOfThePicture()
    {
        QFETCH(QLocale, locale);
        tr40ManagerTranslator translator(nullptr);
        translator.setFilePrefixes({QStringLiteral("Tarn40")});
        translator.setLanguage(locale.language(), locale.country());
        QMainWindow window;
        tr4cDialogAbout about(&window);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QImage image = about.grab().toImage();
        // geometry() is relative to a widget's parent. Both rectangles fit the grabbed image only
        // as long as the two widgets are direct children of the dialog.
        const QRect side = about.sidePicture()->geometry();
        const QRect caption = about.versionCaption()->geometry();
        // The background is black with a grey value of 0, and the caption's colour (158, 165, 181)
        // gives about 165, so a limit of 40 tells ink from background and ignores faint edges.
        const auto lit = [&image](int x, int y) { return qGray(image.pixel(x, y)) > 40; };
        // Both start at impossible values, -1 and the image's width, so the checks below can tell
        // "nothing found" from a real position.
        int pictureRight = -1;
        int inkLeft = image.width();
        // Takes the picture's rightmost and the caption's leftmost lit pixel over all rows
        // together. That is stricter than comparing row by row, as the two extremes may lie in
        // different rows.
        for (int y = caption.top(); y <= caption.bottom(); ++y) {
            for (int x = side.left(); x <= side.right(); ++x) {
                if (lit(x, y))
                    pictureRight = qMax(pictureRight, x);
            }
            for (int x = caption.left(); x <= caption.right(); ++x) {
                if (lit(x, y)) {
                    inkLeft = qMin(inkLeft, x);
                    // The first lit pixel from the left settles this row.
                    break;
                }
            }
        }
        saveShot(&about, QStringLiteral("about_version_") + locale.name());
        QVERIFY2(pictureRight >= 0, "the picture reaches the caption's rows");
        QVERIFY2(inkLeft < image.width(), "the caption is drawn");
        // Neighbouring pixels differ by 1, so a difference of SideGap + 1 leaves SideGap unlit
        // columns between picture and caption.
        QVERIFY2(inkLeft - pictureRight > tr4cDialogAbout::SideGap,
                 qPrintable(QStringLiteral("picture to x %1, caption from x %2").arg(pictureRight).arg(inkLeft)));
        translator.setLanguage(QLocale::English, QLocale::UnitedStates);
    }

    // About: black window, grey captions, the licence on black, the device
    // details in framed boxes, and the values of a device shown in them.
    void aboutTakesTheLook()
    {
        QMainWindow window;
        tr4cDialogAbout about(&window);
        tr4cManagerStyle_Tarn* style = m_style.style();
        // The dialog is never shown here, so the colour groups are named explicitly instead of
        // depending on which one is current.
        QCOMPARE(about.palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::black));
        const QPalette license = about.findChild<QTextBrowser*>()->palette();
        QCOMPARE(license.color(QPalette::Active, QPalette::Base), QColor(Qt::black));
        QCOMPARE(license.color(QPalette::Active, QPalette::Text), QColor(158, 165, 181));
        for (QLabel* label : about.findChildren<QLabel*>()) {
            // The subtitle on the name picture is orange.
            if (qobject_cast<QLabel*>(label->parentWidget())) {
                QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 132, 0));
                continue;
            }
            // Labels without text are the pictures, whose text colour has no effect.
            if (!label->text().isEmpty())
                QVERIFY2(label->palette().color(QPalette::Active, QPalette::WindowText) == QColor(158, 165, 181),
                         qPrintable(label->text()));
        }
        // The style sheets are compared with what the test style hands out, so a change to the
        // look does not need a change here.
        QCOMPARE(tcUtilsStyleSheetWidget::styleSheet(about.findChild<QPushButton*>()), style->styleSheetQPushButton());
        tr4cWidgetDeviceDetails* details = about.deviceDetails();
        QVERIFY(details);
        QCOMPARE(details->parentWidget(), &about);
        const QList<QGroupBox*> groups = details->findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 3);
        for (QGroupBox* group : groups)
            QCOMPARE(tcUtilsStyleSheetWidget::styleSheet(group), style->styleSheetQGroupBox());
    }
};

// Creates the application object before the test object, which the style member and all widgets
// depend on. The moc output is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(tst_tr4cPanelsConfiguration)
#include "tst_tr4cPanelsConfiguration.moc"
