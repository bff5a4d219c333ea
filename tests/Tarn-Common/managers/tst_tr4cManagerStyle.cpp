/*
 * Checks the palettes and style sheets that one shared tr4cManagerStyle_Tarn hands out, first as
 * data and then as they act on real widgets. initTestCase must run first, because several data
 * functions already call the manager's getters to fill their rows. Palette lists are compared with
 * a table written as text, and two tests apply a list to a widget and read the result back. Sheets
 * are compared with their resource files and rendered while a message handler gathers Qt's
 * warnings. Button states are judged from pixels: a button is painted into an image, reduced to
 * three colours and compared by colour distance.
 */
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "common/utils/tcPaletteItem.h"
#include "common/utils/tcUtilsApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QPainter>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace Vek;

namespace {

// Warnings that Qt writes while a style sheet is parsed or applied.
QStringList s_warnings;
// The handler that was active before collectWarnings, as returned by qInstallMessageHandler.
// collectWarnings calls it without a null check, so it has to be set while that handler is
// installed.
QtMessageHandler s_previousHandler = nullptr;

// Keeps the warnings for the test to examine and passes messages of every type on, so the test log
// still shows them.
void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        s_warnings.append(message);
    s_previousHandler(type, context, message);
}

using PaletteGetter = QList<tcPaletteItem*>& (tr4cManagerStyle::*)();

// A button drawn by its sheet in the given state, as the widget would be.
QImage drawnButton(QAbstractButton& rButton, QStyle::State eState)
{
    // The size fixes what lookOf samples: middle row 20, the face at column 6, and the text
    // searched in columns 6 to 213 and rows 6 to 33.
    rButton.resize(220, 40);
    // The button is never shown, so the sheet has to be applied by hand before initFrom copies the
    // font and palette into the option.
    rButton.ensurePolished();
    QImage image(rButton.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Black gives translucent parts of the sheet a fixed
    // background, so the sampled colours can be repeated.
    image.fill(Qt::black);
    QPainter painter(&image);
    if (auto* tool = qobject_cast<QToolButton*>(&rButton)) {
        QStyleOptionToolButton option;
        option.initFrom(tool);
        option.text = tool->text();
        option.subControls = QStyle::SC_ToolButton;
        option.toolButtonStyle = Qt::ToolButtonTextOnly;
        // Assigned rather than added to what initFrom filled in, so the real focus or mouse
        // position cannot leak into the drawing. State_Off accompanies every state without
        // State_On, because sheets tell :checked from :unchecked by these two flags.
        option.state = QStyle::State_Enabled | QStyle::State_AutoRaise | eState;
        if (!(eState & QStyle::State_On))
            option.state |= QStyle::State_Off;
        tool->style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, tool);
    } else {
        QStyleOptionButton option;
        option.initFrom(&rButton);
        option.text = rButton.text();
        option.state = QStyle::State_Enabled | eState;
        if (!(eState & QStyle::State_On))
            option.state |= QStyle::State_Off;
        rButton.style()->drawControl(QStyle::CE_PushButton, &option, &painter, &rButton);
    }
    return image;
}

// Straight-line distance in RGB, cut down to a whole number; alpha is ignored. Differences of 3, 4
// and 0 give 5, and black to white gives 441, the largest possible result.
int distance(const QColor& a, const QColor& b)
{
    const int r = a.red() - b.red();
    const int g = a.green() - b.green();
    const int bl = a.blue() - b.blue();
    return int(std::sqrt(double(r * r + g * g + bl * bl)));
}

// What the eye takes in: the rim, the face beside the text, and the text
// (the pixel of the middle band farthest from the face).
struct ButtonLook
{
    QColor rim;
    QColor face;
    QColor text;
};

// Reduces a drawn button to three colours. It relies on column 6 of the middle row lying inside
// the rim and left of the text; if text reached that pixel, face and text would be mixed up.
ButtonLook lookOf(const QImage& rImage)
{
    ButtonLook look;
    const int middle = rImage.height() / 2;
    look.rim = rImage.pixelColor(0, middle);
    look.face = rImage.pixelColor(6, middle);
    // Starting below zero makes the first pixel count even at distance 0, so text is a valid
    // colour on a uniform image too. On a tie the first pixel found stays.
    int farthest = -1;
    // The margin of 6 pixels on each side keeps the rim out of the search, as an accent-coloured
    // rim could otherwise pass for the text.
    for (int y = 6; y < rImage.height() - 6; ++y) {
        for (int x = 6; x < rImage.width() - 6; ++x) {
            const QColor colour = rImage.pixelColor(x, y);
            const int d = distance(colour, look.face);
            if (d > farthest) {
                farthest = d;
                look.text = colour;
            }
        }
    }
    return look;
}

} // namespace

