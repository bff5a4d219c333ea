// Renders a gallery of the application's styled widgets offscreen into PNG
// files, one per page, in the folder given on the command line:
//
//   tarn40-gallery <folder>
//
// Windows of later work add a row to the page table at the end.
//
// Then every page of the main window and every dialog as on a 1366x728
// screen (or the one given: tarn40-gallery <folder> 1280x680), in every language, once with the simulator's own texts and once
// with the longest the protocol carries (device name 64 bytes, preset names
// 32): screen/<real|longest>/<locale>/<page>.png (screen_<size>/... for a
// screen given). The
// dialog pages, the channel pages and the main window's tabs show what the
// application read back from the simulated device, which runs in the
// process on 127.0.0.2 (loopback only); the channel pages take a picture of
// each input as their background.

#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-Common/data/tr4cDataBackendDevice.h"
#include "Tarn-Common/data/tr4cDataBackendRetrievingData.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerMenu.h"
#include "Tarn-Common/managers/tr4cManagerPresets.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerConfiguration.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxVariantList.h"
#include "Tarn-Common/widgets/controls/tr4cControlConnection.h"
#include "Tarn-Common/widgets/controls/tr4cControlFrameFormat.h"
#include "Tarn-Common/widgets/controls/tr4cControlGenlock.h"
#include "Tarn-Common/widgets/controls/tr4cControlMultiviewer.h"
#include "Tarn-Common/widgets/controls/tr4cControlPositionSize.h"
#include "Tarn-Common/widgets/controls/tr4cControlSignal.h"
#include "Tarn-Common/widgets/controls/tr4cControlStatusBarContent.h"
#include "Tarn-Common/widgets/controls/tr4cControlTrackViewAnimation.h"
#include "Tarn-Common/widgets/controls/tr4cSpeed3.h"
#include "Tarn-Common/widgets/controls/tr4cWidgetDeviceDetails.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogAbout.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogConfiguration.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogDeviceName.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFileFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFileSession.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFramePositions.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogNetwork.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogOutputSdi3g.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogPresetSave.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogRetrievingData.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTransfer.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTriggers.h"
#include "Tarn-Common/widgets/dialogs/tr4cFileSelector.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogSession.h"
#include "Tarn-Common/widgets/dialogs/tr4cUtilsMessageBoxDecorator.h"
#include "Tarn-Common/widgets/controls/tr4cWidgetDeviceDetails.h"
#include "Tarn-Common/widgets/mains/tr4cUtilsApplicationGui.h"
#include "Tarn-Common/widgets/pages/tr4cPageConnection.h"
#include "Tarn-Common/widgets/pages/tr4cPageTrack.h"
#include "Tarn-Common/widgets/pages/tr4cPanelArea.h"
#include "Tarn-Common/widgets/pages/tr4cPanelAreaComplex.h"
#include "Tarn-Common/widgets/pages/tr4cPanelMultiviewer.h"
#include "Tarn-Common/widgets/pages/tr4cScreen1.h"
#include "Tarn-Common/widgets/pages/tr4cScreenContent1.h"
#include "tests/Tarn-Common/support/tr4cTestFirmwareFile.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "common/widgets/utils/tcPictureFormatPng.h"
#include "common/widgets/models/tcModelTableVariantList.h"
#include "common/utils/tcUtilsApplication.h"
#include "tools/simulator/simDevice.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStandardPaths>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Vek;

