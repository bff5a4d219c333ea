/*
 * Checks the colours and style sheets of one style manager, first straight from its getters and
 * then as they end up on real widgets. initTestCase() has to run before the rest, as it sets the
 * application's look and registers the shared manager m_style with the tracker. The table-driven
 * tests take a pointer to a getter from each row and call it on m_style, so one body covers many
 * palettes or sheets. The message box and splash tests read palettes and pixels back from finished
 * widgets.
 */
#include "Link/Link-Common/managers/klManagerStyle_Link.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/widgets/controls/klSplash.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "Link/Link-Common/widgets/utils/klUtilsMessageBoxDecoratorStartUp.h"
#include "common/utils/tcPaletteItem.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace Vek;

namespace {

using PaletteGetter = const klManagerStyle::PaletteList& (klManagerStyle::*)() const;
using SheetGetter = QString (klManagerStyle::*)() const;

constexpr int ActiveInactive = tcPaletteItem::Group_Active | tcPaletteItem::Group_Inactive;

// Global because a Qt message handler is a plain function and can carry no state of its own. It
// outlives a data row, so styleSheets() empties it before each use.
QStringList s_parseWarnings;

// Takes the place of the current handler while a sheet is applied. Messages without the searched
// text are dropped, not passed on, so it should stay installed for as short a time as possible.
void collectParseWarnings(QtMsgType, const QMessageLogContext&, const QString& rMessage)
{
    if (rMessage.contains(QLatin1String("Could not parse")))
        s_parseWarnings.append(rMessage);
}

} // namespace

// Both pointer types need a metatype to travel through QtTest's data columns, and the macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(PaletteGetter)
Q_DECLARE_METATYPE(SheetGetter)

