/*
 * Checks the look of the device manager's program: application style and font, palette lists,
 * style sheets, message box and splash. One style manager, held by the fixture and registered in
 * initTestCase before the other tests run, serves them all. The palette and sheet tests are
 * table-driven: their _data functions store pointers to getters, which the tests call on that
 * manager. The sheet test also puts a global message handler in place for a moment to catch Qt's
 * parse warnings. The widget tests render off real widgets and read pixels back, and some write
 * pictures if VEK_SCREENSHOTS names a folder.
 */
#include "Link/Link-Common/managers/klManagerStyle_Link.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/widgets/controls/klSplash.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "Link/Link-Common/widgets/utils/klUtilsMessageBoxDecoratorStartUp.h"
#include "common/utils/tcPaletteItem.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/utils/tcProxyStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace Vek;

namespace {

using PaletteGetter = const klManagerStyle::PaletteList& (klManagerStyle::*)() const;
using SheetGetter = QString (klManagerStyle::*)() const;

// The group mask expected of the first entry in a pair. The entry after it carries Group_Disabled,
// so the two together cover the three colour groups.
constexpr int ActiveInactive = tcPaletteItem::Group_Active | tcPaletteItem::Group_Inactive;

// At file scope because a Qt message handler is a plain function without a context pointer. It
// outlives a data row, so styleSheets() clears it before collecting.
QStringList s_parseWarnings;

// While installed, this replaces the previous handler and passes nothing on to it, so messages
// that do not match are dropped.
void collectParseWarnings(QtMsgType, const QMessageLogContext&, const QString& rMessage)
{
    // Qt reports a sheet it cannot read only as a warning in this wording; setStyleSheet() returns
    // nothing that a test could check.
    if (rMessage.contains(QLatin1String("Could not parse")))
        s_parseWarnings.append(rMessage);
}

} // namespace

// Needed to carry the pointers through QTest::addColumn and QFETCH, which store values as meta
// types. The macro specializes a template of Qt's, so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PaletteGetter)
Q_DECLARE_METATYPE(SheetGetter)