namespace {

// The page builders take their style sheets and palettes from this manager. main() sets it before
// the first builder runs and clears it after both scenes are gone, so no caller here checks for
// null.
tr4cManagerStyle_Tarn* style()
{
    return tr4cTrackerManagers::instance()->managerStyle();
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    tcUtilsApplication::applyWidgetPalette(label, style()->paletteLabel());
    return label;
}

// A black window as every dialog of the application has.
QWidget* window(const QString& title)
{
    // No parent is given, so the page belongs to its caller until main() deletes it after saving
    // the picture; the child widgets go with it.
    auto* widget = new QWidget;
    widget->setWindowTitle(title);
    widget->setAutoFillBackground(true);
    tcUtilsApplication::applyWidgetPalette(widget, style()->paletteWindow());
    return widget;
}

// Marks a widget as under the pointer so that ":hover" rules apply offscreen.
template <class T>
T* hovered(T* widget)
{
    // Qt normally keeps WA_UnderMouse itself from enter and leave events. With no pointer about,
    // the value set here lasts until the picture is taken.
    widget->setAttribute(Qt::WA_Hover, true);
    widget->setAttribute(Qt::WA_UnderMouse, true);
    return widget;
}

// Lays out one grid row per kind of widget and one column per state. Grid row 0 and column 0 hold
// the captions, which is why state c goes into column c + 1 and row starts at 1. A new kind of
// widget has to advance row first, or it lands on top of the previous one.
QWidget* pageControls()
{
    QWidget* page = window(QStringLiteral("Controls"));
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    const char* states[] = {"normal", "hover", "pressed / focus", "checked", "disabled"};
    for (int c = 0; c < 5; ++c)
        grid->addWidget(caption(QString::fromLatin1(states[c]), page), 0, c + 1);

    int row = 1;
    // Push and tool buttons.
    grid->addWidget(caption(QStringLiteral("QPushButton"), page), row, 0);
    for (int c = 0; c < 5; ++c) {
        auto* button = new QPushButton(QStringLiteral("Save"), page);
        button->setStyleSheet(style()->styleSheetQPushButton());
        button->setMinimumSize(75, 32);
        if (c == 1) hovered(button);
        // setDown() draws the button pressed without a click, so no signal is sent and the state
        // stays for the picture.
        if (c == 2) button->setDown(true);
        if (c == 3) { button->setCheckable(true); button->setChecked(true); }
        if (c == 4) button->setEnabled(false);
        grid->addWidget(button, row, c + 1);
    }
    ++row;
    grid->addWidget(caption(QStringLiteral("QToolButton"), page), row, 0);
    for (int c = 0; c < 5; ++c) {
        auto* button = new QToolButton(page);
        button->setText(QStringLiteral("Factor: 8"));
        button->setIcon(QIcon(QStringLiteral(":/pixmaps/multiviewer/icon_multiviewer_refresh.png")));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setStyleSheet(style()->styleSheetQToolButton());
        if (c == 1) hovered(button);
        if (c == 2) button->setDown(true);
        if (c == 3) { button->setCheckable(true); button->setChecked(true); }
        if (c == 4) button->setEnabled(false);
        grid->addWidget(button, row, c + 1);
    }
    ++row;
    // Check boxes and radio buttons.
    grid->addWidget(caption(QStringLiteral("QCheckBox"), page), row, 0);
    for (int c = 0; c < 5; ++c) {
        auto* box = new QCheckBox(QStringLiteral("Termination"), page);
        box->setStyleSheet(style()->styleSheetQCheckBox());
        // Columns 2 to 4 (pressed, checked, disabled) carry the mark, columns 0 and 1 (normal,
        // hover) do not, so both looks of the indicator appear in one row.
        box->setChecked(c >= 2);
        if (c == 1) hovered(box);
        if (c == 2) box->setDown(true);
        if (c == 4) box->setEnabled(false);
        grid->addWidget(box, row, c + 1);
    }
    ++row;
    grid->addWidget(caption(QStringLiteral("QRadioButton"), page), row, 0);
    for (int c = 0; c < 5; ++c) {
        auto* radio = new QRadioButton(QStringLiteral("DHCP"), page);
        // Radio buttons of one parent exclude each other by default. All five share the page, so
        // without this, checking columns 2, 3 and 4 would leave just the last one marked.
        radio->setAutoExclusive(false);
        radio->setStyleSheet(style()->styleSheetQRadioButton());
        radio->setChecked(c >= 2);
        if (c == 1) hovered(radio);
        if (c == 4) radio->setEnabled(false);
        grid->addWidget(radio, row, c + 1);
    }
    ++row;
    // Fields.
    grid->addWidget(caption(QStringLiteral("QComboBox"), page), row, 0);
    for (int c = 0; c < 5; ++c) {
        auto* combo = new QComboBox(page);
        combo->addItems({QStringLiteral("1080p50"), QStringLiteral("720p60")});
        combo->setStyleSheet(style()->styleSheetQComboBox());
        if (c == 1) hovered(combo);
        if (c == 4) combo->setEnabled(false);
        grid->addWidget(combo, row, c + 1);
    }
    ++row;
    grid->addWidget(caption(QStringLiteral("QLineEdit"), page), row, 0);
    for (int c = 0; c < 5; ++c) {
        auto* edit = new QLineEdit(QStringLiteral("Tarn-40 Studio A"), page);
        edit->setStyleSheet(style()->styleSheetQLineEdit());
        if (c == 1) hovered(edit);
        if (c == 2) edit->setFocus();
        if (c == 4) edit->setEnabled(false);
        grid->addWidget(edit, row, c + 1);
    }
    ++row;
    grid->addWidget(caption(QStringLiteral("QSpinBox / QDoubleSpinBox"), page), row, 0);
    for (int c = 0; c < 5; ++c) {
        QAbstractSpinBox* spin = nullptr;
        // Both spin box classes share this row: columns 0, 2 and 4 hold the integer box, 1 and 3
        // the one with decimals. The common base pointer lets the hover and disabled steps below
        // serve either.
        if (c % 2 == 0) {
            auto* box = new QSpinBox(page);
            box->setRange(1, 15);
            box->setValue(8);
            box->setStyleSheet(style()->styleSheetQSpinBox());
            spin = box;
        } else {
            auto* box = new QDoubleSpinBox(page);
            box->setRange(-1, 1);
            box->setValue(0.25);
            box->setStyleSheet(style()->styleSheetQDoubleSpinBox());
            spin = box;
        }
        if (c == 1) hovered(spin);
        if (c == 4) spin->setEnabled(false);
        grid->addWidget(spin, row, c + 1);
    }
    ++row;
    grid->addWidget(caption(QStringLiteral("switchers"), page), row, 0);
    const QString switchers[] = {style()->styleSheetSwitcherGreen(), style()->styleSheetSwitcherOrange(),
                                 style()->styleSheetSwitcherRed()};
    for (int c = 0; c < 5; ++c) {
        auto* button = new QToolButton(page);
        button->setText(c == 0 ? QStringLiteral("OFF") : QStringLiteral("ON"));
        button->setCheckable(true);
        button->setChecked(c != 0 && c != 4);
        // Three colours spread over five columns: green, orange, red, then green and orange again.
        // The first and the last are left unchecked, so green and orange each show both of their
        // states.
        button->setStyleSheet(switchers[c % 3]);
        if (c == 1) hovered(button);
        if (c == 4) button->setEnabled(false);
        grid->addWidget(button, row, c + 1);
    }
    ++row;
    grid->addWidget(caption(QStringLiteral("QProgressBar"), page), row, 0);
    auto* progress = new QProgressBar(page);
    progress->setValue(62);
    tcUtilsApplication::applyWidgetPalette(progress, style()->paletteProgressBar());
    grid->addWidget(progress, row, 1, 1, 2);
    auto* disabledLabel = caption(QStringLiteral("disabled label"), page);
    // Disabling the label brings out the disabled colours of the same palette that caption() has
    // just applied.
    disabledLabel->setEnabled(false);
    grid->addWidget(disabledLabel, row, 3);
    return page;
}

// Shows the container styles: tabs, the two kinds of group box, titles and a separating line. The
// tab widget and the line span both grid columns, while the group boxes and the two title labels
// stand side by side for comparison.
QWidget* pagePanels()
{
    QWidget* page = window(QStringLiteral("Panels"));
    auto* grid = new QGridLayout(page);

    auto* tabs = new QTabWidget(page);
    tabs->setStyleSheet(style()->styleSheetQTabWidget());
    tabs->setIconSize(QSize(24, 24));
    const char* names[][2] = {{"Connection", "connection"}, {"Stream 1", "stream_1"}, {"Stream 2", "stream_2"}};
    for (int i = 0; i < 3; ++i) {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->addWidget(caption(QStringLiteral("Page %1").arg(i + 1), content));
        // Gives icon_tab_connection_selected.png for the first tab and icon_tab_stream_1.png for
        // the second. The first tab added becomes the current one, so just that one takes the
        // selected picture.
        const QString icon = QStringLiteral(":/pixmaps/tabs/icon_tab_%1%2.png")
                                 .arg(QString::fromLatin1(names[i][1]), i == 0 ? QStringLiteral("_selected") : QString());
        tabs->addTab(content, QIcon(icon), QString::fromLatin1(names[i][0]));
    }
    tabs->setMinimumSize(420, 110);
    grid->addWidget(tabs, 0, 0, 1, 2);

    for (int g = 0; g < 2; ++g) {
        auto* box = new QGroupBox(g == 0 ? QStringLiteral("Genlock") : QStringLiteral("Multiviewer (framelight)"), page);
        box->setStyleSheet(g == 0 ? style()->styleSheetQGroupBox() : style()->styleSheetQGroupBoxWithFrameLight());
        auto* layout = new QGridLayout(box);
        const char* rows[][2] = {{"Format:", "1080p50"}, {"Resolution:", "1920x1080"}, {"FPS:", "50.00 / Locked"}};
        for (int r = 0; r < 3; ++r) {
            layout->addWidget(caption(QString::fromLatin1(rows[r][0]), box), r, 0);
            layout->addWidget(caption(QString::fromLatin1(rows[r][1]), box), r, 1);
        }
        auto* check = new QCheckBox(QStringLiteral("Enabled"), box);
        check->setStyleSheet(style()->styleSheetQCheckBox());
        check->setChecked(true);
        layout->addWidget(check, 3, 0, 1, 2);
        box->setMinimumWidth(220);
        grid->addWidget(box, 1, g);
    }

    auto* title = new QLabel(QStringLiteral("Device name"), page);
    title->setStyleSheet(style()->styleSheetLabelGreyBackground());
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(32);
    grid->addWidget(title, 2, 0);
    auto* labelTitle = new QLabel(QStringLiteral("Area"), page);
    labelTitle->setStyleSheet(style()->styleSheetLabelTitle());
    grid->addWidget(labelTitle, 2, 1);

    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(style()->styleSheetLine());
    grid->addWidget(line, 3, 0, 1, 2);

    auto* frameTitle = new QFrame(page);
    frameTitle->setObjectName(QStringLiteral("title"));
    frameTitle->setStyleSheet(style()->styleSheetFrameTitle());
    auto* frameLayout = new QVBoxLayout(frameTitle);
    frameLayout->addWidget(caption(QStringLiteral("Framed title"), frameTitle));
    grid->addWidget(frameTitle, 4, 0, 1, 2);
    return page;
}

// Puts a menu bar, an open menu and an open combo box list on one page. Pop-ups are windows of
// their own and would be missing from a picture of the page, so the menu is inserted as a pixmap
// and the list view is moved into the page.
QWidget* pageMenus()
{
    QWidget* page = window(QStringLiteral("Menus"));
    auto* layout = new QVBoxLayout(page);
    auto* bar = new QMenuBar(page);
    bar->setStyleSheet(style()->styleSheetQMenuBar());
    for (const char* name : {"File", "Options", "Language", "Help"})
        bar->addMenu(QString::fromLatin1(name));
    layout->setMenuBar(bar);

    auto* menu = new QMenu(page);
    menu->setStyleSheet(style()->styleSheetQMenu());
    menu->addAction(QStringLiteral("Load session"));
    menu->addAction(QStringLiteral("Save session"));
    menu->addSeparator();
    QAction* disabled = menu->addAction(QStringLiteral("Update firmware"));
    disabled->setEnabled(false);
    QAction* check = menu->addAction(QStringLiteral("Debug"));
    check->setCheckable(true);
    check->setChecked(true);
    // A menu needs its window before an entry can be made current.
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    // Index 1 is "Save session", an enabled entry, so the highlight colour shows beside plain,
    // disabled and checked entries.
    menu->setActiveAction(menu->actions().at(1));
    auto* menuPicture = new QLabel(page);
    // The menu has to be grabbed while it is still up with its active entry, and is hidden right
    // after, so that it does not stay open over the pages that follow.
    menuPicture->setPixmap(menu->grab());
    menu->hide();
    layout->addWidget(menuPicture);

    // The pop-up list of an application combo box, its current row orange.
    auto* list = new tcModelTableVariantList(page);
    // rowCount() is read before the row is appended, so the rows carry the values 0 to 4 in order.
    // HDMI carries 2, the value given to the combo box below.
    for (const char* row : {"4xSDI", "1xSDI", "HDMI", "DP", "Input signal B"})
        list->appendRow({QString::fromLatin1(row), list->rowCount()});
    auto* combo = new tr4cComboBoxVariantList(page);
    combo->setStyleSheet(style()->styleSheetQComboBox());
    combo->setSourceModel(list);
    combo->setValue(2);
    layout->addWidget(combo);
    QListView* view = combo->listView();
    // The view belongs to the combo box's pop-up. Giving it the page as parent makes it an
    // ordinary child that the layout can place, and it needs a fixed size, since the pop-up no
    // longer sizes it.
    view->setParent(page);
    view->setFixedSize(160, 110);
    layout->addWidget(view);
    return page;
}

// The box itself is the page: it is never run with exec(), so nothing waits for an answer. main()
// shows it, takes its picture and deletes it like the others.
QWidget* pageMessageBox()
{
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Connection timeout"),
                                QStringLiteral("Connection lost!\nDo you want to reconnect?"),
                                QMessageBox::Yes | QMessageBox::No);
    tr4cUtilsMessageBoxDecorator::decorate(box);
    return box;
}