class tst_klManagerStyle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        klUtilsApplication::initializeLook();
        // The tracker gets the address of a member, so the manager lives as long as the test
        // object and outlasts the widgets the tests create.
        klTrackerManagers::instance()->setManagerStyle(&m_style);
    }

    void applicationLook()
    {
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
        // pixelSize() returns -1 for a font sized in points, so this also proves that the size was
        // set in pixels.
        QCOMPARE(QApplication::font().pixelSize(), 11);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
            QCOMPARE(QApplication::palette().color(group, QPalette::Light), QColor(Qt::transparent));
        // instance() is typed as the base class; the cast shows that the start-up variant is the
        // one in place when messageBox() uses it later.
        QVERIFY(dynamic_cast<klUtilsMessageBoxDecoratorStartUp*>(tcUtilsMessageBoxDecorator::instance()));
    }

    // The size counts entries, not colour roles: 18 entries for the dark view are 9 roles with two
    // entries each. The 1 of the first row also picks the branch without pairs in paletteSizes().
    void paletteSizes_data()
    {
        QTest::addColumn<PaletteGetter>("getter");
        QTest::addColumn<int>("size");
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
        // Compares addresses, not contents: a getter that returned a different list object at the
        // second call would fail.
        QCOMPARE(&(m_style.*getter)(), &list);
        if (size == 1) {
            QCOMPARE(list.first()->m_groups, int(tcPaletteItem::Group_All));
            return;
        }
        // Reading index + 1 stays in range because the size was compared above and the remaining
        // rows have even sizes. With size 4 the loop visits 0 and 2 and takes 1 and 3 as their
        // partners.
        for (int index = 0; index < list.size(); index += 2) {
            QCOMPARE(list.at(index)->m_groups, ActiveInactive);
            QCOMPARE(list.at(index + 1)->m_groups, int(tcPaletteItem::Group_Disabled));
            QCOMPARE(list.at(index + 1)->m_role, list.at(index)->m_role);
            QVERIFY(list.at(index)->m_useColor);
        }
    }

    // The index follows the pair order: an even one is the active and inactive colour, the odd one
    // after it the disabled colour of the same role. Base of the dark view is therefore at 4 and
    // its disabled colour at 5.
    void paletteEntries_data()
    {
        QTest::addColumn<PaletteGetter>("getter");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        // Turns the role into an int, because QtTest checks the type of each value against its
        // column and the column was declared as int.
        const auto row = [](const char* name, PaletteGetter getter, int index, QPalette::ColorRole role, QColor colour) {
            QTest::newRow(name) << getter << index << int(role) << colour;
        };
        row("window black", &klManagerStyle::paletteWindowBlack, 0, QPalette::Window, QColor(0, 0, 0));
        row("text grey", &klManagerStyle::paletteTextGrey, 0, QPalette::WindowText, QColor(158, 165, 181));
        row("text grey disabled", &klManagerStyle::paletteTextGrey, 1, QPalette::WindowText, QColor(51, 54, 59));
        row("view base", &klManagerStyle::paletteViewDark, 4, QPalette::Base, QColor(12, 12, 12));
        row("view base disabled", &klManagerStyle::paletteViewDark, 5, QPalette::Base, QColor(0, 0, 0));
        row("view alternate", &klManagerStyle::paletteViewDark, 6, QPalette::AlternateBase, QColor(16, 16, 16));
        row("view highlight", &klManagerStyle::paletteViewDark, 8, QPalette::Highlight, QColor(253, 125, 2));
        row("view button", &klManagerStyle::paletteViewDark, 14, QPalette::Button, QColor(25, 25, 25));
        row("view window", &klManagerStyle::paletteViewDark, 16, QPalette::Window, QColor(0, 0, 0));
        row("progress highlight", &klManagerStyle::paletteProgressOrange, 0, QPalette::Highlight, QColor(255, 132, 0));
        row("progress text", &klManagerStyle::paletteProgressOrange, 7, QPalette::Text, QColor(255, 255, 255));
        row("transparent text", &klManagerStyle::paletteButtonTransparent, 0, QPalette::WindowText, QColor(255, 132, 0));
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
        const tcPaletteItem* entry = (m_style.*getter)().at(index);
        QCOMPARE(int(entry->m_role), role);
        QCOMPARE(entry->m_color, colour);
    }

    // The selector is a piece of text the sheet has to contain. Style sheets write a namespace's
    // :: as --, so Vek--tcWidgetTitle stands for Vek::tcWidgetTitle.
    void styleSheets_data()
    {
        QTest::addColumn<SheetGetter>("getter");
        QTest::addColumn<QString>("selector");
        QTest::newRow("combo list") << &klManagerStyle::styleSheetComboList << "QListView";
        QTest::newRow("frame title") << &klManagerStyle::styleSheetFrameTitle << ".Vek--tcWidgetTitle#title";
        QTest::newRow("group box") << &klManagerStyle::styleSheetGroupBox << "QGroupBox";
        QTest::newRow("line") << &klManagerStyle::styleSheetLine << "QFrame[frameShape=\"4\"]";
        QTest::newRow("device list") << &klManagerStyle::styleSheetFrameDeviceList << "Vek--klControlDeviceItem";
        QTest::newRow("combo box") << &klManagerStyle::styleSheetQComboBox << "QComboBox";
        QTest::newRow("framed group box") << &klManagerStyle::styleSheetQGroupBox << "QGroupBox::indicator";
        QTest::newRow("list view") << &klManagerStyle::styleSheetQListView << "QListWidget";
        QTest::newRow("menu") << &klManagerStyle::styleSheetQMenu << "QMenu::separator";
        QTest::newRow("menu bar") << &klManagerStyle::styleSheetQMenuBar << "QMenuBar";
        QTest::newRow("push button") << &klManagerStyle::styleSheetQPushButton << "QPushButton:checked";
        QTest::newRow("tool button") << &klManagerStyle::styleSheetQToolButton << "QToolButton:disabled";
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

        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(new QListWidget);
        layout->addWidget(new QGroupBox(QStringLiteral("Group")));
        layout->addWidget(new QComboBox);
        layout->addWidget(new QPushButton(QStringLiteral("Push")));
        layout->addWidget(new QToolButton);
        layout->addWidget(new QMenuBar);
        s_parseWarnings.clear();
        // The previous handler must be back before the QCOMPARE at the end: a failing QCOMPARE
        // returns at once and would leave the collector installed for later tests.
        const QtMessageHandler previous = qInstallMessageHandler(collectParseWarnings);
        host.setStyleSheet(sheet);
        // Grabbing renders the hidden host and so makes its children take up the sheet while the
        // collector is listening.
        host.grab();
        // A menu is a window of its own outside the host, so it needs the sheet set on it
        // directly.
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
        // Decorated first, then shown without exec(), which would block the test. Sizes are read
        // once the window is exposed, when the layout has run.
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
        // The lookup is recursive, so it also reaches labels Qt creates inside the box. An empty
        // list would let the loop pass without checking anything.
        const QList<QLabel*> labels = box.findChildren<QLabel*>();
        QVERIFY(!labels.isEmpty());
        for (const QLabel* label : labels)
            QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(158, 165, 181));
        const QImage picture = box.grab().toImage();
        // Both pixels lie close to an edge. The second position comes from the picture and not
        // from the box, since a grab on a scaled screen has more pixels than the widget's size
        // says.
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
        progress->setValue(60);
        progress->resize(300, 20);
        const QImage picture = progress->grab().toImage();
        // Inside the filled part, away from the frame and the text.
        const QColor filled = picture.pixelColor(20, picture.height() / 2);
        // Leaves room for shading by the style instead of asking for the exact highlight: 255,
        // 132, 0 passes with red above 200, green between 90 and 170 and blue below 60. A failure
        // prints the colour found.
        QVERIFY2(filled.red() > 200 && filled.green() > 90 && filled.green() < 170 && filled.blue() < 60,
                 qPrintable(filled.name()));
        if (!qEnvironmentVariableIsEmpty("VEK_SCREENSHOTS"))
            picture.save(qEnvironmentVariable("VEK_SCREENSHOTS") + QStringLiteral("/splash_progress.png"));
    }

private:
    klManagerStyle_Link m_style;
};

QTEST_MAIN(tst_klManagerStyle)
#include "tst_klManagerStyle.moc"