class tst_klManagerStyle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Comes before any test creates a widget. What it must leave behind is what
        // applicationLook() checks.
        klUtilsApplication::initializeLook();
        // The address of a member is handed over, so the registered manager lives as long as the
        // fixture. The message box and splash tests pass no style manager themselves.
        klTrackerManagers::instance()->setManagerStyle(&m_style);
    }

    void applicationLook()
    {
        // The installed style must answer to this name and also be a tcProxyStyle, as checked
        // further down.
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
        QCOMPARE(QApplication::font().pixelSize(), 11);
        // A palette stores its colours per group, so a value set for one group alone would pass a
        // single check and still be wrong in the others.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
            QCOMPARE(QApplication::palette().color(group, QPalette::Light), QColor(Qt::transparent));
        // The cast gives null if another decorator is in place. messageBox() later decorates its
        // box through this same instance.
        QVERIFY(dynamic_cast<klUtilsMessageBoxDecoratorStartUp*>(tcUtilsMessageBoxDecorator::instance()));
        // Message boxes and file dialogs show the application's own icons.
        QVERIFY(qobject_cast<tcProxyStyle*>(QApplication::style()));
        const QImage question(QStringLiteral(":/pixmaps/standard/question.png"));
        // A missing resource gives a null image without an error; this stops the comparison below
        // from matching null against null.
        QVERIFY(!question.isNull());
        // QImage equality takes in size and format as well as pixels. Both sides are therefore
        // brought to ARGB32, and the icon has to come out at the picture's own size.
        QCOMPARE(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(64).toImage().convertToFormat(QImage::Format_ARGB32),
                 question.convertToFormat(QImage::Format_ARGB32));
    }

    void paletteSizes_data()
    {
        QTest::addColumn<PaletteGetter>("getter");
        QTest::addColumn<int>("size");
        // The one list of a single entry, for all groups. The other sizes are even, two entries
        // for a role: 18 for the dark view means nine pairs.
        QTest::newRow("window black") << &klManagerStyle::paletteWindowBlack << 1;
        QTest::newRow("text grey") << &klManagerStyle::paletteTextGrey << 2;
        QTest::newRow("view dark") << &klManagerStyle::paletteViewDark << 18;
        QTest::newRow("progress orange") << &klManagerStyle::paletteProgressOrange << 8;
        QTest::newRow("button transparent") << &klManagerStyle::paletteButtonTransparent << 6;
        QTest::newRow("button black") << &klManagerStyle::paletteButtonBlack << 6;
        QTest::newRow("field dark") << &klManagerStyle::paletteFieldDark << 10;
        QTest::newRow("tool tip") << &klManagerStyle::paletteToolTip << 4;
    }

    // Every list but the first is pairs: active and inactive, then disabled.
    void paletteSizes()
    {
        QFETCH(PaletteGetter, getter);
        QFETCH(int, size);
        const klManagerStyle::PaletteList& list = (m_style.*getter)();
        QCOMPARE(list.size(), size);
        // Compares addresses, not contents: a second call must return the very same list, not one
        // built anew.
        QCOMPARE(&(m_style.*getter)(), &list);
        if (size == 1) {
            QCOMPARE(list.first()->m_groups, int(tcPaletteItem::Group_All));
            return;
        }
        // Steps from pair to pair. With size 6 the index takes 0, 2 and 4, and index + 1 ends at
        // 5; an odd size above 1 would read past the end.
        for (int index = 0; index < list.size(); index += 2) {
            QCOMPARE(list.at(index)->m_groups, ActiveInactive);
            QCOMPARE(list.at(index + 1)->m_groups, int(tcPaletteItem::Group_Disabled));
            // Both halves must set the same role, or a widget would keep a foreign colour for that
            // role once disabled.
            QCOMPARE(list.at(index + 1)->m_role, list.at(index)->m_role);
            QVERIFY(list.at(index)->m_useColor);
        }
    }

    void paletteEntries_data()
    {
        QTest::addColumn<PaletteGetter>("getter");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        // The role is cast to int because Qt Test checks a value's type against the column's, and
        // the column is declared as int.
        const auto row = [](const char* name, PaletteGetter getter, int index, QPalette::ColorRole role, QColor colour) {
            QTest::newRow(name) << getter << index << int(role) << colour;
        };
        row("window black", &klManagerStyle::paletteWindowBlack, 0, QPalette::Window, QColor(0, 0, 0));
        row("text grey", &klManagerStyle::paletteTextGrey, 0, QPalette::WindowText, QColor(158, 165, 181));
        row("text grey disabled", &klManagerStyle::paletteTextGrey, 1, QPalette::WindowText, QColor(51, 54, 59));
        row("view base", &klManagerStyle::paletteViewDark, 4, QPalette::Base, QColor(12, 12, 12));
        // An odd index is the disabled half of the pair that starts one below. Index 5 thus
        // belongs with the base colour at 4, and the two differ: 12, 12, 12 against black.
        row("view base disabled", &klManagerStyle::paletteViewDark, 5, QPalette::Base, QColor(0, 0, 0));
        row("view alternate", &klManagerStyle::paletteViewDark, 6, QPalette::AlternateBase, QColor(16, 16, 16));
        row("view highlight", &klManagerStyle::paletteViewDark, 8, QPalette::Highlight, QColor(253, 125, 2));
        row("view button", &klManagerStyle::paletteViewDark, 14, QPalette::Button, QColor(25, 25, 25));
        row("view window", &klManagerStyle::paletteViewDark, 16, QPalette::Window, QColor(0, 0, 0));
        row("progress highlight", &klManagerStyle::paletteProgressOrange, 0, QPalette::Highlight, QColor(255, 132, 0));
        row("progress text", &klManagerStyle::paletteProgressOrange, 7, QPalette::Text, QColor(255, 255, 255));
        row("transparent text", &klManagerStyle::paletteButtonTransparent, 0, QPalette::WindowText, QColor(255, 132, 0));
        // Not the same as black: QColor(0, 0, 0) is opaque, while Qt::transparent has an alpha of
        // 0.
        row("transparent window", &klManagerStyle::paletteButtonTransparent, 5, QPalette::Window, QColor(Qt::transparent));
        row("black window", &klManagerStyle::paletteButtonBlack, 4, QPalette::Window, QColor(0, 0, 0));
        row("field text disabled", &klManagerStyle::paletteFieldDark, 3, QPalette::Text, QColor(51, 54, 59));
        row("field window text", &klManagerStyle::paletteFieldDark, 4, QPalette::WindowText, QColor(255, 132, 0));
        row("tool tip base", &klManagerStyle::paletteToolTip, 0, QPalette::ToolTipBase, QColor(0, 0, 0));
        row("tool tip text", &klManagerStyle::paletteToolTip, 3, QPalette::ToolTipText, QColor(255, 132, 0));
    }

    void paletteEntries()
    {
        QFETCH(PaletteGetter, getter);
        QFETCH(int, index);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        // The list keeps its entry; the test only looks at it. The rows' indexes stay below the
        // sizes that paletteSizes() expects, for instance 16 of 18.
        const tcPaletteItem* entry = (m_style.*getter)().at(index);
        QCOMPARE(int(entry->m_role), role);
        QCOMPARE(entry->m_color, colour);
    }

    void styleSheets_data()
    {
        QTest::addColumn<SheetGetter>("getter");
        QTest::addColumn<QString>("selector");
        // Counts distinct picture paths, not mentions: a picture used for two states counts once.
        QTest::addColumn<int>("pictures");
        QTest::newRow("combo list") << &klManagerStyle::styleSheetComboList << "QListView" << 3;
        // In Qt style sheets the "::" of a namespace is written "--", and the leading dot matches
        // this exact class without its subclasses.
        QTest::newRow("frame title") << &klManagerStyle::styleSheetFrameTitle << ".Vek--tcWidgetTitle#title" << 1;
        QTest::newRow("group box") << &klManagerStyle::styleSheetGroupBox << "QGroupBox" << 2;
        QTest::newRow("line") << &klManagerStyle::styleSheetLine << "QFrame[frameShape=\"4\"]" << 0;
        QTest::newRow("device list") << &klManagerStyle::styleSheetFrameDeviceList << "Vek--klControlDeviceItem" << 4;
        QTest::newRow("combo box") << &klManagerStyle::styleSheetQComboBox << "QComboBox" << 7;
        QTest::newRow("framed group box") << &klManagerStyle::styleSheetQGroupBox << "QGroupBox::indicator" << 9;
        QTest::newRow("list view") << &klManagerStyle::styleSheetQListView << "QListWidget" << 3;
        QTest::newRow("menu") << &klManagerStyle::styleSheetQMenu << "QMenu::separator" << 0;
        QTest::newRow("menu bar") << &klManagerStyle::styleSheetQMenuBar << "QMenuBar" << 2;
        QTest::newRow("push button") << &klManagerStyle::styleSheetQPushButton << "QPushButton:checked" << 8;
        QTest::newRow("tool button") << &klManagerStyle::styleSheetQToolButton << "QToolButton:disabled" << 7;
    }

    // Each sheet is there, the same at every call, and Qt parses it.
    void styleSheets()
    {
        QFETCH(SheetGetter, getter);
        QFETCH(QString, selector);
        const QString sheet = (m_style.*getter)();
        QVERIFY(!sheet.isEmpty());
        QVERIFY(sheet.contains(selector));
        QCOMPARE((m_style.*getter)(), sheet);

        // The pictures the sheet names are the manager's own and differ
        // from state to state.
        QFETCH(int, pictures);
        // Captures what stands between the brackets, up to the first closing one. From
        // "url(:/a.png)" it takes ":/a.png", which QImage can open as it is.
        const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
        QSet<QString> paths;
        for (auto match = url.globalMatch(sheet); match.hasNext();)
            paths.insert(match.next().captured(1));
        QCOMPARE(paths.size(), pictures);
        // Holds raw pixel data, so two paths that lead to the same picture fall together. Seven
        // paths with two alike would give six entries and fail the comparison below.
        QSet<QByteArray> contents;
        for (const QString& path : paths) {
            const QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
            contents.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())));
        }
        QCOMPARE(contents.size(), paths.size());

        // One widget of each common kind, so that the sheet's selectors find something to match.
        // The layout makes them children of the host, which deletes them.
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(new QListWidget);
        layout->addWidget(new QGroupBox(QStringLiteral("Group")));
        layout->addWidget(new QComboBox);
        layout->addWidget(new QPushButton(QStringLiteral("Push")));
        layout->addWidget(new QToolButton);
        layout->addWidget(new QMenuBar);
        s_parseWarnings.clear();
        // No check stands between here and the restoring call: a failing QVERIFY or QCOMPARE
        // returns at once and would leave the collecting handler installed for later tests.
        const QtMessageHandler previous = qInstallMessageHandler(collectParseWarnings);
        host.setStyleSheet(sheet);
        // Rendering makes Qt polish the widgets and so apply the sheet, without showing a window.
        host.grab();
        // Not a child of the host, so the host's sheet does not reach it; it needs its own.
        QMenu menu;
        menu.setStyleSheet(sheet);
        menu.addAction(QStringLiteral("Item"));
        menu.grab();
        qInstallMessageHandler(previous);
        QCOMPARE(s_parseWarnings, QStringList());
    }

    // A box of the device manager: black, grey labels, large enough buttons,
    // at least 400 pixels wide.
    void messageBox()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Title"), QStringLiteral("Short."),
                        QMessageBox::Ok | QMessageBox::Cancel);
        // Decorated before it is shown, so that the layout made on showing takes in the changes.
        // The text is short, so the width asked for below does not come from the text.
        tcUtilsMessageBoxDecorator::instance()->decorateWarning(&box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.width() >= 400);
        const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 2);
        for (const QPushButton* button : buttons) {
            QVERIFY(button->width() >= 75);
            QVERIFY(button->height() >= 32);
            QVERIFY(button->styleSheet().contains(QLatin1String("QPushButton")));
        }
        const QList<QLabel*> labels = box.findChildren<QLabel*>();
        // Without this, a box with no labels would pass the loop below unchecked.
        QVERIFY(!labels.isEmpty());
        for (const QLabel* label : labels)
            QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(158, 165, 181));
        const QImage picture = box.grab().toImage();
        // Two points near the edges, clear of text and buttons: in a box 400 pixels wide the
        // second lies at x = 397, halfway down.
        QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(picture.width() - 3, picture.height() / 2), QColor(Qt::black));
        if (!qEnvironmentVariableIsEmpty("VEK_SCREENSHOTS"))
            picture.save(qEnvironmentVariable("VEK_SCREENSHOTS") + QStringLiteral("/messagebox.png"));
    }

    void splash()
    {
        klSplash splash(nullptr);
        auto* progress = splash.findChild<QProgressBar*>();
        QVERIFY(progress);
        QCOMPARE(progress->palette().color(QPalette::Active, QPalette::Highlight), QColor(255, 132, 0));
        QCOMPARE(progress->palette().color(QPalette::Active, QPalette::Text), QColor(255, 255, 255));
        QCOMPARE(progress->palette().color(QPalette::Active, QPalette::Base), QColor(0, 0, 0));
        // On a range of 0 to 100 this fills about 180 of the 300 pixels, so the sample at x = 20
        // lies well inside the filled part.
        progress->setValue(60);
        progress->resize(300, 20);
        const QImage picture = progress->grab().toImage();
        // Inside the filled part, away from the frame and the text.
        const QColor filled = picture.pixelColor(20, picture.height() / 2);
        // Limits rather than an exact colour, as the style may shade the bar. The highlight 255,
        // 132, 0 lies inside all of them.
        QVERIFY2(filled.red() > 200 && filled.green() > 90 && filled.green() < 170 && filled.blue() < 60,
                 qPrintable(filled.name()));
        if (!qEnvironmentVariableIsEmpty("VEK_SCREENSHOTS"))
            picture.save(qEnvironmentVariable("VEK_SCREENSHOTS") + QStringLiteral("/splash_progress.png"));
    }

    // The sheets on sample widgets, for a look, when asked for.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("VEK_SCREENSHOTS");
        // QSKIP leaves the function, so nothing below runs without a folder.
        if (folder.isEmpty())
            QSKIP("set VEK_SCREENSHOTS to a folder for the picture");
        QWidget page;
        page.setAutoFillBackground(true);
        tcUtilsApplication::applyWidgetPalette(&page, m_style.paletteWindowBlack());
        auto* grid = new QGridLayout(&page);
        // The device list's bands and the title bar as their sheets stretch them.
        const char* bands[] = {"devicelist_background", "devicelist_background_hover",
                               "devicelist_background_selected", "devicelist_background_selected_hover"};
        for (int i = 0; i < 4; ++i) {
            auto* band = new QLabel(QString::fromLatin1(bands[i]), &page);
            // The slice widths of the picture equal the 3 pixel border, so its corners keep their
            // size while the middle stretches. For i = 1 the path ends in
            // devicelist_background_hover.png.
            band->setStyleSheet(QStringLiteral("QLabel { color: #ced3df; padding: 5px; border: 3px solid transparent; "
                                               "border-image: url(:/pixmaps/frame_devicelist/%1.png) 3 3 3 3 stretch stretch; }")
                                        .arg(QLatin1String(bands[i])));
            band->setFixedSize(260, 56);
            grid->addWidget(band, i, 0);
        }
        auto* title = new QLabel(QStringLiteral("Devices"), &page);
        title->setStyleSheet(QStringLiteral("QLabel { color: #9ea5b5; background-color: #101010; border: 3px solid transparent; "
                                            "border-image: url(:/pixmaps/frame_title/frame_title_background.png) 3 3 3 3 stretch stretch; }"));
        title->setFixedSize(260, 30);
        grid->addWidget(title, 4, 0);
        // Each row shows one state: 0 normal, 1 pressed (push button only), 2 checked, 3 disabled.
        for (int i = 0; i < 4; ++i) {
            auto* button = new QPushButton(QStringLiteral("Connect"), &page);
            button->setStyleSheet(m_style.styleSheetQPushButton());
            button->setMinimumSize(75, 32);
            if (i == 1)
                button->setDown(true);
            if (i == 2) {
                // Has to come first: setChecked() does nothing on a button that is not checkable.
                button->setCheckable(true);
                button->setChecked(true);
            }
            if (i == 3)
                button->setEnabled(false);
            grid->addWidget(button, i, 1);
            auto* tool = new QToolButton(&page);
            tool->setText(QStringLiteral("Refresh"));
            tool->setStyleSheet(m_style.styleSheetQToolButton());
            tool->setEnabled(i != 3);
            tool->setCheckable(i == 2);
            tool->setChecked(i == 2);
            grid->addWidget(tool, i, 2);
        }
        auto* combo = new QComboBox(&page);
        combo->addItems({QStringLiteral("Ethernet"), QStringLiteral("Wireless")});
        combo->setStyleSheet(m_style.styleSheetQComboBox());
        grid->addWidget(combo, 4, 1);
        auto* group = new QGroupBox(QStringLiteral("Network"), &page);
        group->setStyleSheet(m_style.styleSheetGroupBox());
        auto* groupLayout = new QVBoxLayout(group);
        auto* list = new QListWidget(group);
        list->setStyleSheet(m_style.styleSheetQListView());
        list->addItems({QStringLiteral("eth0  127.0.0.1"), QStringLiteral("wlan0  127.0.0.9")});
        list->setCurrentRow(0);
        groupLayout->addWidget(list);
        // Column 3, rows 0 to 3, beside the four rows of buttons.
        grid->addWidget(group, 0, 3, 4, 1);
        auto* checkable = new QGroupBox(QStringLiteral("Framed, checkable"), &page);
        checkable->setStyleSheet(m_style.styleSheetQGroupBox());
        checkable->setCheckable(true);
        checkable->setMinimumHeight(60);
        grid->addWidget(checkable, 4, 2, 1, 2);
        auto* bar = new QMenuBar(&page);
        bar->setStyleSheet(m_style.styleSheetQMenuBar());
        bar->addMenu(QStringLiteral("File"));
        bar->addMenu(QStringLiteral("Language"));
        // Placed above the grid by the layout, so it takes no cell.
        grid->setMenuBar(bar);
        // Asked for after the last widget is added, so the hint covers them all. The larger value
        // wins in each direction: a hint of 700 by 400 would give 820 by 400.
        page.resize(page.sizeHint().expandedTo(QSize(820, 320)));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // save() returns false if the folder is missing or cannot be written, which fails the
        // test.
        QVERIFY(page.grab().save(folder + QStringLiteral("/wnlink_look.png")));
    }

private:
    // The getters are called through pointers to members of klManagerStyle, so the tables name the
    // base class while the object is the derived one.
    klManagerStyle_Link m_style;
};

// Creates a full QApplication, which widgets, styles and palettes need. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_klManagerStyle)
#include "tst_klManagerStyle.moc"