// The connection diagram's pictures as the connection page places them,
// with the connector hover areas outlined and every LED lit, so that
// misplaced layers or LEDs show at a glance.
QWidget* pageConnectionDiagram()
{
    const QString dir = QStringLiteral(":/pixmaps/connections/image_connection_panel_");
    // Room for two diagrams: the height of the main picture plus the 360 pixels by which the
    // second state is moved down.
    QPixmap canvas(QPixmap(dir + QStringLiteral("main.png")).size() + QSize(0, 360));
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // Two states that differ in each layer. The first has a picture for either input and genlock
    // on; the second has one picture covering both inputs, hence the empty input2, with swapped
    // outputs and genlock off.
    const struct { QString input1, input2, outputs; bool genlock; int y; } states[] = {
        {QStringLiteral("inputs_1_track_1_4SDI"), QStringLiteral("inputs_2_track_2_HDMI"),
         QStringLiteral("outputs_track_1_2_D"), true, 0},
        {QStringLiteral("inputs_1_track_1_2_DP"), QString(), QStringLiteral("outputs_track_1_2_D_H_swapped"), false, 360},
    };
    // Positions are relative to the top left corner of one diagram and hold for both states,
    // because the painter is moved down by the state's y. There are eleven LEDs but twelve hover
    // areas.
    const QPoint leds[] = {{210, 278}, {290, 278}, {359, 278}, {417, 278}, {359, 221}, {417, 221},
                           {510, 278}, {578, 278}, {635, 278}, {578, 221}, {635, 221}};
    const QRect areas[] = {QRect(QPoint(141, 282), QPoint(215, 321)), QRect(QPoint(236, 282), QPoint(300, 321)),
                           QRect(QPoint(328, 282), QPoint(367, 321)), QRect(QPoint(386, 282), QPoint(425, 321)),
                           QRect(QPoint(328, 225), QPoint(367, 264)), QRect(QPoint(386, 225), QPoint(425, 264)),
                           QRect(QPoint(455, 282), QPoint(519, 321)), QRect(QPoint(548, 282), QPoint(587, 321)),
                           QRect(QPoint(606, 282), QPoint(645, 321)), QRect(QPoint(548, 225), QPoint(587, 264)),
                           QRect(QPoint(606, 225), QPoint(645, 264)), QRect(QPoint(1022, 225), QPoint(1061, 264))};
    const char* colours[] = {"gray", "red", "green", "blue", "cyan", "magenta", "yellow"};
    for (const auto& state : states) {
        // The saved state is brought back after each round. Without that, the second translation
        // would add to the first, and the dashed pen would stay set.
        painter.save();
        painter.translate(0, state.y);
        painter.drawPixmap(0, 0, QPixmap(dir + QStringLiteral("main.png")));
        painter.drawPixmap(1006, 0, QPixmap(dir + (state.genlock ? QStringLiteral("genlock_enabled.png")
                                                                 : QStringLiteral("genlock_disabled.png"))));
        // The layers are drawn from the bottom up: main picture, genlock, inputs, outputs, then
        // the LEDs. A layer drawn earlier than its place could be covered by the next.
        painter.drawPixmap(1, 0, QPixmap(dir + state.input1 + QStringLiteral(".png")));
        if (!state.input2.isEmpty())
            painter.drawPixmap(1, 0, QPixmap(dir + state.input2 + QStringLiteral(".png")));
        painter.drawPixmap(636, -3, QPixmap(dir + state.outputs + QStringLiteral(".png")));
        // Seven colours serve eleven LEDs through i % 7, so LED 7 starts again with gray and LED
        // 10 is blue. The bound has to follow the length of leds.
        for (int i = 0; i < 11; ++i)
            painter.drawPixmap(leds[i], QPixmap(QStringLiteral(":/pixmaps/inputs/%1.png").arg(QLatin1String(colours[i % 7]))));
        // The outlines go on the upper diagram alone, so the lower one shows the same layers
        // without lines across them.
        if (state.y == 0) {
            painter.setPen(QPen(QColor(48, 140, 198), 1, Qt::DashLine));
            for (const QRect& area : areas)
                painter.drawRect(area);
        }
        painter.restore();
    }
    painter.end();
    auto* label = new QLabel;
    label->setPixmap(canvas);
    return label;
}

// Every picture of the three programs with its path, on black.
QWidget* pagePictures()
{
    QStringList paths;
    QDirIterator it(QStringLiteral(":/pixmaps"), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".png")))
            paths.append(path);
    }
    // QDirIterator promises no order. Sorting keeps each picture in the same cell from one run to
    // the next, so that two sheets can be compared.
    paths.sort();
    const int cellWidth = 230;
    const int cellHeight = 70;
    const int columns = 6;
    // Rounds the number of rows up: 13 pictures in 6 columns give (13 + 5) / 6 = 3 rows, thus a
    // sheet 210 pixels high.
    QPixmap sheet(columns * cellWidth, ((paths.size() + columns - 1) / columns) * cellHeight);
    sheet.fill(QColor(12, 12, 13));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    for (int i = 0; i < paths.size(); ++i) {
        const QRect cell((i % columns) * cellWidth, (i / columns) * cellHeight, cellWidth, cellHeight);
        QPixmap pixmap(paths.at(i));
        // A picture gets at most 220 x 54 pixels of its 230 x 70 cell, which leaves the strip
        // below for the path. Larger ones shrink in proportion; smaller ones keep their size, so
        // they are not blurred by enlarging.
        if (pixmap.width() > cellWidth - 10 || pixmap.height() > cellHeight - 16)
            pixmap = pixmap.scaled(cellWidth - 10, cellHeight - 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(cell.left() + 5, cell.top() + 3, pixmap);
        painter.setPen(QColor(158, 165, 181));
        painter.drawText(cell.adjusted(4, 0, -2, -2), Qt::AlignBottom | Qt::AlignLeft,
                         QString(paths.at(i)).remove(QStringLiteral(":/pixmaps/")));
    }
    painter.end();
    auto* label = new QLabel;
    label->setPixmap(sheet);
    return label;
}

// The application's dialogs over the state read back from the simulated
// device: its models, communicator and dialog tracker for the pages below.
struct DeviceScene
{
    // Members are destroyed from last to first, so the temporary folder declared first outlives
    // the device fixture, which works with files below it.
    QTemporaryDir folder;
    // Made once the constants name the data folder.
    std::unique_ptr<tr4cSimulatorFixture> device;
    // The tracker receives plain pointers to these two members, so stopDeviceScene() has to take
    // them out before the scene is destroyed.
    tr4cManagerFirmware firmware{nullptr};
    tr40ManagerTranslator translator{nullptr};
    // Set as the very last step of a successful start. A scene that exists but is not ready makes
    // the device pages show the notReady() page instead.
    bool ready = false;
};
// The one device scene that the builders below share. What a page changes in its dialogs or models
// stays for the pages after it, so the order of the page table matters.
std::unique_ptr<DeviceScene> s_scene;

// Brings the scene up in a fixed order: data folder and constants, fixture, managers, device,
// device values, connection, dialogs. A failing step returns false and leaves ready unset, while
// the half-built scene stays in s_scene for stopDeviceScene() to clear away.
bool startDeviceScene()
{
    s_scene.reset(new DeviceScene);
    if (!s_scene->folder.isValid())
        return false;
    installTestConstants(s_scene->folder.path());
    s_scene->device.reset(new tr4cSimulatorFixture);
    tr4cTrackerManagers::instance()->setManagerFirmware(&s_scene->firmware);
    tr4cTrackerManagers::instance()->setManagerTranslator(&s_scene->translator);
    simDevice& device = s_scene->device->device();
    // The device is started first, then given its values, and connected to last, so that the first
    // read-back already brings the values below.
    if (!s_scene->device->startDevice())
        return false;
    // A few values that differ from the defaults, so each state shows.
    device.setValue(QStringLiteral("Name"), QStringLiteral("Studio A"));
    device.setValue(QStringLiteral("Track2/Frame3/Triggers"), 3);
    device.setValue(QStringLiteral("Track1/Frame2/Triggers"), 1);
    // A mix of input formats, so that the LEDs show several colours.
    device.setValue(QStringLiteral("Input1/Sdi2"), 10);
    device.setValue(QStringLiteral("Input1/Sdi3"), 4);
    device.setValue(QStringLiteral("Input1/Sdi4"), 1);
    device.setValue(QStringLiteral("Input1/Hdmi"), 7);
    device.setValue(QStringLiteral("Input2/Sdi1"), 14);
    device.setValue(QStringLiteral("Multiviewer2/SdiOutput"), 0);
    // Connecting alone is not enough: the pages show what was read back, so the scene counts as
    // started after both steps have succeeded.
    if (!s_scene->device->connect() || !s_scene->device->waitForReadBack())
        return false;
    // The tracker builds its dialogs now, so they read what came back.
    tr4cTrackerDialogMisc::instance();
    s_scene->ready = true;
    return true;
}

// The managers are members of the scene. Their pointers leave the tracker first, or it would hold
// addresses of destroyed objects after the reset.
void stopDeviceScene()
{
    tr4cTrackerManagers::instance()->setManagerFirmware(nullptr);
    tr4cTrackerManagers::instance()->setManagerTranslator(nullptr);
    s_scene.reset();
}

// Looks a dialog up by its class below the fixture's window instead of creating one, so repeated
// calls return the same object with whatever state an earlier page left in it. The result is null
// when no such dialog exists.
template <class Dialog>
Dialog* trackedDialog()
{
    return s_scene->device->window()->findChild<Dialog*>();
}

// The window as it is on the screen.
QPixmap shot(QWidget* widget)
{
    // Showing the widget and handling the pending events gives it its final layout before the
    // picture is taken. It is hidden again, so the same dialog can be put into another state and
    // shot once more.
    widget->show();
    QApplication::processEvents();
    const QPixmap picture = widget->grab();
    widget->hide();
    return picture;
}