// QTest keeps column values as metatypes, so a type used in addColumn and QFETCH, such as
// PaletteGetter, is declared here at global scope, ahead of the class that uses it.
Q_DECLARE_METATYPE(QPalette::ColorRole)
Q_DECLARE_METATYPE(PaletteGetter)

class tst_tr4cManagerStyle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The loader's warning for the missing sheet is checked below.
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        m_style = new tr4cManagerStyle_Tarn(this);
    }

    // QColor's comparison includes alpha, so a translucent orange would fail. The same colour
    // appears in the sheets as #ff8400.
    void highlightIsOpaqueOrange()
    {
        QCOMPARE(m_style->highlightColor(), QColor(255, 132, 0, 255));
    }

    // Every list, entry by entry, as the look's table gives it: a typo
    // in one colour or group would go unseen on screen.
    void paletteLists_data()
    {
        QTest::addColumn<PaletteGetter>("getter");
        // The group number is compared as it stands. The two palette tests below show its effect:
        // entries with 5 reach Active and Inactive, those with 2 reach Disabled, and 7 reaches all
        // three.
        QTest::addColumn<QString>("entries"); // "role groups r,g,b[,a]" separated by ';'

        // The typed parameters hand each value over in its column's type, since QTest checks a
        // row's values against the declared columns.
        const auto row = [](const char* name, PaletteGetter getter, const char* entries) {
            QTest::newRow(name) << getter << QString::fromLatin1(entries);
        };
        using S = tr4cManagerStyle;
        row("paletteWindow", &S::paletteWindow, "Window 7 0,0,0");
        // The two Mid entries differ only in alpha: 0,0,0 is opaque black, while 0,0,0,0 is fully
        // transparent.
        row("palettePanel", &S::palettePanel,
            "Light 5 69,69,69; Light 2 69,69,69; Dark 5 0,0,0,0; Dark 2 0,0,0,0; Mid 5 0,0,0; Mid 2 0,0,0,0");
        row("paletteLabel", &S::paletteLabel, "WindowText 5 158,165,181; WindowText 2 51,54,59");
        row("paletteIconLabel", &S::paletteIconLabel, "Window 2 0,0,0");
        // Highlight is 253,125,2 here, not the 255,132,0 of the progress bar and the tree view.
        // The difference is easily taken for a typo.
        row("paletteItemView", &S::paletteItemView,
            "Text 5 158,165,181; Text 2 51,54,59; Base 5 0,0,0; Base 2 0,0,0; Highlight 5 253,125,2; "
            "Highlight 2 253,125,2; HighlightedText 5 0,0,0; HighlightedText 2 0,0,0; Dark 5 0,0,0; Dark 2 0,0,0; "
            "Button 5 25,25,25; Button 2 25,25,25; Window 5 0,0,0; Window 2 0,0,0");
        row("paletteProgressBar", &S::paletteProgressBar,
            "Highlight 5 255,132,0; Highlight 2 255,132,0; Base 5 0,0,0; Base 2 0,0,0; HighlightedText 5 0,0,0; "
            "HighlightedText 2 0,0,0; Text 5 255,255,255; Text 2 255,255,255");
        row("paletteScrollBar", &S::paletteScrollBar,
            "WindowText 5 255,132,0; WindowText 2 255,132,0; Button 5 25,25,25; Button 2 25,25,25; "
            "Window 5 0,0,0; Window 2 0,0,0");
        row("paletteSlider", &S::paletteSlider,
            "Window 5 0,0,0; Window 2 0,0,0; Button 5 50,50,50; Button 2 25,25,25; Highlight 5 48,140,198; "
            "Highlight 2 40,39,35");
        row("paletteTreeView", &S::paletteTreeView,
            "ButtonText 5 158,165,181; ButtonText 2 51,54,59; Button 5 29,29,29; Button 2 29,29,29; "
            "Light 5 43,43,43; Light 2 43,43,43; Dark 5 14,14,14; Dark 2 14,14,14; Base 5 0,0,0; Base 2 0,0,0; "
            "Text 5 158,165,181; Text 2 51,54,59; Highlight 5 255,132,0; Highlight 2 255,132,0; "
            "WindowText 5 158,165,181; WindowText 2 51,54,59");
        row("paletteToolTip", &S::paletteToolTip,
            "ToolTipBase 5 0,0,0; ToolTipBase 2 0,0,0; ToolTipText 5 255,132,0; ToolTipText 2 255,132,0");
        row("paletteAboutText", &S::paletteAboutText,
            "Base 5 0,0,0; Base 2 0,0,0; Text 5 158,165,181; Text 2 51,54,59; WindowText 5 255,132,0; "
            "WindowText 2 255,132,0; Button 5 25,25,25; Button 2 25,25,25; Window 5 0,0,0; Window 2 0,0,0");
        // Matches paletteAboutText except for WindowText, which is 53,123,159 in place of
        // 255,132,0.
        row("paletteTransferText", &S::paletteTransferText,
            "Base 5 0,0,0; Base 2 0,0,0; Text 5 158,165,181; Text 2 51,54,59; WindowText 5 53,123,159; "
            "WindowText 2 53,123,159; Button 5 25,25,25; Button 2 25,25,25; Window 5 0,0,0; Window 2 0,0,0");
    }
    void paletteLists()
    {
        QFETCH(PaletteGetter, getter);
        QFETCH(QString, entries);

        const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
        const QStringList expected = entries.split(QLatin1Char(';'));
        const QList<tcPaletteItem*>& list = (m_style->*getter)();
        // Must come before the loop, which indexes expected by positions in list. QCOMPARE leaves
        // the function on a mismatch, so at(i) stays in range.
        QCOMPARE(list.size(), expected.size());
        for (int i = 0; i < list.size(); ++i) {
            // Splitting at ';' leaves a blank before the second and later entries. Untrimmed, it
            // would yield an empty first field and shift the rest; trimmed, " Light 2 69,69,69"
            // gives "Light", "2" and "69,69,69".
            const QStringList fields = expected.at(i).trimmed().split(QLatin1Char(' '));
            const QStringList rgba = fields.at(2).split(QLatin1Char(','));
            // Three numbers mean opaque, so "69,69,69" gets alpha 255, while the fourth number of
            // "0,0,0,0" sets alpha to 0.
            const QColor colour(rgba.at(0).toInt(), rgba.at(1).toInt(), rgba.at(2).toInt(),
                                rgba.size() > 3 ? rgba.at(3).toInt() : 255);
            const tcPaletteItem* item = list.at(i);
            const QByteArray where = QByteArray::number(i) + ": " + expected.at(i).toLatin1();
            // Stops at a null entry before the lines below dereference it. The text in where tells
            // which entry failed.
            QVERIFY2(item, where.constData());
            QCOMPARE(QString::fromLatin1(roles.valueToKey(item->m_role)), fields.at(0));
            QCOMPARE(item->m_groups, fields.at(1).toInt());
            QCOMPARE(item->m_color, colour);
            QVERIFY2(item->m_useColor, where.constData());
        }
        // The getter hands out the manager's own list, not a copy.
        QCOMPARE(&(m_style->*getter)(), &list);
    }

    void labelPaletteColoursText()
    {
        QLabel label;
        // Colours are read back per group, so the result does not depend on whether the label is
        // enabled or its window active.
        tcUtilsApplication::applyWidgetPalette(&label, m_style->paletteLabel());
        const QPalette palette = label.palette();
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(51, 54, 59));
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(158, 165, 181));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), QColor(158, 165, 181));
    }

    void windowPaletteSetsAllGroups()
    {
        QWidget window;
        // Starts from a white palette, so the black found in the three groups can only come from
        // the applied list.
        window.setPalette(QPalette(Qt::white));
        tcUtilsApplication::applyWidgetPalette(&window, m_style->paletteWindow());
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(window.palette().color(group, QPalette::Window), QColor(Qt::black));
    }

    // Each sheet is read from the resources at every call, parses cleanly
    // on a widget of its kind and names only pictures that exist.
    void styleSheets_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");
        // kinds, texts and paths are joined by position, so the order here has to follow
        // TR4C_STYLE_SHEETS and styleSheetPaths(). A sheet added or moved there needs its widget
        // class at the same index.
        const QString kinds[] = {"QListView",  "QFrame",      "QFrame",      "QFrame",      "QFrame",
                                 "QFrame",     "QLabel",      "QCheckBox",   "QComboBox",   "QDoubleSpinBox",
                                 "QGroupBox",  "QGroupBox",   "QLabel",      "QFrame",      "QLineEdit",
                                 "QListView",  "QMenu",       "QMenuBar",    "QPushButton", "QRadioButton",
                                 "QTabWidget", "QToolButton", "QSpinBox",    "QToolButton", "QToolButton",
                                 "QToolButton"};
        // The macro expands to one getter call per sheet and drops the file argument. The texts
        // are therefore read while the rows are built, before any row runs.
        const QString texts[] = {
#define TEXT_OF(name, file) m_style->name(),
            TR4C_STYLE_SHEETS(TEXT_OF)
#undef TEXT_OF
        };
        const QStringList paths = tr4cManagerStyle::styleSheetPaths();
        // Guards the loop, which uses the path index to reach into the fixed array of 26 kinds.
        QCOMPARE(paths.size(), 26);
        for (int i = 0; i < paths.size(); ++i)
            QTest::newRow(qPrintable(paths.at(i))) << paths.at(i) << texts[i] << kinds[i];
    }
    void styleSheets()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QString, kind);

        if (path.endsWith(QLatin1String("/qlistview.qss"))) {
            // Deliberately absent: an empty text and the loader's warning.
            QVERIFY(text.isEmpty());
            // The expectation has to be registered before the call, and QTest fails the row if the
            // message never comes. The text fetched above was read earlier, so this second call
            // also shows that the resource is tried again.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Unable to open resource file: .*qlistview.qss")));
            QVERIFY(m_style->styleSheetQListView().isEmpty());
            return;
        }
        QVERIFY(!text.trimmed().isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The getter has to return the file's content unchanged; the file is opened without text
        // mode, so line ends count as well.
        QCOMPARE(text, QString::fromUtf8(file.readAll()));

        // Group 1 takes everything up to the next closing bracket, quotes included, so a sheet has
        // to name its pictures unquoted to pass. Loading each one proves that it exists and can be
        // decoded.
        const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
        for (auto match = url.globalMatch(text); match.hasNext();) {
            const QString picture = match.next().captured(1);
            QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));
        }

        // Holds factories instead of widgets, so a row creates just the one it needs.
        const QMap<QString, std::function<QWidget*()>> make = {
            {"QListView", [] { return new QListView; }},      {"QFrame", [] { return new QFrame; }},
            {"QLabel", [] { return new QLabel("x"); }},         {"QCheckBox", [] { return new QCheckBox("x"); }},
            {"QComboBox", [] { return new QComboBox; }},      {"QDoubleSpinBox", [] { return new QDoubleSpinBox; }},
            {"QGroupBox", [] { return new QGroupBox("x"); }}, {"QLineEdit", [] { return new QLineEdit("x"); }},
            {"QMenu", [] { return new QMenu; }},              {"QMenuBar", [] { return new QMenuBar; }},
            {"QPushButton", [] { return new QPushButton("x"); }}, {"QRadioButton", [] { return new QRadioButton("x"); }},
            {"QTabWidget", [] { return new QTabWidget; }},    {"QToolButton", [] { return new QToolButton; }},
            {"QSpinBox", [] { return new QSpinBox; }}};
        // For an unknown kind, value() would return an empty std::function, and calling that
        // throws.
        QVERIFY(make.contains(kind));
        QScopedPointer<QWidget> widget(make.value(kind)());
        s_warnings.clear();
        // Installed before the sheet is set, because Qt may warn while parsing, polishing or
        // painting. grab() renders the widget without showing it, which brings the painting stage
        // in.
        s_previousHandler = qInstallMessageHandler(collectWarnings);
        widget->setStyleSheet(text);
        widget->ensurePolished();
        widget->resize(widget->sizeHint());
        widget->grab();
        // Restored before the check, which may leave the function. If collectWarnings stayed
        // installed, the next row would store it as its own previous handler, and it would call
        // itself without end.
        qInstallMessageHandler(s_previousHandler);
        // Only messages that mention a stylesheet fail the row; other warnings are merely passed
        // on to the log.
        QVERIFY2(s_warnings.filter(QStringLiteral("stylesheet"), Qt::CaseInsensitive).isEmpty(),
                 qPrintable(s_warnings.join(QLatin1Char('\n'))));
    }

    // The look is the sheets' own: the accent, text and disabled colours.
    void sheetsCarryTheLooksColours_data()
    {
        // The column also holds selectors, sizes and a picture path. The search is case-sensitive,
        // hence #9EA5B5 for one sheet and #9ea5b5 for another, though the colour is the same. In a
        // selector, Qt writes the namespace separator :: as --.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("colours");
        QTest::newRow("qpushbutton") << m_style->styleSheetQPushButton() << QStringList{"#9EA5B5", "#33363b", "#ff8400"};
        QTest::newRow("qcheckbox") << m_style->styleSheetQCheckBox() << QStringList{"#9ea5b5", "#33363b", "#ff8400"};
        QTest::newRow("qmenu") << m_style->styleSheetQMenu() << QStringList{"#1c1c1c", "#181818", "#333334", "#101010"};
        QTest::newRow("combo_list") << m_style->styleSheetComboList() << QStringList{"#ced3df", "#ff8400", "40px", "20px"};
        QTest::newRow("framegrey") << m_style->styleSheetFrameGrey() << QStringList{".Vek--tr4cPanelInformation", "#111113"};
        QTest::newRow("framepanelpresets") << m_style->styleSheetFramePanelPresets()
                                           << QStringList{".Vek--tr4cPanelPresets", ".Vek--tr4cPanelConfigurationOutputSdi"};
        QTest::newRow("framedarkconfiguration") << m_style->styleSheetFrameDarkConfiguration()
                                                << QStringList{".Vek--tr4cPanelConfigurationFan", "#090909"};
        QTest::newRow("frame_panelcomplex") << m_style->styleSheetFramePanelComplex()
                                            << QStringList{".Vek--tr4cPanelArea", ":/pixmaps/qgroupbox/qgroupbox_frame.png"};
    }
    void sheetsCarryTheLooksColours()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, colours);
        for (const QString& colour : colours)
            QVERIFY2(text.contains(colour), qPrintable(colour));
    }

    // Checked, focused and hovered buttons are told apart at a glance:
    // only a checked button has accent-coloured text, and any two states
    // differ clearly in their text or their rim.
    void buttonStatesDiffer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("tool button (the Swap toggle)") << "QToolButton";
        QTest::newRow("push button") << "QPushButton";
    }
    void buttonStatesDiffer()
    {
        QFETCH(QString, kind);
        QScopedPointer<QAbstractButton> button;
        if (kind == QLatin1String("QToolButton")) {
            button.reset(new QToolButton);
            button->setStyleSheet(m_style->styleSheetQToolButton());
        } else {
            button.reset(new QPushButton);
            button->setStyleSheet(m_style->styleSheetQPushButton());
        }
        button->setText(QStringLiteral("HHHH"));
        QFont font = button->font();
        // Large bold letters have strokes thick enough to contain pixels of the full text colour,
        // not just blended edges.
        font.setPixelSize(22);
        font.setBold(true);
        button->setFont(font);
        button->setCheckable(true);
        // The states reach the style through the drawing option alone; the button itself is never
        // checked, focused or hovered.
        const struct
        {
            const char* name;
            QStyle::State state;
        } states[] = {
            {"rest", QStyle::State_None},
            {"focused", QStyle::State_HasFocus},
            {"hovered", QStyle::State_MouseOver},
            {"checked", QStyle::State_On},
            {"checked, focused", QStyle::State_On | QStyle::State_HasFocus},
            {"checked, hovered", QStyle::State_On | QStyle::State_MouseOver},
        };
        const QColor accent(0xff, 0x84, 0x00);
        QList<ButtonLook> looks;
        for (const auto& row : states) {
            const ButtonLook look = lookOf(drawnButton(*button, row.state));
            const bool checked = row.state & QStyle::State_On;
            // Works both ways: a checked button needs text near the accent, any other must stay
            // away from it. Text of 158,165,181 lies 207 from 255,132,0 and so counts as not
            // accented.
            QVERIFY2((distance(look.text, accent) < 80) == checked,
                     qPrintable(QStringLiteral("%1: text %2").arg(row.name, look.text.name())));
            looks.append(look);
        }
        for (int a = 0; a < looks.size(); ++a) {
            for (int b = a + 1; b < looks.size(); ++b) {
                // One clear difference, in text or rim, is enough. The face is left out, so states
                // that differ only in their background fail. The six states give 15 pairs.
                const int apart = std::max(distance(looks[a].text, looks[b].text), distance(looks[a].rim, looks[b].rim));
                QVERIFY2(apart >= 60, qPrintable(QStringLiteral("%1 and %2 look alike").arg(states[a].name, states[b].name)));
            }
        }
    }

private:
    // Null until initTestCase has run.
    tr4cManagerStyle_Tarn* m_style = nullptr;
};

// Provides the QApplication that widgets, fonts and style sheets need.
QTEST_MAIN(tst_tr4cManagerStyle)
#include "tst_tr4cManagerStyle.moc"