// Pictures side by side in rows, each with its caption above, on black.
QWidget* sheet(const QList<QPair<QString, QPixmap>>& shots, int columns)
{
    // Works in two passes: the first finds the widest picture of each column and the tallest of
    // each row, the second draws at the positions that follow. Two columns 300 and 200 pixels wide
    // give a sheet of 16 + 300 + 16 + 200 + 16 = 548 pixels.
    const int gap = 16;
    const int captionHeight = 18;
    QList<int> widths, heights;
    for (int i = 0; i < shots.size(); ++i) {
        const int column = i % columns, row = i / columns;
        // The lists grow as columns and rows turn up, so fewer pictures than columns give a
        // narrower sheet, and an empty list gives just the 16 pixel margin.
        while (widths.size() <= column)
            widths.append(0);
        while (heights.size() <= row)
            heights.append(0);
        widths[column] = qMax(widths[column], shots.at(i).second.width());
        // The caption's 18 pixels are part of the row height, so the drawing pass can put the
        // caption at y and the picture right below it.
        heights[row] = qMax(heights[row], shots.at(i).second.height() + captionHeight);
    }
    int width = gap, height = gap;
    for (int w : widths)
        width += w + gap;
    for (int h : heights)
        height += h + gap;
    QPixmap canvas(width, height);
    canvas.fill(QColor(40, 40, 44));
    QPainter painter(&canvas);
    QFont font = QApplication::font();
    font.setPixelSize(11);
    painter.setFont(font);
    int y = gap;
    for (int row = 0; row < heights.size(); ++row) {
        int x = gap;
        // The second condition ends a last row that is not full: with 5 pictures in 2 columns, row
        // 2 stops before index 5.
        for (int column = 0; column < columns && row * columns + column < shots.size(); ++column) {
            const auto& entry = shots.at(row * columns + column);
            painter.setPen(QColor(255, 132, 0));
            painter.drawText(QRect(x, y, widths[column], captionHeight), Qt::AlignLeft | Qt::AlignVCenter, entry.first);
            painter.drawPixmap(x, y + captionHeight, entry.second);
            x += widths[column] + gap;
        }
        y += heights[row] + gap;
    }
    painter.end();
    auto* label = new QLabel;
    label->setPixmap(canvas);
    return label;
}

// What the last step sent the device is answered and shown: nothing waits
// in the engine, and the event loop has passed on what the answers changed.
bool waitForDevice()
{
    // Handling events first lets a change just made, such as a new current tab, reach the
    // communicator. Otherwise the queue could look empty because nothing had been sent yet.
    QApplication::processEvents();
    tr40ManagerProtocolTcp* client = s_scene->device->client();
    // An empty queue does not mean that the last command was answered, so the two track selection
    // commands are also checked for being under way.
    const bool answered = waitInEventLoop([client]() {
        return client->queueLength() == 0 && !client->isPending(tr40Telegram::Command_SetTrackSelect)
            && !client->isPending(tr40Telegram::Command_GetTrackSelect);
    });
    // The answers may have queued further updates to the widgets; they are handled now, so a
    // picture taken next shows them.
    QApplication::processEvents();
    return answered;
}

// Takes the place of a device page when the scene did not start, so that the file is still written
// and says why it has no content.
QWidget* notReady()
{
    QWidget* page = window(QStringLiteral("Device"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(caption(QStringLiteral("The simulated device did not answer."), page));
    return page;
}

// Photographs the tracked dialogs in several states. A dialog is a single object reused for each
// state, so its picture has to be taken before the next state is set.
QWidget* pageDeviceDialogs()
{
    if (!s_scene || !s_scene->ready)
        return notReady();
    auto* name = trackedDialog<tr4cDialogDeviceName>();
    name->setDeviceName(s_scene->device->backend()->device()->deviceName());
    const QPixmap nameFilled = shot(name);
    // This leaves the name field of the shared dialog empty. Later users have to fill it again, as
    // screenPictures() does before its own pictures.
    name->setDeviceName(QString());
    const QPixmap nameEmpty = shot(name);

    auto* network = trackedDialog<tr4cDialogNetwork>();
    network->slotUpdateBackendDevice();
    const QPixmap networkStatic = shot(network);
    // Changes the choice in the dialog without confirming it. The static picture is already taken
    // at this point, since switching back would need another update from the backend.
    network->findChildren<QRadioButton*>().first()->setChecked(true);
    const QPixmap networkAutomatic = shot(network);

    auto* preset = trackedDialog<tr4cDialogPresetSave>();
    preset->slotUpdateBackendDevice();
    // Index 2 is the third radio button, the slot 3 of the caption.
    preset->findChildren<QRadioButton*>().at(2)->setChecked(true);
    return sheet({{QStringLiteral("Device name, read back"), nameFilled},
                  {QStringLiteral("Device name, empty: Save disabled"), nameEmpty},
                  {QStringLiteral("Network, static address read back"), networkStatic},
                  {QStringLiteral("Network, automatic: fields disabled"), networkAutomatic},
                  {QStringLiteral("SDI 3G output"), shot(trackedDialog<tr4cDialogOutputSdi3g>())},
                  {QStringLiteral("Preset save, slot 3 chosen"), shot(preset)}},
                 2);
}

QWidget* pageConfiguration()
{
    if (!s_scene || !s_scene->ready)
        return notReady();
    auto* about = new tr4cDialogAbout(s_scene->device->window());
    about->deviceDetails()->slotUpdateBackendDevice();
    // Opened as the menu opens it, so the licence is loaded.
    QPixmap aboutShot;
    // The timer runs out inside the event loop that exec() starts, so the picture is taken while
    // the dialog is open. The references it captures stay valid, because exec() does not return
    // before accept() is called here.
    QTimer::singleShot(0, about, [&]() {
        QApplication::processEvents();
        aboutShot = about->grab();
        about->accept();
    });
    about->exec();
    // The dialog is a child of the fixture's window and would otherwise live as long as that
    // window, to be found there by a later search for its class.
    delete about;
    return sheet({{QStringLiteral("Configuration, read back"), shot(trackedDialog<tr4cDialogConfiguration>())},
                  {QStringLiteral("About"), aboutShot}},
                 2);
}

QWidget* pageOtherDialogs()
{
    if (!s_scene || !s_scene->ready)
        return notReady();
    return sheet({{QStringLiteral("Triggers, read back (frames 2 and 7 set)"), shot(trackedDialog<tr4cDialogTriggers>())},
                  {QStringLiteral("Frame positions"), shot(trackedDialog<tr4cDialogFramePositions>())},
                  {QStringLiteral("Retrieving data"), shot(trackedDialog<tr4cDialogRetrievingData>())}},
                 1);
}

// Shows the firmware dialog before and after a file is chosen, then the transfer dialog with and
// without a known amount. No transfer is started: the texts and numbers are put into the dialog
// directly.
QWidget* pageFirmware()
{
    if (!s_scene || !s_scene->ready)
        return notReady();
    auto* dialog = trackedDialog<tr4cDialogFirmware>();
    // Taken before the file is written and selected, because the dialog has no step back to the
    // state without a file here.
    const QPixmap before = shot(dialog);
    const QString path = s_scene->folder.filePath(QStringLiteral("tarn40_3.1.7.wntf"));
    tr4cTestFirmwareFile file = tr4cTestFirmwareFile::example();
    file.versionArm = 0x00030107;
    file.versionFpga = 0x20250302;
    // The file is selected only if it could be written. The dialog is photographed either way, so
    // a failed write shows as a second picture without a chosen file.
    if (file.write(path))
        dialog->findChild<tr4cFileSelector*>()->selectFile(path);
    dialog->slotUpdateBackendFirmware();
    const QPixmap chosen = shot(dialog);

    tr4cDialogTransfer* transfer = tr4cTrackerDialogMisc::instance()->dialogTransfer();
    transfer->setText(QStringLiteral("Connecting to the device...\nDevice found.\nWriting block 1 of 3 (FPGA)...\n"
                                     "Writing block 2 of 3 (ARM)..."));
    // 19 of 49 gives a bar that is partly filled; 0 of 0 below gives no amount at all, the state
    // captioned as busy.
    transfer->setProgress(19, 49);
    const QPixmap progress = shot(transfer);
    transfer->setProgress(0, 0);
    const QPixmap busy = shot(transfer);
    return sheet({{QStringLiteral("Firmware, no file: Update disabled"), before},
                  {QStringLiteral("Firmware, file chosen"), chosen},
                  {QStringLiteral("Transfer, writing"), progress},
                  {QStringLiteral("Transfer, busy"), busy}},
                 2);
}

// Runs the file dialog in a folder with a few entries and takes its picture
// while it is open.
template <class Dialog>
QPixmap fileDialogShot(Dialog* dialog, bool bDetails)
{
    // getOpenFileName() blocks until the dialog closes, so the work is done by a timer running
    // meanwhile. The timer looks every 10 ms whether the list is filled, takes the picture and
    // rejects the dialog, which lets the call return. Picture and clock are captured by reference
    // and live until then.
    QPixmap picture;
    QElapsedTimer waited;
    waited.start();
    auto* poll = new QTimer(dialog);
    QObject::connect(poll, &QTimer::timeout, dialog, [&, poll]() {
        // Once the folder is listed: the dialog schedules that as it opens.
        auto* listed = dialog->template findChild<QListView*>(QStringLiteral("listviewmain"));
        // More than one row is needed, as row 1 is selected below. After 3 seconds the picture is
        // taken with whatever is there, so an empty folder cannot keep the dialog open for good.
        if ((!listed || !listed->model() || listed->model()->rowCount() <= 1) && waited.elapsed() < 3000)
            return;
        // Stopped before processEvents() below, which could otherwise run this same function again
        // from within itself. deleteLater() is used because the timer is still delivering its
        // signal.
        poll->stop();
        poll->deleteLater();
        if (bDetails) {
            if (auto* button = dialog->template findChild<QToolButton*>(QStringLiteral("toolbuttondetails")))
                button->click();
        }
        // The list is looked up again after the switch to details, and the row count tested again,
        // since this point is also reached when the wait ran out.
        if (auto* view = dialog->template findChild<QListView*>(QStringLiteral("listviewmain"))) {
            if (view->model() && view->model()->rowCount() > 1)
                view->setCurrentIndex(view->model()->index(1, 0));
        }
        QApplication::processEvents();
        picture = dialog->grab();
        dialog->reject();
    });
    poll->start(10);
    dialog->resize(760, 460);
    dialog->getOpenFileName();
    return picture;
}

QWidget* pageFileDialogs()
{
    if (!s_scene || !s_scene->ready)
        return notReady();
    const QDir sessions(s_scene->folder.filePath(QStringLiteral("Sessions")));
    // mkpath() also makes the missing parent, so this one call creates both Sessions and the
    // Archive folder in it.
    sessions.mkpath(QStringLiteral("Archive"));
    // Session files, a firmware file and an unrelated text file lie together, and both dialogs are
    // opened on this same folder. Each file holds 1536 bytes, so the details view has a size other
    // than zero to show.
    for (const char* name : {"morning.tarn40session", "evening.tarn40session", "notes.txt", "tarn40_3.1.7.wntf"}) {
        QFile file(sessions.filePath(QLatin1String(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(1536, 'x'));
    }
    tr4cDialogFileFirmware* firmware = tr4cTrackerDialogFirmware::instance()->dialog();
    tr4cDialogFileSession* session = tr4cTrackerDialogSession::instance()->dialog();
    firmware->setCurrentPath(sessions.path());
    session->setCurrentPath(sessions.path());
    return sheet({{QStringLiteral("Firmware file dialog, list"), fileDialogShot(firmware, false)},
                  {QStringLiteral("Session file dialog, details"), fileDialogShot(session, true)}},
                 1);
}

// The main window as the program builds and wires it, over the device
// scene's models and communicator; made once, shown on each tab in turn.
struct MainWindowScene
{
    // The managers stand before the window, so the window, destroyed first, never outlives a
    // manager it may still use.
    tr4cManagerMenu menu{nullptr};
    tr4cManagerPresets presets{nullptr};
    tr4cManagerFirmwareProtocolTcp firmwareTcp{nullptr};
    std::unique_ptr<tr4cScreen1> window;
};
// Built on first use by pageMainWindow() or screenPictures(), then kept. It works on the models of
// s_scene, so it has to be torn down before that scene.
std::unique_ptr<MainWindowScene> s_main;

// The managers are registered before the window is constructed, and the wiring comes after it,
// because wireGui() connects widgets that must exist by then. The final read-back is what fills
// the new window.
bool startMainWindow()
{
    s_main.reset(new MainWindowScene);
    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    managers->setManagerMenu(&s_main->menu);
    managers->setManagerPresets(&s_main->presets);
    managers->setManagerFirmwareProtocolTcp(&s_main->firmwareTcp);
    s_main->window.reset(new tr4cScreen1(nullptr, Qt::WindowFlags()));
    s_main->window->resize(1600, 1000);
    s_main->window->show();
    // The scene wired the communicator alone; the start-up wiring makes
    // those rows itself, after the widgets'.
    s_scene->device->runtime()->disconnect(s_scene->device->communicator());
    s_scene->device->backend()->disconnect(s_scene->device->communicator());
    tr4cUtilsApplicationGui::wireGui();
    // Read everything again, so that the new window hears of every value.
    s_scene->device->device().clearRequestLog();
    tr4cManagerCommunicator::requestAll();
    return s_scene->device->waitForReadBack();
}

// Clears the tracker's pointers before the managers they name are destroyed with the scene. It can
// also be called when no main window was ever made.
void stopMainWindow()
{
    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    managers->setManagerMenu(nullptr);
    managers->setManagerPresets(nullptr);
    managers->setManagerFirmwareProtocolTcp(nullptr);
    s_main.reset();
}

// Tab 0 is the connection page, 1 and 2 are the channels. The window itself is not returned but a
// label with its picture, because main() deletes what a builder returns and the window is needed
// again.
QWidget* pageMainWindow(int iTab)
{
    if (!s_scene->ready)
        return notReady();
    if (!s_main && !startMainWindow())
        return notReady();
    s_main->window->content()->tabs()->setCurrentIndex(iTab);
    // The channel's selection goes to the device and may come back.
    waitForDevice();
    auto* label = new QLabel;
    label->setPixmap(s_main->window->grab());
    return label;
}

// Pictures of both inputs, taken once, one at a time: the retrieval names
// the track the picture is for.
bool takeInputPictures()
{
    // Keeps the outcome over all calls: -1 is not tried yet, 1 is success, 0 is failure. A failure
    // is remembered too, so later pages do not wait up to 10 seconds again for pictures that did
    // not come.
    static int result = -1;
    if (result < 0) {
        tr4cModelRuntime* runtime = s_scene->device->runtime();
        tr4cModelBackend* backend = s_scene->device->backend();
        result = 1;
        for (int track = 0; track < 2 && result; ++track) {
            tr4cManagerCommunicator::dumpInput(track);
            // A background path alone is not enough: the retrieval has to be over as well before
            // the next one starts. On a timeout result becomes 0, which also ends the loop.
            result = waitInEventLoop([&]() {
                return !runtime->track(track)->backgroundPath().isEmpty() && !backend->retrievingData()->active();
            }, 10000);
        }
    }
    return result == 1;
}

// The channel page of the track in the main window's tab area, whose look
// it takes on, refreshed as the wiring's connections do after a read-back.
QWidget* pageChannel(int iTrack)
{
    // The input pictures come last in this test, so they are requested only from a scene that is
    // ready.
    if (!s_scene || !s_scene->ready || !takeInputPictures())
        return notReady();
    QWidget* page = window(QStringLiteral("Channel %1").arg(QLatin1Char(char('A' + iTrack))));
    auto* layout = new QVBoxLayout(page);
    auto* tabs = new QTabWidget(page);
    tabs->setStyleSheet(style()->styleSheetQTabWidget());
    tabs->setIconSize(QSize(24, 24));
    tabs->addTab(new QWidget, QIcon(QStringLiteral(":/pixmaps/tabs/icon_tab_connection.png")),
                 QStringLiteral("Connection"));
    auto* channel = new tr4cPageTrack;
    channel->setTrack(iTrack);
    for (int t = 0; t < 2; ++t) {
        // Just the tab of the wanted track gets a real page; the other tabs are empty widgets that
        // are there for the look of the tab bar.
        QWidget* content = t == iTrack ? channel : new QWidget;
        // For track 1 this gives icon_tab_stream_1.png on the first round and
        // icon_tab_stream_2_selected.png on the second: file names count from 1, tracks from 0.
        const QString icon = QStringLiteral(":/pixmaps/tabs/icon_tab_stream_%1%2.png")
                                     .arg(t + 1)
                                     .arg(t == iTrack ? QStringLiteral("_selected") : QString());
        tabs->addTab(content, QIcon(icon), QStringLiteral("Channel %1").arg(QLatin1Char(char('A' + t))));
    }
    tabs->setCurrentWidget(channel);
    layout->addWidget(tabs);
    // The page was built after the read-back and has missed its notifications, so the slots they
    // would have called are called by hand.
    for (tr4cPanelArea* panel : channel->findChildren<tr4cPanelArea*>())
        panel->slotUpdateBackendInput();
    channel->panelMultiviewer()->slotUpdateRuntimeMultiviewer();
    channel->panelMultiviewer()->slotUpdateBackendCommunicator();
    channel->slotUpdateBackendTrackSelect();
    channel->panelAreaComplex()->slotUpdateTrack();
    channel->slotUpdateTrack();
    // The snapshot is decoded off the window's thread.
    if (!waitInEventLoop([channel]() { return !channel->isBackgroundLoading(); }, 10000))
        qWarning("channel %d: background still not decoded", iTrack);
    // main() sizes a page by its size hint. The minimum keeps the channel page at least this
    // large, whatever its layout asks for.
    page->setMinimumSize(1400, 820);
    return page;
}

// The connections the application's wiring makes for the connection page.
void wireConnectionPage(tr4cPageConnection* pPage)
{
    using P = tr4cPageConnection;
    using R = tr4cModelRuntime;
    using B = tr4cModelBackend;
    // The page or its box is the receiver in each connection, so Qt drops them all when the page
    // is deleted. They are needed where a page commits changes after it was built, as
    // pageConnection() does; one slot may serve two signals, as for the two inputs.
    R* runtime = s_scene->device->runtime();
    B* backend = s_scene->device->backend();
    QObject::connect(runtime, &R::signalNotifyMultiviewer0, pPage, &P::slotUpdateMultiviewer);
    QObject::connect(runtime, &R::signalNotifyMultiviewer1, pPage, &P::slotUpdateMultiviewer);
    QObject::connect(runtime, &R::signalNotifyMultiviewer0, pPage->multiviewerBox(),
                     &tr4cControlMultiviewer::slotUpdateMultiviewer);
    QObject::connect(runtime, &R::signalNotifySignalGenlock, pPage, &P::slotUpdateGenlock);
    QObject::connect(runtime, &R::signalNotifySignalInput1, pPage, &P::slotUpdateInput);
    QObject::connect(runtime, &R::signalNotifySignalInput2, pPage, &P::slotUpdateInput);
    QObject::connect(runtime, &R::signalNotifySignalOutputs, pPage, &P::slotUpdateOutputs);
    QObject::connect(backend, &B::signalNotifyDeviceCapabilities, pPage, &P::slotUpdateBackendDeviceCapabilities);
    QObject::connect(backend, &B::signalNotifyGenlock, pPage, &P::slotUpdateBackendGenlock);
    QObject::connect(backend, &B::signalNotifyHardwareInputs0, pPage, &P::slotUpdateBackendHardwareInputs);
    QObject::connect(backend, &B::signalNotifyHardwareInputs1, pPage, &P::slotUpdateBackendHardwareInputs);
    QObject::connect(backend, &B::signalNotifyInput, pPage, &P::slotUpdateBackendInput);
    QObject::connect(backend, &B::signalNotifyOutput, pPage, &P::slotUpdateBackendOutput);
}

// A connection page built after the read-back shows what the wiring would
// have shown at its notifications.
tr4cPageConnection* connectionPage(QWidget* pParent)
{
    auto* page = new tr4cPageConnection(pParent);
    // The panel at its own size, as in a main window of the usual size.
    page->diagram()->setMinimumSize(page->diagram()->backgroundPixmap().size());
    // The wiring reports only changes from now on. The calls below therefore bring in the present
    // state once, the backend's values first, then those of the runtime model.
    wireConnectionPage(page);
    page->slotUpdateBackendDeviceCapabilities();
    page->slotUpdateBackendHardwareInputs();
    page->slotUpdateBackendInput();
    page->slotUpdateBackendOutput();
    page->slotUpdateBackendGenlock();
    page->slotUpdateGenlock();
    page->slotUpdateInput();
    page->slotUpdateOutputs();
    page->slotUpdateMultiviewer();
    page->multiviewerBox()->slotUpdateMultiviewer();
    return page;
}

// Rests the pointer on a connector and lets the box fade in fully.
void hoverConnector(tr4cControlConnection* pDiagram, int iConnector)
{
    pDiagram->show();
    // The rectangle is asked for now, so the diagram must already have its final size. Callers
    // resize the page and activate its layout before they come here.
    const QPointF point = pDiagram->connectorScreenRect(iConnector).center();
    QMouseEvent move(QEvent::MouseMove, point, pDiagram->mapToGlobal(point.toPoint()), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent() delivers the move at once and returns after the diagram has handled it, so the
    // repaint below already knows the connector.
    QApplication::sendEvent(pDiagram, &move);
    pDiagram->repaint();
    // The animation is stopped before the alpha is set, or its next step would overwrite the
    // value. 255 is fully opaque, so the picture does not depend on how far the fade had come.
    pDiagram->fadeAnimation()->stop();
    pDiagram->setToolTipAlpha(255);
}

// The connection controls after a read-back: the diagram with a
// connector's box, the signal row and legend, the frame format and the
// device details, and the status bar as the main window shows it.
QWidget* pageConnectionControls()
{
    // Builds fresh controls on the models of the scene. Each of them is updated by a direct call,
    // since no notification follows the read-back that is already over.
    if (!s_scene || !s_scene->ready)
        return notReady();
    QWidget* page = window(QStringLiteral("Connection controls"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 9, 0, 0);
    tr4cPageConnection* connection = connectionPage(page);
    layout->addWidget(connection);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(9, 0, 9, 0);
    auto* details = new tr4cWidgetDeviceDetails(page);
    details->slotUpdateBackendDevice();
    row->addWidget(details, 1);
    auto* frameFormat = new tr4cControlFrameFormat(page);
    frameFormat->setFrameFormat(tr4cTypes::FrameFormat_169_LetterBox);
    row->addWidget(frameFormat, 0, Qt::AlignBottom);
    layout->addLayout(row);

    auto* statusBar = new QStatusBar(page);
    auto* status = new tr4cControlStatusBarContent(statusBar);
    status->slotUpdateBackendCommunicator();
    statusBar->addWidget(status);
    layout->addWidget(statusBar);

    // At least 1180 pixels wide and as high as the layout asks: a hint of 900 x 700 becomes 1180 x
    // 700, one of 1300 x 700 stays.
    page->resize(page->sizeHint().expandedTo(QSize(1180, 0)));
    // The page is not shown yet, so its layout is carried out here. Without it the connector's
    // rectangle would be taken from a diagram that has not been placed.
    page->layout()->activate();
    hoverConnector(connection->diagram(), 3);
    return page;
}

// The connection page in other states than the device's: no DisplayPort
// (as a device without one reports), input A taking input B's signal, the
// outputs swapped with track 0 on SDI, genlock off; the diagram's box on
// the genlock connector.
QWidget* pageConnection()
{
    // Changes the shared models to reach states that the device itself does not report, and does
    // not set them back. Pages after this one in the table see the changed values.
    if (!s_scene || !s_scene->ready)
        return notReady();
    QWidget* page = window(QStringLiteral("Connection page"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 9, 0, 9);
    tr4cPageConnection* connection = connectionPage(page);
    layout->addWidget(connection);

    tr4cModelBackend& backend = *s_scene->device->backend();
    tr4cModelRuntime& runtime = *s_scene->device->runtime();
    // Model items are changed by copying the present one, altering the copy and committing it. The
    // fields not touched here keep what was read back, and the commit lets the wired page follow.
    tr4cDataBackendDeviceCapabilities capabilities(*backend.deviceCapabilities());
    capabilities.setDisplayPortPresent(false);
    backend.commit(capabilities);
    connection->inputABox()->setValue(QVariant::fromValue(tr4cTypes::InputType_SecondInput));
    connection->genlockBox()->setGenlockMode(false);
    tr4cDataRuntimeMultiviewer first(*runtime.multiviewer(0));
    // Track 0 takes assignment 1 and track 1 takes assignment 0, which is the swap; the SDI output
    // goes to track 0 alone.
    first.setAssignment(1);
    first.setSdiOutput(true);
    runtime.commitTrack(0, first);
    tr4cDataRuntimeMultiviewer second(*runtime.multiviewer(1));
    second.setAssignment(0);
    second.setSdiOutput(false);
    runtime.commitTrack(1, second);
    // Lets updates that the commits have queued reach the page before it is measured and laid out.
    QApplication::processEvents();

    page->resize(1180, page->sizeHint().height());
    page->layout()->activate();
    hoverConnector(connection->diagram(), tr4cControlConnection::GenlockConnector);
    return page;
}

// The connection controls and the frame editors in another language, so
// that a label its texts do not fit shows (Polish runs longest).
QWidget* pageLanguage(QLocale::Language eLanguage, QLocale::Country eCountry)
{
    if (!s_scene || !s_scene->ready)
        return notReady();
    // This translator lives just for the page. The language has to be set before the widgets are
    // made, because they take their texts while they are constructed.
    tr40ManagerTranslator translator(nullptr);
    translator.setFilePrefixes({QStringLiteral("Tarn40")});
    translator.setLanguage(eLanguage, eCountry);
    QWidget* page = window(QLocale(eLanguage, eCountry).name());
    auto* layout = new QVBoxLayout(page);
    tr4cPageConnection* connection = connectionPage(page);
    layout->addWidget(connection);
    auto* row = new QHBoxLayout;
    auto* positionSize = new tr4cControlPositionSize(page);
    positionSize->setWidthRange(256, 7680);
    positionSize->setHeightRange(144, 4320);
    // Four-digit sizes and the top of the speed range fill the fields, so tight places show along
    // with the longer labels.
    positionSize->setSize(QSizeF(3840, 2160));
    row->addWidget(positionSize, 0, Qt::AlignTop);
    auto* speed = new tr4cSpeed3(page);
    speed->setRange(1, 15);
    speed->setSpeed(15);
    row->addWidget(speed, 0, Qt::AlignTop);
    auto* frameFormat = new tr4cControlFrameFormat(page);
    frameFormat->setFrameFormat(tr4cTypes::FrameFormat_169_Anamorphic);
    row->addWidget(frameFormat, 0, Qt::AlignTop);
    auto* dialog = new tr4cDialogFramePositions(page);
    // A dialog is a window even with a parent. With Qt::Widget it becomes an ordinary child, so
    // the layout can place it and it appears in the page's picture.
    dialog->setWindowFlags(Qt::Widget);
    row->addWidget(dialog, 1, Qt::AlignTop);
    layout->addLayout(row);
    auto* details = new tr4cWidgetDeviceDetails(page);
    details->slotUpdateBackendDevice();
    layout->addWidget(details);
    auto* statusBar = new QStatusBar(page);
    auto* status = new tr4cControlStatusBarContent(statusBar);
    status->slotUpdateBackendCommunicator();
    statusBar->addWidget(status);
    layout->addWidget(statusBar);
    // English is set again before returning, so that pages built later do not start in this
    // language.
    translator.setLanguage(QLocale::English, QLocale::UnitedStates);
    return page;
}

// The frame editors after a read-back: the animation view of frame A over
// the snapshot of input 1, the position, size and speed editors and the
// frame-positions dialog.
QWidget* pageFrameEditors()
{
    if (!s_scene || !s_scene->ready)
        return notReady();
    QWidget* page = window(QStringLiteral("Frame editors"));
    auto* grid = new QGridLayout(page);
    grid->setSpacing(12);

    auto* view = new tr4cControlTrackViewAnimation(page);
    // Zones count from 1 and the names from 0: zone 1 takes "tl", zone 9 takes "move". The order
    // of the names therefore decides which handle gets which picture.
    const char* zones[] = {"tl", "t", "tr", "r", "br", "b", "bl", "l", "move"};
    for (int zone = 1; zone <= 9; ++zone) {
        const QString name = QStringLiteral(":/pixmaps/mouse/mouse_%1_").arg(QLatin1String(zones[zone - 1]));
        view->setHandlePixmap(zone, QPixmap(name + QStringLiteral("normal.png")));
        view->setHandlePixmapActive(zone, QPixmap(name + QStringLiteral("active.png")));
    }
    takeInputPictures();
    // The built-in picture is the fallback. It stays when the track has no snapshot or its file
    // cannot be loaded, which is why the result of takeInputPictures() is not tested here.
    QString background = QStringLiteral(":/pixmaps/temp/virtual_key.png");
    if (const tr4cDataRuntimeTrack* track = s_scene->device->runtime()->track(0)) {
        if (!track->backgroundPath().isEmpty() && !QPixmap(track->backgroundPath()).isNull())
            background = track->backgroundPath();
    }
    view->setBackgroundPixmap(QPixmap(background));
    view->setTrack(0);
    view->setFrame(0);
    view->setActiveFrame(1);
    view->setMinimumSize(640, 360);
    grid->addWidget(view, 0, 0, 3, 1);

    auto* positionSize = new tr4cControlPositionSize(page);
    positionSize->setWidthRange(256, 7680);
    positionSize->setHeightRange(144, 4320);
    positionSize->setPosition(QPointF(-25.0, 40.0));
    positionSize->setSize(QSizeF(1920, 1080));
    grid->addWidget(positionSize, 0, 1, Qt::AlignTop);

    auto* speed = new tr4cSpeed3(page);
    speed->setRange(1, 15);
    speed->setSpeed(8);
    grid->addWidget(speed, 1, 1, Qt::AlignTop);

    auto* frameFormat = new tr4cControlFrameFormat(page);
    frameFormat->setFrameFormat(tr4cTypes::FrameFormat_43_Anamorphic);
    grid->addWidget(frameFormat, 2, 1, Qt::AlignTop);

    auto* dialog = new tr4cDialogFramePositions(page);
    dialog->setWindowFlags(Qt::Widget);
    dialog->setAutoFillBackground(true);
    grid->addWidget(dialog, 3, 0, 1, 2, Qt::AlignLeft);
    return page;
}

// file name, builder
const struct Page
{
    // A row of the page table: the file to write and the function that makes the widget. main()
    // goes through the rows in order, and as the pages share one device scene, those that change
    // its state belong behind those that show it as read back.
    const char* file;
    std::function<QWidget*()> build;
} s_pages[] = {
    {"controls.png", pageControls},
    {"panels.png", pagePanels},
    {"menus.png", pageMenus},
    {"messagebox.png", pageMessageBox},
    {"connection_diagram.png", pageConnectionDiagram},
    {"pictures.png", pagePictures},
    {"dialogs_device.png", pageDeviceDialogs},
    {"dialog_configuration.png", pageConfiguration},
    {"dialogs_other.png", pageOtherDialogs},
    {"dialogs_firmware.png", pageFirmware},
    {"dialogs_file.png", pageFileDialogs},
    {"channel_a.png", [] { return pageChannel(0); }},
    {"channel_b.png", [] { return pageChannel(1); }},
    {"main_connection.png", [] { return pageMainWindow(0); }},
    {"main_channel_a.png", [] { return pageMainWindow(1); }},
    {"main_channel_b.png", [] { return pageMainWindow(2); }},
    // The connection page changes the device's state: after the dialogs.
    {"connection_controls.png", pageConnectionControls},
    {"connection_page.png", pageConnection},
    {"frame_editors.png", pageFrameEditors},
    {"language_pl_PL.png", [] { return pageLanguage(QLocale::Polish, QLocale::Poland); }},
    {"language_ja_JP.png", [] { return pageLanguage(QLocale::Japanese, QLocale::Japan); }},
    {"language_zh_TW.png", [] { return pageLanguage(QLocale::Chinese, QLocale::Taiwan); }},
};


// The device texts a screen picture shows.
struct ScreenTexts
{
    // Also the name of the output folder below screen, and the word used in the message when the
    // read-back fails.
    const char* folder;
    QByteArray name;
    QByteArray presetName; // each preset's, with its number after it unless longest
};

// The device reports the texts, and the application has read them back.
bool showTexts(const ScreenTexts& rTexts)
{
    // Gives the device new names, then makes the application ask for everything again, so the
    // pictures show texts that came through the protocol and not ones put into the widgets.
    simDevice& device = s_scene->device->device();
    // A name of 32 bytes fills the field, so it gets no number. A shorter one does: "Preset"
    // becomes "Preset 1" to "Preset 4".
    const bool longest = rTexts.presetName.size() >= 32;
    bool set = device.setValue(QStringLiteral("Name"), rTexts.name);
    for (int slot = 1; slot <= 4; ++slot) {
        QByteArray name = rTexts.presetName;
        if (!longest)
            name += ' ' + QByteArray::number(slot);
        // The call stands before && so that it is made even after an earlier one has failed; the
        // result still remembers the failure.
        set = device.setValue(QStringLiteral("Preset%1/Name").arg(slot), name) && set;
    }
    device.clearRequestLog();
    tr4cManagerCommunicator::requestAll();
    return set && s_scene->device->waitForReadBack();
}

// The device refresh of the window and its children, as the wiring's
// notification calls it after a read-back (names, versions, presets).
void refreshAll(QWidget* pWindow)
{
    // Finds the slot by its name through Qt's meta objects, so that widgets of any class are
    // refreshed without being listed here. A widget whose slot has another name or takes arguments
    // is passed over.
    QList<QObject*> objects = pWindow->findChildren<QObject*>();
    // findChildren() returns the descendants but not the window itself, which may have the slot
    // too.
    objects.prepend(pWindow);
    for (QObject* object : objects) {
        const QMetaObject* meta = object->metaObject();
        // methodOffset() is where the object's own class begins. A slot that is merely inherited
        // from a base class is therefore not called.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Slot && method.methodSignature() == "slotUpdateBackendDevice()")
                method.invoke(object, Qt::DirectConnection);
        }
    }
}

// Returns false on a failed write instead of stopping, and callers add the negated result to their
// count, so one bad file costs one failure and the rest are still saved.
bool saveShot(const QPixmap& rPicture, const QDir& rFolder, const QString& rFile)
{
    const QString path = rFolder.filePath(rFile);
    if (!rPicture.save(path)) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    QTextStream(stdout) << path << "\n";
    return true;
}

// The screen the screen pictures show, less its panel.
QSize s_screen(1366, 728);

// A dialog at the size it opens with on the screen: its own, within it.
QPixmap screenShot(QWidget* pDialog)
{
    pDialog->show();
    // Starts from the size hint, raises it to the minimum and then cuts it to the screen. A hint
    // of 1500 x 600 on 1366 x 728 becomes 1366 x 600; the screen wins even over the minimum.
    pDialog->resize(pDialog->sizeHint().expandedTo(pDialog->minimumSize()).boundedTo(s_screen));
    QApplication::processEvents();
    // Refreshed after it is shown and before the picture, so the dialog has the names just read
    // back. The second round of events carries out the layout that new texts may ask for.
    refreshAll(pDialog);
    QApplication::processEvents();
    const QPixmap picture = pDialog->grab();
    pDialog->hide();
    return picture;
}

// The main window while the device is read back, 21 answers of 53 in: the
// status bar says so, with the count, and the pages and presets wait.
QPixmap readingShot(tr4cScreen1* pWindow)
{
    tr4cModelBackend* backend = s_scene->device->backend();
    // Commits a copy of the communicator item with just this flag changed, so the window reacts as
    // it would to a real read-back while nothing is asked of the device.
    const auto setReadBack = [backend](bool bReadBack) {
        tr4cDataBackendCommunicator item(*backend->communicator());
        item.setReadBack(bReadBack);
        backend->commit(item);
    };
    pWindow->statusContent()->slotReadBackProgress(21, 53);
    setReadBack(true);
    QApplication::processEvents();
    const QPixmap picture = pWindow->grab();
    // Both the flag and the count are put back after the picture; otherwise the window would stay
    // in its reading state for the pictures that follow.
    setReadBack(false);
    pWindow->statusContent()->slotReadBackProgress(53, 53);
    QApplication::processEvents();
    return picture;
}

// Saves the window's tabs, its reading state, the About dialog and the tracked dialogs for both
// sets of texts in five languages. It returns the number of failures, which main() adds to its
// own; without a usable scene or window that is 1.
int screenPictures(const QDir& rFolder, const QString& rTop)
{
    if (!s_scene || !s_scene->ready || (!s_main && !startMainWindow()))
        return 1;
    const ScreenTexts texts[] = {{"real", "Simulator 127.0.0.2", "Preset"},
                                 {"longest", QByteArray(64, 'W'), QByteArray(32, 'W')}};
    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Chinese, QLocale::China),
                               QLocale(QLocale::Chinese, QLocale::Taiwan), QLocale(QLocale::Polish, QLocale::Poland),
                               QLocale(QLocale::Japanese, QLocale::Japan)};
    tr40ManagerTranslator translator(nullptr);
    translator.setFilePrefixes({QStringLiteral("Tarn40")});
    // The About dialog takes its licence's language from the tracked one.
    tr4cTrackerManagers::instance()->setManagerTranslator(&translator);
    tr4cScreen1* window = s_main->window.get();
    QTabWidget* tabs = window->content()->tabs();
    // In the order of the tabs. The loop below takes the name by tab index, so another tab in the
    // window needs another name here.
    const char* tabFiles[] = {"main_connection.png", "main_channel_a.png", "main_channel_b.png"};
    int failures = 0;
    // The texts are the outer loop because each set needs a read-back from the device, while
    // changing the language just needs new labels. A set that does not arrive is counted once and
    // skipped, and the other set still runs.
    for (const ScreenTexts& entry : texts) {
        if (!showTexts(entry)) {
            QTextStream(stderr) << "the device did not report its " << entry.folder << " texts\n";
            ++failures;
            continue;
        }
        for (const QLocale& locale : locales) {
            translator.setLanguage(locale.language(), locale.country());
            // Window and tracked dialogs exist since before the language changed, so they have to
            // be told to renew their texts. The About dialog is made anew for each language and
            // needs no such call.
            window->retranslate();
            tr4cTrackerDialogMisc::instance()->retranslate();
            // With the default top folder this gives, for example, screen/real/pl_PL.
            const QDir folder(rFolder.filePath(QStringLiteral("%1/%2/%3").arg(rTop, QLatin1String(entry.folder), locale.name())));
            QDir().mkpath(folder.path());
            window->resize(s_screen);
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                waitForDevice();
                failures += !saveShot(window->grab(), folder, QLatin1String(tabFiles[tab]));
            }
            // The reading picture is taken on the connection tab, after the loop has left the last
            // channel tab current.
            tabs->setCurrentIndex(0);
            failures += !saveShot(readingShot(window), folder, QStringLiteral("main_reading.png"));

            auto* about = new tr4cDialogAbout(s_scene->device->window());
            about->deviceDetails()->slotUpdateBackendDevice();
            QPixmap aboutShot;
            // Taken in its modal loop, once shown: exec() has loaded the licence.
            QTimer::singleShot(0, about, [&]() {
                QApplication::processEvents();
                aboutShot = about->grab();
                about->accept();
            });
            about->exec();
            delete about;
            failures += !saveShot(aboutShot, folder, QStringLiteral("dialog_about.png"));
            const QList<QPair<const char*, QWidget*>> dialogs = {
                    {"dialog_configuration.png", trackedDialog<tr4cDialogConfiguration>()},
                    {"dialog_device_name.png", trackedDialog<tr4cDialogDeviceName>()},
                    {"dialog_network.png", trackedDialog<tr4cDialogNetwork>()},
                    {"dialog_sdi_output.png", trackedDialog<tr4cDialogOutputSdi3g>()},
                    {"dialog_triggers.png", trackedDialog<tr4cDialogTriggers>()},
                    {"dialog_firmware.png", trackedDialog<tr4cDialogFirmware>()},
                    {"dialog_frame_positions.png", trackedDialog<tr4cDialogFramePositions>()},
                    {"dialog_preset_save.png", trackedDialog<tr4cDialogPresetSave>()},
                    {"dialog_retrieving_data.png", trackedDialog<tr4cDialogRetrievingData>()},
                    {"dialog_transfer.png", trackedDialog<tr4cDialogTransfer>()}};
            // pageDeviceDialogs() has left this dialog empty, and the device has been given
            // another name since, so the field is filled from the value just read back.
            if (auto* name = trackedDialog<tr4cDialogDeviceName>())
                name->setDeviceName(s_scene->device->backend()->device()->deviceName());
            for (const auto& dialog : dialogs) {
                // trackedDialog() gives null for a dialog that does not exist; such an entry is
                // left out without being counted as a failure.
                if (dialog.second)
                    failures += !saveShot(screenShot(dialog.second), folder, QLatin1String(dialog.first));
            }
        }
    }
    translator.setLanguage(QLocale::English, QLocale::UnitedStates);
    window->retranslate();
    tr4cTrackerDialogMisc::instance()->retranslate();
    // The local translator ends with this function, so the tracker gets the scene's own one back
    // before the pointer would go stale.
    tr4cTrackerManagers::instance()->setManagerTranslator(&s_scene->translator);
    return failures;
}

} // namespace

// Runs in two parts after setting up the look and the device: first the page table, then the
// screen pictures. Exit code 0 means that nothing failed, 1 that a folder, a picture or the device
// did, and 2 that the arguments were wrong.
int main(int argc, char** argv)
{
    // Qt chooses its platform while QApplication is constructed, so this has to come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the programs start.
    Vek::tcUtilsApplication::readTimeZoneOnce();
    QApplication application(argc, argv);
    // The program's pictures through the program's own decoder.
    tcPictureFormatPng::install();
    QCoreApplication::setApplicationVersion(QStringLiteral("4.0.0"));
    QString top = QStringLiteral("screen");
    if (argc == 3) {
        const QStringList size = QString::fromLatin1(argv[2]).split(QLatin1Char('x'));
        // A missing or unreadable part becomes 0: "1280" gives a height of 0. The test below then
        // rejects the size, so it needs no check here.
        s_screen = QSize(size.value(0).toInt(), size.value(1).toInt());
        top = QStringLiteral("screen_") + QString::fromLatin1(argv[2]);
    }
    if ((argc != 2 && argc != 3) || s_screen.width() < 1 || s_screen.height() < 1) {
        QTextStream(stderr) << "usage: tarn40-gallery <folder> [<width>x<height>]\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.absolutePath())) {
        QTextStream(stderr) << "cannot create " << folder.absolutePath() << "\n";
        return 1;
    }

    // The look as start-up sets it.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font = QApplication::font();
    font.setPixelSize(11);
    QApplication::setFont(font);
    // No light shadow under disabled text.
    QPalette palette = QApplication::palette();
    // The style draws the shadow of disabled text with the Light colour; a transparent brush makes
    // it vanish without a style of its own.
    palette.setBrush(QPalette::All, QPalette::Light, QBrush(Qt::transparent, Qt::SolidPattern));
    QApplication::setPalette(palette);
    tr4cTrackerManagers::instance()->setManagerStyle(new tr4cManagerStyle_Tarn(&application));
    tr4cUtilsApplication::registerConverters();
    // Sends the standard locations to Qt's test folders, so a run does not touch the user's own
    // settings and data.
    QStandardPaths::setTestModeEnabled(true);
    int failures = 0;
    // A device that does not answer counts as a failure but does not end the run, since the pages
    // on styles and pictures do not need it.
    if (!startDeviceScene()) {
        QTextStream(stderr) << "the simulated device did not answer; its pages say so\n";
        ++failures;
    }

    for (const Page& page : s_pages) {
        QWidget* widget = page.build();
        // Not adjustSize(): it would keep a window within the small
        // offscreen screen.
        widget->resize(widget->sizeHint());
        widget->show();
        QApplication::processEvents();
        const QString path = folder.filePath(QString::fromLatin1(page.file));
        // A picture page is saved as drawn, whatever the screen's size.
        const auto* label = qobject_cast<QLabel*>(widget);
        // Builders that draw a whole picture return it in a label. Its pixmap is saved directly,
        // at full size; the other pages are grabbed as they appear.
        const QPixmap picture = label && !label->pixmap(Qt::ReturnByValue).isNull() ? label->pixmap(Qt::ReturnByValue)
                                                                                    : widget->grab();
        if (!picture.save(path)) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            ++failures;
        } else {
            QTextStream(stdout) << path << "\n";
        }
        // Deleted before the next page is built, so its connections to the shared models end and
        // it does not react to what later pages change.
        delete widget;
    }
    failures += screenPictures(folder, top);
    // The main window works on the models of the device scene, so it goes first. The style manager
    // is taken out last, and the object itself is deleted with the application that is its parent.
    stopMainWindow();
    stopDeviceScene();
    tr4cTrackerManagers::instance()->setManagerStyle(nullptr);
    return failures ? 1 : 0;
}
