/*
 * Drives the connection page through its refresh and edit slots and compares what its boxes,
 * readouts and diagram show with runtime and backend models or with a simulated device. Tests that
 * use models register them with m_registration, mostly before building the page; then wire() or
 * wireLater() joins notifications to slots, or the test calls a slot itself. Edits go the other
 * way, from a combo box, check box or slot into the runtime model and, with the simulator fixture,
 * on to the device as telegrams. Signal spies made after the set-up check that a refresh writes
 * nothing back. cleanup() clears the registration after each test row, so models on one test's
 * stack are not left for the next.
 */
#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxVariantList.h"
#include "Tarn-Common/widgets/controls/tr4cControlConnection.h"
#include "Tarn-Common/widgets/controls/tr4cControlGenlock.h"
#include "Tarn-Common/widgets/controls/tr4cControlLegend.h"
#include "Tarn-Common/widgets/controls/tr4cControlMultiviewer.h"
#include "Tarn-Common/widgets/controls/tr4cControlSignal.h"
#include "Tarn-Common/widgets/controls/tr4cManagerPictures.h"
#include "Tarn-Common/widgets/controls/tr4cViewPacing.h"
#include "Tarn-Common/widgets/pages/tr4cPageConnection.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/models/tcModelTableVariantList.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include "tests/vekTestWait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

namespace {

// The panels' pictures, as the application holds them.
tr4cManagerPictures& sharedPictures()
{
    // The instance has to exist before the first call, since the pointer is turned into a
    // reference at once.
    return *tr4cManagerPictures::instance();
}

// Makes a new Probe over the same shared manager on each call. Counts to be compared later are
// therefore stored as plain numbers, as readBackDecodesNoPictureHere does with directReadCount().
tr4cManagerPictures::Probe sharedProbe()
{
    return tr4cManagerPictures::Probe(sharedPictures());
}

// Ends in an underscore so that a bare picture name can be appended: "main.png" gives
// image_connection_panel_main.png. The LED pictures lie in another folder and do not use this
// prefix.
const QString s_connections = QStringLiteral(":/pixmaps/connections/image_connection_panel_");

// The connections the application's wiring makes for the page.
void wire(tr4cPageConnection& rPage, tr4cModelRuntime* pRuntime, tr4cModelBackend* pBackend)
{
    using P = tr4cPageConnection;
    using R = tr4cModelRuntime;
    using B = tr4cModelBackend;
    // Either model may be null, and its half of the wiring is then left out: valueTexts passes no
    // runtime model, outputsLayer no backend model.
    if (pRuntime) {
        // Page and models live on the same thread, so these default connections call the slot
        // directly, before the emitting call returns. Tests rely on this when they compare right
        // after a commit without running the event loop. Both multiviewer signals lead to one
        // slot, which gets no hint which track changed.
        QObject::connect(pRuntime, &R::signalNotifyMultiviewer0, &rPage, &P::slotUpdateMultiviewer);
        QObject::connect(pRuntime, &R::signalNotifyMultiviewer1, &rPage, &P::slotUpdateMultiviewer);
        QObject::connect(pRuntime, &R::signalNotifySignalGenlock, &rPage, &P::slotUpdateGenlock);
        QObject::connect(pRuntime, &R::signalNotifySignalInput1, &rPage, &P::slotUpdateInput);
        QObject::connect(pRuntime, &R::signalNotifySignalInput2, &rPage, &P::slotUpdateInput);
        QObject::connect(pRuntime, &R::signalNotifySignalOutputs, &rPage, &P::slotUpdateOutputs);
    }
    // In contrast to wireLater(), the backend's genlock status and hardware inputs are joined here
    // too, so the genlock readout and the LEDs follow a commit.
    if (pBackend) {
        QObject::connect(pBackend, &B::signalNotifyDeviceCapabilities, &rPage,
                         &P::slotUpdateBackendDeviceCapabilities);
        QObject::connect(pBackend, &B::signalNotifyGenlock, &rPage, &P::slotUpdateBackendGenlock);
        QObject::connect(pBackend, &B::signalNotifyHardwareInputs0, &rPage, &P::slotUpdateBackendHardwareInputs);
        QObject::connect(pBackend, &B::signalNotifyHardwareInputs1, &rPage, &P::slotUpdateBackendHardwareInputs);
        QObject::connect(pBackend, &B::signalNotifyInput, &rPage, &P::slotUpdateBackendInput);
        QObject::connect(pBackend, &B::signalNotifyOutput, &rPage, &P::slotUpdateBackendOutput);
    }
}

// The same, refreshing once the answer is handled, as the application
// wires the page and its multiviewer box.
void wireLater(tr4cPageConnection& rPage, tr4cModelRuntime* pRuntime, tr4cModelBackend* pBackend)
{
    // The signal and slot names are strings here, so a misspelt one still compiles and shows only
    // when the connection is made. QVERIFY records the failure but returns from the lambda alone,
    // so the remaining connections are still attempted.
    const auto later = [](QObject* pSender, const char* pSignal, QObject* pReceiver, const char* pSlot) {
        QVERIFY(tr4cViewPacing::connect(pSender, pSignal, pReceiver, pSlot, tr4cViewPacing::Refresh::Later));
    };
    // The multiviewer box has a refresh slot of its own and is joined next to the page. Shown
    // reads the SDI and swap check boxes from that box and the outputs layer from the page's
    // diagram, so a comparison needs both connections.
    for (const char* signal : {SIGNAL(signalNotifyMultiviewer0()), SIGNAL(signalNotifyMultiviewer1())}) {
        later(pRuntime, signal, &rPage, SLOT(slotUpdateMultiviewer()));
        later(pRuntime, signal, rPage.multiviewerBox(), SLOT(slotUpdateMultiviewer()));
    }
    later(pRuntime, SIGNAL(signalNotifySignalGenlock()), &rPage, SLOT(slotUpdateGenlock()));
    later(pRuntime, SIGNAL(signalNotifySignalInput1()), &rPage, SLOT(slotUpdateInput()));
    later(pRuntime, SIGNAL(signalNotifySignalInput2()), &rPage, SLOT(slotUpdateInput()));
    later(pRuntime, SIGNAL(signalNotifySignalOutputs()), &rPage, SLOT(slotUpdateOutputs()));
    later(pBackend, SIGNAL(signalNotifyDeviceCapabilities()), &rPage, SLOT(slotUpdateBackendDeviceCapabilities()));
    later(pBackend, SIGNAL(signalNotifyInput()), &rPage, SLOT(slotUpdateBackendInput()));
    later(pBackend, SIGNAL(signalNotifyOutput()), &rPage, SLOT(slotUpdateBackendOutput()));
}

// What the page's choices show: the combo boxes' entry (or, without one,
// their text), the check boxes' states and the diagram's layers.
struct Shown
{
    // Holds a selected entry's text as it is, or "none: " followed by the placeholder when nothing
    // is selected.
    QString inputA, inputB, output;
    // Kept as three-valued states and not as bool, because a partly checked box is how a value not
    // yet read from the device shows.
    Qt::CheckState sdi, swap, genlock, termination;
    // Layer numbers as the diagram reports them. An input layer of 0 draws nothing; otherwise it
    // is the input type plus 1, or plus 11 when the picture spans both inputs.
    int input1Layer, input2Layer, outputsLayer;
    bool genlockLayer;

    static QString choice(const tr4cControlSignal* pBox)
    {
        // The prefix keeps a placeholder apart from a selected entry with the same words. A box
        // with index -1 and placeholder 2160p30 gives "none: 2160p30", while a selected 1080p25
        // gives just "1080p25".
        const QComboBox* box = pBox->comboBox();
        return box->currentIndex() >= 0 ? box->currentText() : QStringLiteral("none: ") + box->placeholderText();
    }
    static Shown of(const tr4cPageConnection& rPage)
    {
        const tr4cControlConnection* diagram = rPage.diagram();
        // Filled by position, so the order here must match the fields' declaration order, and so
        // must the literals in valuesNotReadShowAsNotRead and refusedReadStaysNotRead. The genlock
        // layer counts as shown only when it is both shown and enabled; either one missing gives
        // false.
        return Shown{choice(rPage.inputABox()), choice(rPage.inputBBox()), choice(rPage.outputBox()),
                     rPage.multiviewerBox()->checkBoxSdi()->checkState(),
                     rPage.multiviewerBox()->checkBoxSwap()->checkState(),
                     rPage.genlockBox()->checkBoxEnabled()->checkState(),
                     rPage.genlockBox()->checkBoxTermination()->checkState(),
                     diagram->input1State(), diagram->input2State(), diagram->outputsState(),
                     diagram->genlockShown() && diagram->genlockEnabled()};
    }
    // QCOMPARE decides by this operator. A field added to Shown but not compared here would differ
    // without failing a test.
    bool operator==(const Shown& o) const
    {
        return inputA == o.inputA && inputB == o.inputB && output == o.output && sdi == o.sdi && swap == o.swap
            && genlock == o.genlock && termination == o.termination && input1Layer == o.input1Layer
            && input2Layer == o.input2Layer && outputsLayer == o.outputsLayer && genlockLayer == o.genlockLayer;
    }
};

// QtTest finds this overload through the namespace of Shown and prints both sides with it when a
// QCOMPARE fails. The returned buffer comes from QTest::toString, and the test library frees it.
char* toString(const Shown& rShown)
{
    // The first arg() call fills %1 to %3 in one pass; each later call fills the lowest marker
    // left, so the calls must stay in the order of the markers. %10 and %11 are read as two-digit
    // markers, and the genlock layer prints as 0 or 1.
    return QTest::toString(QStringLiteral("A %1, B %2, output %3, sdi %4 swap %5 genlock %6/%7, layers %8 %9 %10 %11")
                                   .arg(rShown.inputA, rShown.inputB, rShown.output)
                                   .arg(rShown.sdi)
                                   .arg(rShown.swap)
                                   .arg(rShown.genlock)
                                   .arg(rShown.termination)
                                   .arg(rShown.input1Layer)
                                   .arg(rShown.input2Layer)
                                   .arg(rShown.outputsLayer)
                                   .arg(rShown.genlockLayer));
}

// Cell 0 of a list row is the text on show and cell 1 the value behind it, which values() reads.
QStringList texts(const tcModelTableVariantList& rList)
{
    QStringList result;
    for (int row = 0; row < rList.rowCount(); ++row)
        result << rList.row(row).value(0).toString();
    return result;
}

// Gives the rows' values as numbers, or an empty list as soon as one row holds another type. A row
// with a plain int 2 in place of the enumeration thus fails the comparison with a filled list,
// although the number would match.
template <class E>
QList<int> values(const tcModelTableVariantList& rList)
{
    QList<int> result;
    for (int row = 0; row < rList.rowCount(); ++row) {
        const QVariant value = rList.row(row).value(1);
        // Held as the enumeration itself, so the converters can match it.
        if (value.userType() != qMetaTypeId<E>())
            return {};
        result << tr4cTypes::fromVariant<E>(value);
    }
    return result;
}

// Collects the readout's texts from top to bottom: format, resolution, refresh rate and scan mode,
// as in "2160p50", "3840x2160", "50.00", "Progressive". On the genlock box the third row also
// carries the lock state.
QStringList readout(const tr4cControlReadout& rReadout)
{
    QStringList result;
    for (int row = 0; row < tr4cControlReadout::RowCount; ++row)
        result << rReadout.value(row)->text();
    return result;
}

bool samePicture(const QPixmap& rHeld, const QString& rPath)
{
    // Both sides must hold something: a path that does not load would otherwise match a layer that
    // holds no picture either. The comparison goes through QImage because QPixmap has no
    // comparison of its content.
    const QPixmap file(rPath);
    return !file.isNull() && !rHeld.isNull() && rHeld.toImage() == file.toImage();
}

// Picks the row of the list whose text is given, as a user would: the
// combo box's current index changes.
void pick(tr4cControlSignal* pBox, const QString& rText)
{
    // A missing text gives -1. The check then fails the test but leaves only this helper, so the
    // caller still goes on with the old selection.
    const int index = pBox->comboBox()->findText(rText);
    QVERIFY2(index >= 0, qPrintable(rText));
    // Setting the index that is already current emits no change signal, so a test has to pick a
    // row other than the one on show if it expects a write.
    pBox->comboBox()->setCurrentIndex(index);
}

// A pointer move over the widget, delivered whether or not it is shown.
void moveTo(QWidget* pWidget, const QPointF& rPosition)
{
    // The local position keeps its fractions, which the check at (-1.5, -1.5) beside the panel's
    // corner needs; only the global position is rounded to whole pixels.
    QMouseEvent event(QEvent::MouseMove, rPosition, pWidget->mapToGlobal(rPosition.toPoint()), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move before it returns, so hoveredConnector() can be read on the next
    // line.
    QApplication::sendEvent(pWidget, &event);
}

// Keeps the input telegrams of the log in the order they were sent, each as a list of input number
// and device type. {{1, other}, {2, quad}} therefore also states that input 1 was written before
// input 2.
QList<QList<int>> inputTelegrams(const QList<simRequestLogEntry>& rLog)
{
    QList<QList<int>> result;
    for (const simRequestLogEntry& entry : rLog) {
        if (entry.command == tr40Telegram::Command_SetInputConfiguration)
            result.append(entry.parameters.toList());
    }
    return result;
}

// Counts the events of one type that reach a widget.
class tr4cEventCounter : public QObject
{
public:
    // The counter is borrowed and must outlive this object. Counting ends when the object is
    // destroyed, since Qt then drops it as an event filter.
    tr4cEventCounter(QWidget* pWidget, QEvent::Type eType, int* pCount) : m_type(eType), m_count(pCount)
    {
        pWidget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++*m_count;
        // Returning false passes the event on to the widget. With true the paints would be counted
        // but never carried out.
        return false;
    }

private:
    QEvent::Type m_type;
    int* m_count;
};

} // namespace

// The connection page: what it builds, what its refresh slots show from
// the models and what its edits write, with the device's answer where a
// telegram is involved.
class tst_tr4cPageConnection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Test mode makes QStandardPaths answer with separate test locations, so it has to be on
        // before other code asks for a path; the user's own settings and data then stay untouched.
        QStandardPaths::setTestModeEnabled(true);
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        tr4cUtilsApplication::registerConverters();
        // The directory must exist before its path is handed to installTestConstants(). It is a
        // member so that it lasts until the last test has run.
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
    }
    // The tests register addresses of models on their own stack. Clearing after each test function
    // and data row, also after one that failed early, keeps the next from finding them;
    // withoutModels depends on that, as do the tests that register one model and expect the other
    // to be absent.
    void cleanup() { m_registration.clear(); }

    void builds()
    {
        // A page with a parent must be a plain child widget and not open as a window of its own.
        // The host deletes it at the end of the test.
        QWidget host;
        auto* hosted = new tr4cPageConnection(&host);
        QCOMPARE(hosted->windowType(), Qt::Widget);
        tr4cPageConnection page;
        auto* grid = qobject_cast<QGridLayout*>(page.layout());
        QVERIFY(grid);
        QCOMPARE(grid->itemAtPosition(1, 0)->widget(), page.diagram());
        QCOMPARE(grid->itemAtPosition(2, 0)->widget(), page.signalRow());

        auto* row = qobject_cast<QGridLayout*>(page.signalRow()->layout());
        const QList<QWidget*> boxes{page.inputABox(), page.inputBBox(), page.outputBox(), page.multiviewerBox(),
                                    page.genlockBox()};
        // Spacers in columns 0 and 6 flank the five boxes, which therefore start at column 1: box
        // i lies in column i + 1, so Genlock with i = 4 is in column 5.
        QVERIFY(row->itemAtPosition(0, 0)->spacerItem());
        QVERIFY(row->itemAtPosition(0, 6)->spacerItem());
        const QStringList titles{"Signal Input A", "Signal Input B", "Output format", "Multiviewer", "Genlock"};
        for (int i = 0; i < boxes.size(); ++i) {
            QCOMPARE(row->itemAtPosition(0, i + 1)->widget(), boxes.at(i));
            QCOMPARE(boxes.at(i)->minimumWidth(), 220);
            // The boxes' sheet is held once, by the page.
            QVERIFY(boxes.at(i)->styleSheet().isEmpty());
            QVERIFY(page.styleSheet().contains(m_style.style()->styleSheetQGroupBox()));
            QCOMPARE(qobject_cast<QGroupBox*>(boxes.at(i))->title(), titles.at(i));
        }
        QCOMPARE(page.inputABox()->comboBox()->toolTip(), QStringLiteral("Select signal input type"));
        QCOMPARE(page.inputBBox()->comboBox()->toolTip(), QStringLiteral("Select signal input type"));
        QCOMPARE(page.outputBox()->comboBox()->toolTip(), QStringLiteral("Select signal output type"));

        // The legend sits in the diagram's own grid, top right.
        auto* legendGrid = qobject_cast<QGridLayout*>(page.diagram()->layout());
        QVERIFY(legendGrid);
        // The legend is an item of the diagram's layout and thus lies over the drawing area.
        // legendKeepsClearOfThePanel checks that the panel picture gives way to it.
        QLayoutItem* legend = legendGrid->itemAtPosition(0, 0);
        QCOMPARE(legend->widget(), page.legend());
        QCOMPARE(legend->alignment(), Qt::AlignTop | Qt::AlignRight);

        tr4cControlConnection* diagram = page.diagram();
        QCOMPARE(diagram->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
        QCOMPARE(diagram->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
        QCOMPARE(diagram->outputsPosition(), QPoint(636, -3));
        QCOMPARE(diagram->inputsPosition(), QPoint(1, 0));
        QCOMPARE(diagram->genlockPosition(), QPoint(1006, 0));
        QCOMPARE(diagram->outputsState(), 0);
        // The outputs pictures use states 0 to 7. State 8 has no picture, so an overlay in that
        // state draws nothing.
        QCOMPARE(diagram->outputsOverlayState(), 8);
        QVERIFY(diagram->outputsPixmap(8).isNull());
        QVERIFY(!diagram->genlockEnabled());
        for (int led = 0; led < tr4cPageConnection::LedCount; ++led)
            QCOMPARE(diagram->ledColor(led), 0);

        // Before any notification the readouts show the placeholders.
        const QString none = QStringLiteral("---");
        // The genlock readout's third row joins the rate and the lock state, as in "50.00 /
        // Locked". Before a status has come it is "---" with a trailing space, and the comparison
        // includes that space.
        for (tr4cControlSignal* box : {page.inputABox(), page.inputBBox(), page.outputBox()})
            QCOMPARE(readout(box->readout()), (QStringList{none, none, none, none}));
        QCOMPARE(readout(page.genlockBox()->readout()), (QStringList{none, none, "--- ", none}));
    }

    // Every layer state and LED colour has the picture of its name.
    void pictures_data()
    {
        // Each row names a layer, a state number and the picture file expected for it. States 1 to
        // 4 of an input layer show that input's own track, 11 to 14 the picture spanning both
        // tracks. Input 2 has no rows for 4 and 14, as it has no DisplayPort picture.
        QTest::addColumn<QString>("layer");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("file");
        const auto add = [](const char* layer, int state, const char* file) {
            QTest::addRow("%s %d", layer, state) << QString::fromLatin1(layer) << state << QString::fromLatin1(file);
        };
        add("genlock", 0, "genlock_disabled");
        add("genlock", 1, "genlock_enabled");
        add("input1", 1, "inputs_1_track_1_4SDI");
        add("input1", 2, "inputs_1_track_1_1SDI");
        add("input1", 3, "inputs_1_track_1_HDMI");
        add("input1", 4, "inputs_1_track_1_DP");
        add("input1", 11, "inputs_1_track_1_2_4SDI");
        add("input1", 12, "inputs_1_track_1_2_1SDI");
        add("input1", 13, "inputs_1_track_1_2_HDMI");
        add("input1", 14, "inputs_1_track_1_2_DP");
        add("input2", 1, "inputs_2_track_2_4SDI");
        add("input2", 2, "inputs_2_track_2_1SDI");
        add("input2", 3, "inputs_2_track_2_HDMI");
        add("input2", 11, "inputs_2_track_1_2_4SDI");
        add("input2", 12, "inputs_2_track_1_2_1SDI");
        add("input2", 13, "inputs_2_track_1_2_HDMI");
        add("outputs", 0, "outputs_track_1_2");
        add("outputs", 1, "outputs_track_1_2_D");
        add("outputs", 2, "outputs_track_1_2_H");
        add("outputs", 3, "outputs_track_1_2_D_H");
        add("outputs", 4, "outputs_track_1_2_swapped");
        // The swapped states do not repeat the order of the plain ones: 1 is D and 2 is H, but 5
        // is H_swapped and 6 is D_swapped. Adding 4 to a plain state gives the right number, but
        // not the same letter in the file name.
        add("outputs", 5, "outputs_track_1_2_H_swapped");
        add("outputs", 6, "outputs_track_1_2_D_swapped");
        add("outputs", 7, "outputs_track_1_2_D_H_swapped");
        // The position in this array is the colour number passed to ledPixmap(), so the names must
        // keep their order and the loop's 7 must match their count.
        const char* const colours[] = {"gray", "red", "green", "blue", "cyan", "magenta", "yellow"};
        for (int colour = 0; colour < 7; ++colour)
            QTest::addRow("led %d", colour) << QStringLiteral("led") << colour << QString::fromLatin1(colours[colour]);
    }
    void pictures()
    {
        QFETCH(QString, layer);
        QFETCH(int, state);
        QFETCH(QString, file);
        tr4cPageConnection page;
        const tr4cControlConnection* d = page.diagram();
        QPixmap held;
        // Genlock has two pictures chosen by a bool, so its state is turned into one. A layer name
        // not matched below is taken as an LED.
        if (layer == QLatin1String("genlock"))
            held = d->genlockPixmap(state != 0);
        else if (layer == QLatin1String("input1"))
            held = d->input1Pixmap(state);
        else if (layer == QLatin1String("input2"))
            held = d->input2Pixmap(state);
        else if (layer == QLatin1String("outputs"))
            held = d->outputsPixmap(state);
        else
            held = d->ledPixmap(state);
        // LED pictures are named by colour alone in the inputs folder; the other layers' names
        // follow the shared connection prefix.
        const QString path = layer == QLatin1String("led") ? QStringLiteral(":/pixmaps/inputs/%1.png").arg(file)
                                                           : s_connections + file + QStringLiteral(".png");
        QVERIFY2(samePicture(held, path), qPrintable(path));
    }

    // Both input lists and the output list, in order, with their values
    // held as the enumerations.
    void lists()
    {
        tr4cModelBackend backend;
        m_registration.setModel<tr4cTrackerBackend>(&backend);
        // Set before the page is built, because no notification follows in this test: the page has
        // to take the capability from the model while it builds its lists.
        backend.deviceCapabilities()->setDisplayPortPresent(true);
        tr4cPageConnection page;
        QCOMPARE(texts(*page.inputAList()), (QStringList{"4xSDI", "1xSDI", "HDMI", "DP", "Input signal B"}));
        QCOMPARE(values<tr4cTypes::InputType>(*page.inputAList()), (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(texts(*page.inputBList()), (QStringList{"4xSDI", "1xSDI", "HDMI", "Input signal A"}));
        // List B has no DisplayPort entry, so row and value part there: its row 3 holds value 4.
        // Code that selects an entry has to look for the value and not use it as a row number.
        QCOMPARE(values<tr4cTypes::InputType>(*page.inputBList()), (QList<int>{0, 1, 2, 4}));
        QCOMPARE(texts(*page.outputList()),
                 (QStringList{"PAL", "NTSC", "PAL 16:9", "NTSC 16:9", "720p50", "720p59.94", "720p60", "1080p25",
                              "1080p29.97", "1080p30", "1080i50", "1080i59.94", "1080i60", "1080p50", "1080p59.94",
                              "1080p60"}));
        // The order on show is not the order of the values: row 2, "PAL 16:9", holds 16 and row
        // 13, "1080p50", holds 8.
        QCOMPARE(values<tr4cTypes::OutputFormat>(*page.outputList()),
                 (QList<int>{0, 1, 16, 17, 5, 6, 7, 12, 13, 14, 2, 3, 4, 8, 9, 10}));
        QCOMPARE(page.outputBox()->comboBox()->count(), 16);
    }

    // A change of language rebuilds the lists; the boxes still show the
    // model's choices and nothing is written back.
    void retranslateKeepsTheChoices()
    {
        tr4cModelRuntime runtime;
        m_registration.setModel<tr4cTrackerRuntime>(&runtime);
        // The chosen types and format are in the model before the page exists, so the page starts
        // with them selected and the spies below see only what the language change causes.
        runtime.signalInput1()->setType(tr4cTypes::InputType_HDMI);
        runtime.signalInput2()->setType(tr4cTypes::InputType_SecondInput);
        runtime.signalOutputs()->setFormat(tr4cTypes::OutputFormat_720p60);
        tr40ManagerTranslator translator(nullptr);
        translator.setFilePrefixes({QStringLiteral("Tarn40")});
        translator.setLanguage(QLocale::English, QLocale::UnitedStates);
        tr4cPageConnection page;
        // The spies watch the signals that would carry a choice to the model. Emptying and
        // refilling a list moves the combo box's index, and such a move must not pass as the
        // user's choice.
        QSignalSpy inputA(page.inputABox(), &tr4cControlSignal::signalValueChanged);
        QSignalSpy inputB(page.inputBBox(), &tr4cControlSignal::signalValueChanged);
        QSignalSpy output(page.outputBox(), &tr4cControlSignal::signalValueChanged);

        translator.setLanguage(QLocale::Polish, QLocale::Poland);
        page.retranslate();
        const auto polish = [](const char* text) { return QCoreApplication::translate("Vek::tr4cPageConnection", text); };
        // Makes sure a Polish text was really loaded. Without it translate() would return its
        // English source, and the comparisons that follow would hold without a translation.
        QVERIFY(polish("Signal Input A") != QLatin1String("Signal Input A"));
        QCOMPARE(page.inputABox()->title(), polish("Signal Input A"));
        QCOMPARE(page.inputBBox()->comboBox()->currentText(), polish("Input signal A"));
        QCOMPARE(page.inputABox()->comboBox()->currentText(), QStringLiteral("HDMI"));
        QCOMPARE(page.outputBox()->comboBox()->currentText(), QStringLiteral("720p60"));
        QCOMPARE(inputA.count() + inputB.count() + output.count(), 0);
        // Value-table words in the readouts follow the language too.
        QCOMPARE(translatedValueText(videoModeToString(tr40Telegram::VideoMode_Interlace)), QStringLiteral("Z przeplotem"));
        QCOMPARE(translatedValueText(videoFormatToString(tr40Telegram::VideoFormat_NotConnected)), QStringLiteral("Nie podłączono"));
        // Later tests compare English texts, so the language is set back before the test ends.
        translator.setLanguage(QLocale::English, QLocale::UnitedStates);
    }

    // The output box shows the runtime format; a missing item or model
    // shows 1080p50, the row of value 8.
    void outputSelection_data()
    {
        // Two numbers below zero stand for missing data: -1 removes the outputs item from a
        // registered model, -2 leaves the runtime model unregistered. Other values are stored as
        // the format.
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("NTSC 16:9") << int(tr4cTypes::OutputFormat_Ntsc169) << "NTSC 16:9";
        QTest::newRow("720p59.94") << int(tr4cTypes::OutputFormat_720p5994) << "720p59.94";
        QTest::newRow("item missing") << -1 << "1080p50";
        QTest::newRow("no runtime model") << -2 << "1080p50";
    }
    void outputSelection()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        tr4cModelRuntime runtime;
        if (stored != -2)
            m_registration.setModel<tr4cTrackerRuntime>(&runtime);
        tr4cPageConnection page;
        // Something else first, so that a refresh that selects nothing shows.
        page.outputBox()->setValue(QVariant::fromValue(tr4cTypes::OutputFormat_Pal));
        // For -2 the item is removed as well, but from a model that the page cannot reach.
        if (stored >= 0)
            runtime.signalOutputs()->setFormat(tr4cTypes::OutputFormat(stored));
        else
            runtime.root()->removeChildren(QStringLiteral("SignalOutputs"));
        // Made after the set-up, so a notification counted here can only come from the refresh
        // writing the selection back.
        QSignalSpy changed(&runtime, &tr4cModelRuntime::signalNotifySignalOutputs);
        page.slotUpdateOutputs();
        QCOMPARE(page.outputBox()->comboBox()->currentText(), shown);
        QCOMPARE(changed.count(), 0);
    }

    // Which picture each input layer shows for every pair of input types,
    // and the two boxes' choices, without writing back.
    void inputLayers_data()
    {
        QTest::addColumn<int>("t1");
        QTest::addColumn<int>("t2");
        QTest::addColumn<int>("state1");
        QTest::addColumn<int>("state2");
        // The picture spanning both inputs lies on the layer of the input
        // that has the signal; the other one draws nothing.
        for (int t1 = 0; t1 <= 4; ++t1) {
            for (int t2 = 0; t2 <= 4; ++t2) {
                int state1 = t1 + 1, state2 = t2 + 1;
                // The first branch wins when both inputs take the other's signal. Types 2 and 1
                // give states 3 and 2; types 4 and 2 give 0 and 13; types 1 and 4 give 12 and 0;
                // types 4 and 4 give 0 and 15, where no picture is drawn at all.
                if (t1 == 4) {
                    state1 = 0;
                    state2 = t2 + 11;
                } else if (t2 == 4) {
                    state1 = t1 + 11;
                    state2 = 0;
                }
                QTest::addRow("t1 %d, t2 %d", t1, t2) << t1 << t2 << state1 << state2;
            }
        }
    }
    void inputLayers()
    {
        QFETCH(int, t1);
        QFETCH(int, t2);
        QFETCH(int, state1);
        QFETCH(int, state2);
        tr4cModelRuntime runtime;
        tr4cModelBackend backend;
        m_registration.setModel<tr4cTrackerRuntime>(&runtime);
        m_registration.setModel<tr4cTrackerBackend>(&backend);
        backend.deviceCapabilities()->setDisplayPortPresent(true);
        tr4cPageConnection page;
        wire(page, &runtime, &backend);
        runtime.signalInput1()->setType(tr4cTypes::InputType(t1));
        runtime.signalInput2()->setType(tr4cTypes::InputType(t2));
        // The models already hold the pair of types when the spies are made, so the three counts
        // at the end cover slotUpdateInput() alone.
        QSignalSpy input1(&runtime, &tr4cModelRuntime::signalNotifySignalInput1);
        QSignalSpy input2(&runtime, &tr4cModelRuntime::signalNotifySignalInput2);
        QSignalSpy picked(page.inputABox(), &tr4cControlSignal::signalValueChanged);
        page.slotUpdateInput();

        QCOMPARE(page.diagram()->input1State(), state1);
        QCOMPARE(page.diagram()->input2State(), state2);
        // Input 2 has no DisplayPort picture; 15 never has one.
        const bool input2Drawn = state2 != 0 && state2 != 4 && state2 != 14 && state2 != 15;
        QCOMPARE(!page.diagram()->input1Pixmap(state1).isNull(), state1 != 0 && state1 != 15);
        QCOMPARE(!page.diagram()->input2Pixmap(state2).isNull(), input2Drawn);
        // Goes from the current row to the value stored in it, since row numbers and type numbers
        // are not the same thing, least of all in list B.
        QCOMPARE(tr4cTypes::fromVariant<tr4cTypes::InputType>(page.inputAList()->row(
                         page.inputABox()->comboBox()->currentIndex()).value(1)),
                 tr4cTypes::InputType(t1));
        // List B has no row for DisplayPort, so for type 3 there is no entry whose value could be
        // compared.
        if (t2 != 3) {
            QCOMPARE(tr4cTypes::fromVariant<tr4cTypes::InputType>(page.inputBList()->row(
                             page.inputBBox()->comboBox()->currentIndex()).value(1)),
                     tr4cTypes::InputType(t2));
        }
        // Not one choice signal and not one model notification: showing the pair must not count as
        // an edit, or a refresh could set off another write.
        QCOMPARE(picked.count(), 0);
        QCOMPARE(input1.count(), 0);
        QCOMPARE(input2.count(), 0);
    }

    // Choosing a box's entry writes the runtime item; taking the other
    // input's signal while that one takes this one's moves the other back
    // to 4xSDI, and the device receives each input that changed.
    void inputChoiceAgainstTheDevice_data()
    {
        QTest::addColumn<int>("deviceType1");
        QTest::addColumn<int>("deviceType2");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("t1");
        QTest::addColumn<int>("t2");
        QTest::addColumn<QList<QList<int>>>("telegrams");
        // The telegram lists use the device's input types, while t1 and t2 are the model's
        // numbers, where 4 is the other input's signal and 0 is 4xSDI. The two sets are written
        // apart because the test checks both ends.
        const int quad = tr40Telegram::InputType_SdiQuad, other = tr40Telegram::InputType_OtherInput;
        const int sdi = tr40Telegram::InputType_Sdi, hdmi = tr40Telegram::InputType_Hdmi;
        // Box 1 is input A, box 2 input B. Here B starts out taking A's signal, so when A takes
        // B's, neither would have a source: A becomes 4 and B goes back to 0. Two telegrams
        // follow, the chosen input first, then the one moved back.
        QTest::newRow("A takes B's while B takes A's: B back to 4xSDI")
                << sdi << other << 1 << "Input signal B" << 4 << 0 << QList<QList<int>>{{1, other}, {2, quad}};
        QTest::newRow("B takes A's while A takes B's: A back to 4xSDI")
                << other << sdi << 2 << "Input signal A" << 0 << 4 << QList<QList<int>>{{2, other}, {1, quad}};
        // B has its own HDMI signal, so nothing has to be moved back and a single telegram goes
        // out.
        QTest::newRow("A takes B's while B has its own") << sdi << hdmi << 1 << "Input signal B" << 4 << 2
                                                         << QList<QList<int>>{{1, other}};
        QTest::newRow("A to HDMI while B takes A's") << sdi << other << 1 << "HDMI" << 2 << 4
                                                     << QList<QList<int>>{{1, hdmi}};
        QTest::newRow("A to DP") << sdi << hdmi << 1 << "DP" << 3 << 2
                                 << QList<QList<int>>{{1, tr40Telegram::InputType_DisplayPort}};
    }
    void inputChoiceAgainstTheDevice()
    {
        QFETCH(int, deviceType1);
        QFETCH(int, deviceType2);
        QFETCH(int, box);
        QFETCH(QString, choice);
        QFETCH(int, t1);
        QFETCH(int, t2);
        QFETCH(QList<QList<int>>, telegrams);

        tr4cSimulatorFixture fixture;
        tr4cPageConnection page;
        // Wired before the device is connected, so that the notifications of the read-back reach
        // the page.
        wire(page, fixture.runtime(), fixture.backend());
        QVERIFY(fixture.startDevice());
        simDevice& device = fixture.device();
        // The types are set on the device before connecting; the read-back then carries them into
        // the model as the starting point of the row.
        QVERIFY(device.setValue(QStringLiteral("Input1/Type"), deviceType1));
        QVERIFY(device.setValue(QStringLiteral("Input2/Type"), deviceType2));
        QVERIFY(fixture.connect());
        QVERIFY(fixture.waitForReadBack());
        // Drops the requests of the connection and the read-back, so the log holds only what the
        // choice below causes.
        device.clearRequestLog();
        // The read-back reached the page: DisplayPort is fitted.
        QVERIFY(page.inputAList()->rowCount() == 5);

        pick(box == 1 ? page.inputABox() : page.inputBBox(), choice);
        QCOMPARE(int(fixture.runtime()->signalInput1()->type()), t1);
        QCOMPARE(int(fixture.runtime()->signalInput2()->type()), t2);
        // The model changes at once, but telegrams leave through the event loop. The wait is for
        // the expected number, and the comparison after it checks their content and order.
        VEK_TRY_COMPARE(inputTelegrams(fixture.requests()).size(), telegrams.size());
        QCOMPARE(inputTelegrams(fixture.requests()), telegrams);
        for (const QList<int>& telegram : telegrams)
            VEK_TRY_COMPARE(device.value(QStringLiteral("Input%1/Type").arg(telegram.at(0))).toInt(), telegram.at(1));
        // The boxes follow the model, the diagram too.
        QCOMPARE(tr4cTypes::fromVariant<tr4cTypes::InputType>(
                         page.inputAList()->row(page.inputABox()->comboBox()->currentIndex()).value(1)),
                 tr4cTypes::InputType(t1));
        QCOMPARE(tr4cTypes::fromVariant<tr4cTypes::InputType>(
                         page.inputBList()->row(page.inputBBox()->comboBox()->currentIndex()).value(1)),
                 tr4cTypes::InputType(t2));
        // With A on B's signal and B on 4xSDI, input 1 draws nothing and input 2 shows the
        // spanning picture: 0 + 11 = 11.
        if (t1 == 4 && t2 == 0) {
            QCOMPARE(page.diagram()->input1State(), 0);
            QCOMPARE(page.diagram()->input2State(), 11);
        }
    }

    // The input edits on the model alone: a value that is no input type is
    // written as 4xSDI, and the other input is moved back from taking this
    // one's signal even when this one's item is missing (-1).
    void inputEdits_data()
    {
        // A start or end value of -1 means that the input's item is absent from the model. The
        // column named input tells which edit slot is called, 1 for A and 2 for B.
        QTest::addColumn<int>("start1");
        QTest::addColumn<int>("start2");
        QTest::addColumn<int>("input");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("t1");
        QTest::addColumn<int>("t2");
        const QVariant second = QVariant::fromValue(tr4cTypes::InputType_SecondInput);
        QTest::newRow("A: not an input type") << 1 << 2 << 1 << QVariant(QStringLiteral("bogus")) << 0 << 2;
        // A plain 2 is accepted as HDMI although it is not held as the enumeration, while the text
        // "bogus" above falls back to 0.
        QTest::newRow("B: HDMI as a plain number") << 1 << 1 << 2 << QVariant(2) << 1 << 2;
        QTest::newRow("A takes B's, no item of its own") << -1 << 4 << 1 << second << -1 << 0;
        QTest::newRow("B takes A's, no item of its own") << 4 << -1 << 2 << second << 0 << -1;
    }
    void inputEdits()
    {
        QFETCH(int, start1);
        QFETCH(int, start2);
        QFETCH(int, input);
        QFETCH(QVariant, value);
        QFETCH(int, t1);
        QFETCH(int, t2);
        tr4cModelRuntime runtime;
        m_registration.setModel<tr4cTrackerRuntime>(&runtime);
        if (start1 < 0)
            runtime.root()->removeChildren(QStringLiteral("SignalInput1"));
        else
            runtime.signalInput1()->setType(tr4cTypes::InputType(start1));
        if (start2 < 0)
            runtime.root()->removeChildren(QStringLiteral("SignalInput2"));
        else
            runtime.signalInput2()->setType(tr4cTypes::InputType(start2));
        tr4cPageConnection page;
        // The slots are called directly, as the combo boxes would not offer values such as
        // "bogus".
        if (input == 1)
            page.slotInput1Changed(value);
        else
            page.slotInput2Changed(value);
        // A removed item comes back as a null pointer and is written as -1, so the row can state
        // that the edit must not create it.
        QCOMPARE(runtime.signalInput1() ? int(runtime.signalInput1()->type()) : -1, t1);
        QCOMPARE(runtime.signalInput2() ? int(runtime.signalInput2()->type()) : -1, t2);
    }

    // Without DisplayPort the panel, LED 0, connector 0 and list A lose it;
    // when the capability comes, all of it is back, "DP" at its place.
    void displayPortCapability()
    {
        tr4cModelRuntime runtime;
        tr4cModelBackend backend;
        m_registration.setModel<tr4cTrackerRuntime>(&runtime);
        m_registration.setModel<tr4cTrackerBackend>(&backend);
        // "Input signal B" lies behind the place of "DP". It is row 3 without DisplayPort and row
        // 4 with it, so the text stays selected only if the page selects by value again after
        // rebuilding the list.
        runtime.signalInput1()->setType(tr4cTypes::InputType_SecondInput);
        runtime.signalInput2()->setType(tr4cTypes::InputType_HDMI);
        tr4cPageConnection page;
        wire(page, &runtime, &backend);
        tr4cControlConnection* diagram = page.diagram();
        // Gives the LEDs, number 0 included, a colour that can be told from the panel in the
        // grabbed image. LED 0 must stay undrawn for want of a position, not of a colour.
        for (int led = 0; led < tr4cPageConnection::LedCount; ++led)
            diagram->setLedColor(led, tr4cTypes::LedColor_Magenta);
        const QSize panel = QPixmap(s_connections + QStringLiteral("main.png")).size();
        // Room around the panel, so that it is centred with a margin and
        // clear of the legend.
        page.resize(panel + QSize(600, 400));
        // The page is never shown here, so the layout has to be applied by hand before the
        // diagram's size and offset mean anything.
        page.layout()->activate();
        // More than 4 spare pixels leave more than 2 on either side of the centred panel, so the
        // point 1.5 pixels outside its corner still lies within the diagram.
        QVERIFY(diagram->width() > panel.width() + 4 && diagram->height() > panel.height() + 4);

        QVERIFY(samePicture(diagram->backgroundPixmap(), s_connections + QStringLiteral("main_nodp.png")));
        QVERIFY(!diagram->hasLedPosition(0));
        for (int led = 1; led < tr4cPageConnection::LedCount; ++led)
            QCOMPARE(diagram->ledPosition(led), tr4cPageConnection::ledPosition(led));
        // Without DisplayPort the connector's rectangle is (-1, -1, -1, -1), as connectorAreas
        // shows. Its area on the screen must come out empty, or a pointer near the panel's corner
        // would hit it.
        QVERIFY(diagram->connectorScreenRect(0).isEmpty());
        QCOMPARE(texts(*page.inputAList()), (QStringList{"4xSDI", "1xSDI", "HDMI", "Input signal B"}));
        QCOMPARE(page.inputABox()->comboBox()->currentText(), QStringLiteral("Input signal B"));
        // Nothing answers where connector 0 would be, nor left of and above
        // the panel's corner, where the empty area's negative size reaches.
        const QPointF offset = diagram->offset();
        // The points below are panel coordinates plus the offset, which are widget coordinates
        // only while the picture is drawn at its own size.
        QCOMPARE(diagram->scale(), 1.0);
        moveTo(diagram, offset + QPointF(170, 300));
        QCOMPARE(diagram->hoveredConnector(), -1);
        moveTo(diagram, offset + QPointF(-1.5, -1.5));
        QCOMPARE(diagram->hoveredConnector(), -1);
        // LED 0 is not drawn: the panel shows there, not magenta.
        const QPoint led0 = (offset + tr4cPageConnection::ledPosition(0)).toPoint() + QPoint(3, 3);
        const QPoint led1 = (offset + tr4cPageConnection::ledPosition(1)).toPoint() + QPoint(3, 3);
        QImage image = diagram->grab().toImage();
        QCOMPARE(image.pixelColor(led1), QColor(QPixmap(QStringLiteral(":/pixmaps/inputs/magenta.png"))
                                                        .toImage().pixelColor(3, 3)));
        QVERIFY(image.pixelColor(led0) != image.pixelColor(led1));

        QSignalSpy input1(&runtime, &tr4cModelRuntime::signalNotifySignalInput1);
        // Changes a copy and commits it. The wired slot runs within the commit, so the new panel,
        // LED, connector and list can be checked without running the event loop.
        tr4cDataBackendDeviceCapabilities capabilities(*backend.deviceCapabilities());
        capabilities.setDisplayPortPresent(true);
        backend.commit(capabilities);
        QVERIFY(samePicture(diagram->backgroundPixmap(), s_connections + QStringLiteral("main.png")));
        QCOMPARE(diagram->ledPosition(0), QPoint(210, 278));
        QCOMPARE(diagram->connectorRect(0), QRectF(141, 282, 75, 40));
        QCOMPARE(texts(*page.inputAList()), (QStringList{"4xSDI", "1xSDI", "HDMI", "DP", "Input signal B"}));
        QCOMPARE(page.inputABox()->comboBox()->currentText(), QStringLiteral("Input signal B"));
        // The first image is a snapshot, so the diagram is grabbed again. Now LED 0 must match LED
        // 1, which is still magenta.
        image = diagram->grab().toImage();
        QCOMPARE(image.pixelColor(led0), image.pixelColor(led1));
        moveTo(diagram, offset + QPointF(170, 300));
        QCOMPARE(diagram->hoveredConnector(), 0);
        // Rebuilding list A around the selected entry must not write input 1's type back.
        QCOMPARE(input1.count(), 0);
    }

    // The LED legend in the diagram's top right corner never covers the
    // panel picture: on a laptop's screen the picture moves left of it (and
    // shrinks when even that is too narrow); with room it stays centred.
    void legendKeepsClearOfThePanel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("centred");
        QTest::newRow("main window's minimum") << 1280 << false;
        QTest::newRow("1366x728 screen") << 1340 << false;
        QTest::newRow("1920x1080 screen") << 1900 << true;
    }
    void legendKeepsClearOfThePanel()
    {
        QFETCH(int, width);
        QFETCH(bool, centred);
        tr4cPageConnection page;
        page.resize(width, 700);
        page.show();
        // The geometry is read only once the window is really on the screen, when its size is
        // settled.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        tr4cControlConnection* diagram = page.diagram();
        diagram->layout()->activate();
        // Panel and legend are compared in the diagram's own coordinates: the picture's size times
        // the scale, placed at the offset, against the legend's geometry within its parent, the
        // diagram.
        const QSizeF drawn = QSizeF(diagram->backgroundPixmap().size()) * diagram->scale();
        const QRectF panel(diagram->offset(), drawn);
        const QRect legend = page.legend()->geometry();
        QVERIFY2(!panel.intersects(legend),
                 qPrintable(QStringLiteral("legend %1,%2 %3x%4 over the panel %5,%6 %7x%8")
                                    .arg(legend.x()).arg(legend.y()).arg(legend.width()).arg(legend.height())
                                    .arg(panel.x()).arg(panel.y()).arg(panel.width()).arg(panel.height())));
        QVERIFY(panel.left() >= 0);
        // Centred means less than one pixel between the two middles. Compared with the expected
        // bool, it also makes the narrow rows prove that the panel did move away from the middle.
        QCOMPARE(qAbs(panel.center().x() - diagram->width() / 2.0) < 1.0, centred);
        page.hide();
    }

    void connectorAreas()
    {
        // Left, top, right and bottom for each connector number, with the last pixel included.
        // Connector 0 from 141 to 215 and 282 to 321 becomes 75 wide and 40 high, as 215 + 1 - 141
        // = 75 and 321 + 1 - 282 = 40.
        const int expected[12][4] = {{141, 282, 215, 321}, {236, 282, 300, 321}, {328, 282, 367, 321},
                                     {386, 282, 425, 321}, {328, 225, 367, 264}, {386, 225, 425, 264},
                                     {455, 282, 519, 321}, {548, 282, 587, 321}, {606, 282, 645, 321},
                                     {548, 225, 587, 264}, {606, 225, 645, 264}, {1022, 225, 1061, 264}};
        tr4cPageConnection page;
        for (int c = 0; c < tr4cPageConnection::ConnectorCount; ++c) {
            const QRectF area = tr4cPageConnection::connectorRect(c, true);
            // Inclusive corners: the right and bottom pixel rows belong to it.
            QCOMPARE(area, QRectF(QPointF(expected[c][0], expected[c][1]),
                                  QPointF(expected[c][2] + 1, expected[c][3] + 1)));
            // The static function is asked for the areas with connector 0 included. A page built
            // without models has no DisplayPort, so its diagram holds the invalid rectangle there
            // and the usual areas elsewhere.
            QCOMPARE(page.diagram()->connectorRect(c), c == 0 ? QRectF(-1, -1, -1, -1) : area);
        }
    }

    // Each LED shows the colour of its own hardware input.
    void ledOrder_data()
    {
        QTest::addColumn<int>("led");
        QTest::addColumn<int>("track");
        QTest::addColumn<QString>("key");
        // LEDs 0 to 5 belong to track 0 and the rest to track 1, which has no "Dp" key. LED 9 is
        // thus "Sdi3" of track 1, the one ledColours checks. The array needs an entry for each LED
        // up to LedCount.
        const char* const keys[] = {"Dp", "Hdmi", "Sdi1", "Sdi2", "Sdi3", "Sdi4", "Hdmi", "Sdi1", "Sdi2", "Sdi3", "Sdi4"};
        for (int led = 0; led < tr4cPageConnection::LedCount; ++led)
            QTest::addRow("LED %d: track %d %s", led, led < 6 ? 0 : 1, keys[led])
                    << led << (led < 6 ? 0 : 1) << QString::fromLatin1(keys[led]);
    }
    void ledOrder()
    {
        QFETCH(int, led);
        QFETCH(int, track);
        QFETCH(QString, key);
        tr4cModelBackend backend;
        m_registration.setModel<tr4cTrackerBackend>(&backend);
        tr4cPageConnection page;
        // Sets one input by its key and refreshes by hand. The loop then expects green at this LED
        // and 0 at the others, so two inputs exchanged in the page's order would fail twice.
        backend.hardwareInputs(track)->setValue(key, int(tr40Telegram::VideoFormat_720p50));
        page.slotUpdateBackendHardwareInputs();
        for (int other = 0; other < tr4cPageConnection::LedCount; ++other)
            QCOMPARE(page.diagram()->ledColor(other), other == led ? tr4cTypes::LedColor_Green : 0);
    }

    void ledColours_data()
    {
        // The colour goes by the kind of format and not by its rate: 720p60 is green here, as
        // 720p50 is in ledOrder. PAL is a known format and still gets red, while numbers that name
        // no known format give gray.
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("colour");
        QTest::newRow("no signal known (255): gray") << 255 << int(tr4cTypes::LedColor_Gray);
        QTest::newRow("unknown format 200: gray") << 200 << int(tr4cTypes::LedColor_Gray);
        QTest::newRow("2160p50: magenta") << int(tr40Telegram::VideoFormat_2160p50) << int(tr4cTypes::LedColor_Magenta);
        QTest::newRow("1080p60: blue") << int(tr40Telegram::VideoFormat_1080p60) << int(tr4cTypes::LedColor_Blue);
        QTest::newRow("1080i50: yellow") << int(tr40Telegram::VideoFormat_1080i50) << int(tr4cTypes::LedColor_Yellow);
        QTest::newRow("720p60: green") << int(tr40Telegram::VideoFormat_720p60) << int(tr4cTypes::LedColor_Green);
        QTest::newRow("PAL: red, not supported") << int(tr40Telegram::VideoFormat_Pal) << int(tr4cTypes::LedColor_Red);
    }
    void ledColours()
    {
        QFETCH(int, format);
        QFETCH(int, colour);
        tr4cModelBackend backend;
        m_registration.setModel<tr4cTrackerBackend>(&backend);
        tr4cPageConnection page;
        wire(page, nullptr, &backend);
        tr4cDataBackendHardwareInputs inputs(*backend.hardwareInputs(1));
        // Only SDI 3 of track 1 changes, which is LED 9; the rest of the copy keeps what the model
        // held.
        inputs.setSdi3(format);
        backend.commitTrack(1, inputs);
        QCOMPARE(page.diagram()->ledColor(9), colour);
    }

    // A read-back mostly repeats what the page shows: such answers cost
    // the diagram no paint and rebuild no list, and a burst of changes
    // costs one paint in the turn of the event loop that follows it. Only
    // the pictures that show are held decoded, at the size they show at.
    void answersCostOnePaintPerTurn()
    {
        tr4cModelRuntime runtime;
        tr4cModelBackend backend;
        m_registration.setModel<tr4cTrackerRuntime>(&runtime);
        m_registration.setModel<tr4cTrackerBackend>(&backend);
        tr4cPageConnection page;
        wire(page, &runtime, &backend);
        int paints = 0;
        tr4cEventCounter counter(page.diagram(), QEvent::Paint, &paints);
        page.resize(1300, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        VEK_TRY_VERIFY(paints > 0);
        // Works off what showing the window left in the queue, so that a late first paint is not
        // counted against the answers below.
        QCoreApplication::processEvents();
        // Background, genlock, two inputs, outputs and one LED colour.
        QCOMPARE(page.diagram()->shownPictureCount(), 6);
        // Rebuilding a list inserts rows, so a count of zero shows that the repeated answers left
        // the lists alone.
        QSignalSpy rowsA(page.inputAList(), &QAbstractItemModel::rowsInserted);
        QSignalSpy rowsOut(page.outputList(), &QAbstractItemModel::rowsInserted);

        paints = 0;
        for (int answer = 0; answer < 3; ++answer) {
            // Commits unchanged copies, as a read-back does when the device still holds the same
            // values. The page must notice this and ask for no repaint.
            backend.commit(tr4cDataBackendDeviceCapabilities(*backend.deviceCapabilities()));
            for (int track = 0; track < 2; ++track)
                backend.commitTrack(track, tr4cDataBackendHardwareInputs(*backend.hardwareInputs(track)));
            runtime.commit(tr4cDataRuntimeSignalInput1(*runtime.signalInput1()));
            runtime.commit(tr4cDataRuntimeSignalGenlock(*runtime.signalGenlock()));
            runtime.commit(tr4cDataRuntimeMultiviewer(*runtime.multiviewer(0)));
        }
        QCoreApplication::processEvents();
        QCOMPARE(paints, 0);
        QCOMPARE(rowsA.count(), 0);
        QCOMPARE(rowsOut.count(), 0);

        tr4cDataBackendHardwareInputs inputs(*backend.hardwareInputs(0));
        inputs.setSdi1(int(tr40Telegram::VideoFormat_720p50));
        backend.commitTrack(0, inputs);
        tr4cDataRuntimeSignalInput1 input1(*runtime.signalInput1());
        input1.setType(tr4cTypes::InputType_HDMI);
        runtime.commit(input1);
        tr4cDataRuntimeSignalGenlock genlock(*runtime.signalGenlock());
        // Inverts the mode so that this commit is a change whatever the start value is.
        genlock.setMode(!genlock.mode());
        runtime.commit(genlock);
        // Three changes have been handled, but painting is only requested so far. The requests
        // merge, and the next turn of the event loop paints once.
        QCOMPARE(paints, 0);
        VEK_TRY_COMPARE(paints, 1);
        // Another turn after the first paint, because the wait above ends at one and would not see
        // a second paint that is still queued.
        QCoreApplication::processEvents();
        QCOMPARE(paints, 1);
        // The input's picture of before is no longer held; a second LED colour is.
        QCOMPARE(page.diagram()->shownPictureCount(), 7);
    }

    // The diagram's pictures are decoded while the program starts, off its
    // thread: a read-back that switches the diagram to the device's states
    // decodes none of them on the page's thread.
    void readBackDecodesNoPictureHere()
    {
        tr4cSimulatorFixture fixture;
        QVERIFY(fixture.startDevice());
        // The picture manager is shared by the tests in this program. Dropping what nobody uses
        // keeps pictures of earlier pages out of the count below.
        sharedPictures().dropUnused();
        tr4cPageConnection page;
        wire(page, fixture.runtime(), fixture.backend());
        page.resize(1300, 700);
        // Reading runs on another thread, so both counts below are taken only after it has
        // finished.
        VEK_TRY_VERIFY(!sharedProbe().isReading());
        // Both panels, whichever the device has, and every layer's states.
        QCOMPARE(sharedProbe().readyCount(), 2 + 2 + 8 + 6 + 8);
        const int before = sharedProbe().directReadCount();

        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        VEK_TRY_VERIFY(page.diagram()->paintCount() > 0);
        // Taken after the first paint, so a higher count later can only stem from pictures made
        // for the states the device brought.
        const int made = sharedProbe().makeCount();
        const int input1 = page.diagram()->input1State();
        const bool genlock = page.diagram()->genlockEnabled();
        QVERIFY(fixture.connect());
        QVERIFY(fixture.waitForReadBack());
        // The device's defaults are not the page's: new layers show.
        QVERIFY(page.diagram()->input1State() != input1 || page.diagram()->genlockEnabled() != genlock);
        // Waits until the new layers' pictures have been made. The direct reads are compared only
        // then, as an earlier check could pass before the diagram had needed them.
        VEK_TRY_VERIFY(sharedProbe().makeCount() > made);
        QCOMPARE(sharedProbe().directReadCount(), before);
    }

    void withoutModels()
    {
        // Nothing is registered, because cleanup() cleared it, and the page has to do without both
        // models.
        tr4cPageConnection page;
        page.slotUpdateBackendHardwareInputs();
        for (int led = 0; led < tr4cPageConnection::LedCount; ++led)
            QCOMPARE(page.diagram()->ledColor(led), 0);
        page.slotUpdateMultiviewer();
        QCOMPARE(page.diagram()->outputsState(), 0);
        page.slotUpdateInput();
        // A missing runtime model counts as 4xSDI on both inputs, type 0, which is state 1 on
        // either layer.
        QCOMPARE(page.diagram()->input1State(), 1);
        QCOMPARE(page.diagram()->input2State(), 1);
        // The edit slots have no model to write to and must simply return.
        page.slotGenlockModeChanged(true);
        page.slotInput1Changed(QVariant::fromValue(tr4cTypes::InputType_SecondInput));
        page.slotOutputChanged(3);
        page.slotUpdateBackendInput();
        // The text differs by cause: "No Signal" without a backend model, "Not Connected" for
        // format 255 in a model, and "---" as long as no refresh has run.
        QCOMPARE(readout(page.inputABox()->readout()).value(0), QStringLiteral("No Signal"));
    }

    // What the readouts say for the backend's input, output and genlock.
    void valueTexts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QStringList>("shown");
        const QString none = QStringLiteral("---");
        // The backend's format names have no decimal point, so 1080i at 59.94 reads "1080i5994" in
        // a readout, while the output list writes "1080i59.94".
        QTest::newRow("input A 2160p50") << "input0" << QSize(3840, 2160) << 22 << 0 << 50.0 << false
                                         << QStringList{"2160p50", "3840x2160", "50.00", "Progressive"};
        QTest::newRow("input B 1080i59.94") << "input1" << QSize(1920, 1080) << 5 << 1 << 59.94 << false
                                            << QStringList{"1080i5994", "1920x1080", "59.94", "Interlace"};
        QTest::newRow("input A 0x0: no resolution, no mode") << "input0" << QSize(0, 0) << 255 << 1 << 0.0 << false
                                                              << QStringList{"Not Connected", none, none, none};
        // One zero dimension is enough to drop the resolution and the scan mode of an input. The
        // rate is judged by itself and stays when it is above zero.
        QTest::newRow("input B 0x1080 but a rate") << "input1" << QSize(0, 1080) << 10 << 0 << 50.0 << false
                                                   << QStringList{"1080p50", none, "50.00", none};
        // The output follows another rule than the inputs: a size of 0x0, a rate of 0.00 and the
        // mode are written out as they stand.
        QTest::newRow("output 0x0 formatted all the same") << "output" << QSize(0, 0) << 255 << 0 << 0.0 << false
                                                           << QStringList{"Not Connected", "0x0", "0.00", "Progressive"};
        QTest::newRow("output 720p60") << "output" << QSize(1280, 720) << 9 << 0 << 60.0 << false
                                       << QStringList{"720p60", "1280x720", "60.00", "Progressive"};
        QTest::newRow("genlock unknown, not locked") << "genlock" << QSize() << 99 << 0 << 0.0 << false
                                                     << QStringList{"Not Connected", none, "--- / Not Locked", none};
        // The genlock rows give no usable size, mode or rate. The page derives them from the
        // format, here 1920x1080, 50.00 and Interlace, and takes only the lock state from the
        // data.
        QTest::newRow("genlock 1080i50 locked") << "genlock" << QSize() << 4 << 0 << 0.0 << true
                                                << QStringList{"1080i50", "1920x1080", "50.00 / Locked", "Interlace"};
    }
    void valueTexts()
    {
        QFETCH(QString, item);
        QFETCH(QSize, resolution);
        QFETCH(int, format);
        QFETCH(int, mode);
        QFETCH(double, rate);
        QFETCH(bool, locked);
        QFETCH(QStringList, shown);
        tr4cModelBackend backend;
        m_registration.setModel<tr4cTrackerBackend>(&backend);
        tr4cPageConnection page;
        wire(page, nullptr, &backend);
        tr4cControlSignal* box = nullptr;
        // Genlock has format and lock state as its only inputs here, so it is handled apart and
        // the test ends early for it.
        if (item == QLatin1String("genlock")) {
            tr4cDataBackendGenlock genlock(*backend.genlock());
            genlock.setFormat(format);
            genlock.setLocked(locked);
            backend.commit(genlock);
            QCOMPARE(readout(page.genlockBox()->readout()), shown);
            return;
        }
        // Generic because input and output are different types that share these four setters.
        const auto fill = [&](auto& signal) {
            signal.setResolution(resolution);
            signal.setFormat(format);
            signal.setMode(mode);
            signal.setRefresh(rate);
        };
        if (item == QLatin1String("output")) {
            tr4cDataBackendOutput output(*backend.output());
            fill(output);
            backend.commit(output);
            box = page.outputBox();
        } else {
            const int index = item == QLatin1String("input1") ? 1 : 0;
            tr4cDataBackendInput input(*backend.input(index));
            fill(input);
            backend.commitAt(index, input);
            box = index ? page.inputBBox() : page.inputABox();
        }
        QCOMPARE(readout(box->readout()), shown);
    }

    // The outputs layer for every combination of swap and SDI previews.
    void outputsLayer_data()
    {
        // The rows add up as 4 for an assignment other than 0, 1 for track 0 on SDI and 2 for
        // track 1 on SDI. Assignment 2 with track 1 on SDI gives 4 + 2 = 6.
        QTest::addColumn<int>("assignment");
        QTest::addColumn<bool>("sdi0");
        QTest::addColumn<bool>("sdi1");
        QTest::addColumn<int>("state");
        QTest::newRow("plain") << 0 << false << false << 0;
        QTest::newRow("track 0 on SDI") << 0 << true << false << 1;
        QTest::newRow("track 1 on SDI") << 0 << false << true << 2;
        QTest::newRow("both on SDI") << 0 << true << true << 3;
        QTest::newRow("swapped") << 1 << false << false << 4;
        QTest::newRow("swapped, track 0 on SDI") << 1 << true << false << 5;
        QTest::newRow("swapped, track 1 on SDI") << 1 << false << true << 6;
        QTest::newRow("swapped, both on SDI") << 1 << true << true << 7;
        QTest::newRow("assignment 2 counts as swapped") << 2 << false << true << 6;
    }
    void outputsLayer()
    {
        QFETCH(int, assignment);
        QFETCH(bool, sdi0);
        QFETCH(bool, sdi1);
        QFETCH(int, state);
        tr4cModelRuntime runtime;
        m_registration.setModel<tr4cTrackerRuntime>(&runtime);
        tr4cPageConnection page;
        wire(page, &runtime, nullptr);
        // The swap is set on track 0 alone. Each commit refreshes the page, but the state is
        // complete only after track 1's commit, so it is compared after both.
        tr4cDataRuntimeMultiviewer first(*runtime.multiviewer(0));
        first.setAssignment(assignment);
        first.setSdiOutput(sdi0);
        runtime.commitTrack(0, first);
        tr4cDataRuntimeMultiviewer second(*runtime.multiviewer(1));
        second.setSdiOutput(sdi1);
        runtime.commitTrack(1, second);
        QCOMPARE(page.diagram()->outputsState(), state);
        QCOMPARE(page.diagram()->outputsOverlayState(), 8);
    }

    // The user's genlock and output choices reach the runtime model; a
    // refresh sets the controls without writing back.
    void genlockAndOutputEdits()
    {
        tr4cModelRuntime runtime;
        m_registration.setModel<tr4cTrackerRuntime>(&runtime);
        tr4cPageConnection page;
        wire(page, &runtime, nullptr);
        QSignalSpy genlock(&runtime, &tr4cModelRuntime::signalNotifySignalGenlock);
        QSignalSpy outputs(&runtime, &tr4cModelRuntime::signalNotifySignalOutputs);

        // A click runs the whole way round: check box, edit slot, model, notification, and back to
        // the page's refresh, which switches the diagram's layer.
        page.genlockBox()->checkBoxEnabled()->click();
        QVERIFY(runtime.signalGenlock()->mode());
        QVERIFY(!runtime.signalGenlock()->termination());
        QVERIFY(page.diagram()->genlockEnabled());
        page.genlockBox()->checkBoxTermination()->click();
        QVERIFY(runtime.signalGenlock()->termination());
        // One notification for each click. A refresh that wrote the check boxes back would raise
        // the number.
        QCOMPARE(genlock.count(), 2);

        pick(page.outputBox(), QStringLiteral("1080p29.97"));
        QCOMPARE(runtime.signalOutputs()->format(), tr4cTypes::OutputFormat_1080p2997);
        QCOMPARE(outputs.count(), 1);
        // A value that is no output format is written as 0.
        page.slotOutputChanged(QStringLiteral("not a format"));
        // Format 0 is PAL, and the box shows it because the write is announced to the wired page
        // like a user's choice.
        QCOMPARE(int(runtime.signalOutputs()->format()), 0);
        QCOMPARE(page.outputBox()->comboBox()->currentText(), QStringLiteral("PAL"));

        genlock.clear();
        outputs.clear();
        runtime.signalGenlock()->setMode(false);
        runtime.signalGenlock()->setTermination(false);
        // Cleared again because the setters above may notify; from here on the spies watch only
        // the two refresh slots.
        genlock.clear();
        page.slotUpdateGenlock();
        page.slotUpdateOutputs();
        QVERIFY(!page.genlockBox()->checkBoxEnabled()->isChecked());
        QVERIFY(!page.genlockBox()->checkBoxTermination()->isChecked());
        QVERIFY(!page.diagram()->genlockEnabled());
        QCOMPARE(genlock.count(), 0);
        QCOMPARE(outputs.count(), 0);
    }

    // The output box never shows a format the device does not have. The
    // device's 2160p30 is not in the list: nothing is selected and the box
    // shows the device's format, as the readout below does. A format of
    // the list picked by the user is selected once the device has it; the
    // device going back to 2160p30 clears the choice again.
    void outputFormatOfTheDevice()
    {
        tr4cSimulatorFixture fixture;
        tr4cPageConnection page;
        wire(page, fixture.runtime(), fixture.backend());
        QVERIFY(fixture.start());
        QVERIFY(fixture.waitForReadBack());
        QComboBox* box = page.outputBox()->comboBox();
        // True only when the readout's first row and the box agree, whether the box names the
        // format by a selected entry or, with index -1, by its placeholder.
        const auto shows = [&](const QString& rFormat) {
            return page.outputBox()->readout().value(0)->text() == rFormat
                && (box->currentIndex() >= 0 ? box->currentText() : box->placeholderText()) == rFormat;
        };
        QCOMPARE(page.outputBox()->readout().value(0)->text(), QStringLiteral("2160p30"));
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QString());
        QVERIFY(shows(QStringLiteral("2160p30")));

        pick(page.outputBox(), QStringLiteral("1080p25"));
        // The choice has to travel to the device and come back as its output status before the
        // readout can name it, so the test waits.
        VEK_TRY_VERIFY(shows(QStringLiteral("1080p25")));
        QCOMPARE(fixture.device().value(QStringLiteral("Output/Width")).toInt(), 1920);

        simDevice& device = fixture.device();
        // Size and rate are set before the format, so they already hold the 2160p30 values when
        // the format changes as the last step.
        QVERIFY(device.setValue(QStringLiteral("Output/Width"), 3840));
        QVERIFY(device.setValue(QStringLiteral("Output/Height"), 2160));
        QVERIFY(device.setValue(QStringLiteral("Output/Rate"), 30000));
        QVERIFY(device.setValue(QStringLiteral("Output/Format"), 21, true));
        VEK_TRY_VERIFY(shows(QStringLiteral("2160p30")));
        QCOMPARE(box->currentIndex(), -1);
        // The box offers the list's formats only.
        QCOMPARE(box->findText(QStringLiteral("2160p30")), -1);
    }

    // Nothing shows the program's start-up values as the device's. The
    // device holds other values than those (4xSDI and HDMI, 2160p30, the
    // outputs swapped, the multiviewer on SDI, genlock on) and answers
    // slowly: until its answers come, and after a read-back cut off, the
    // choices not read show no entry, "---", a partly checked box and no
    // picture; what was read shows, the rest once a new connection has
    // read it.
    void valuesNotReadShowAsNotRead()
    {
        tr4cSimulatorFixture fixture;
        QVERIFY(fixture.startDevice());
        // Slow answers leave time to look at the page before the read-back has delivered
        // something, and later to stop it between two given answers.
        fixture.device().setLatency(100);
        QVERIFY(fixture.connect());
        // Built as the application builds it: with the communicator there.
        tr4cPageConnection page;
        wireLater(page, fixture.runtime(), fixture.backend());
        tr4cManagerCommunicator* communicator = fixture.communicator();
        // Without these two checks the comparison below could run on a page that had already
        // received values and would prove nothing.
        QVERIFY(communicator->isReadingBack());
        QCOMPARE(communicator->readBackReceived(), 0);

        const Qt::CheckState partly = Qt::PartiallyChecked, on = Qt::Checked;
        const int none = tr4cPageConnection::OutputsOverlayNone;
        // Follows the field order of Shown: three choices, then SDI, swap, genlock and
        // termination, then the layers of input 1, input 2, outputs and genlock.
        const Shown nothingRead{"none: ---", "none: ---", "none: ---", partly, partly, partly, partly,
                                0, 0, none, false};
        QCOMPARE(Shown::of(page), nothingRead);

        // Cut off once the inputs' types (answers 17 and 18) are in; the
        // output's format and the multiviewer come later.
        VEK_TRY_VERIFY_WITH_TIMEOUT(communicator->readBackReceived() >= 18, 10000);
        communicator->setConnected(false);
        fixture.client()->disconnectFromHost();
        // The wait above ends at 18 or later. This bound makes sure that answer 19 had not come in
        // as well, so the cut lies where the expected state assumes it.
        QVERIFY(communicator->readBackReceived() < 19);
        VEK_TRY_VERIFY(!fixture.backend()->communicator()->connected());
        // wireLater() refreshes the page after an answer has been handled, so pending refreshes
        // must run before the page is compared.
        QCoreApplication::processEvents();
        // The input types and the genlock settings had arrived: 4xSDI is type 0 and gives layer 1,
        // HDMI is type 2 and gives layer 3. Output format and multiviewer had not, so they still
        // show as not read.
        const Shown cutOff{"4xSDI", "HDMI", "none: ---", partly, partly, on, on, 1, 3, none, true};
        QCOMPARE(Shown::of(page), cutOff);

        fixture.device().setLatency(0);
        communicator->connectToDevice();
        // Waits for the second read-back, as the first one was cut off.
        QVERIFY(fixture.waitForReadBack(2));
        VEK_TRY_VERIFY(!communicator->isReadingBack());
        QCoreApplication::processEvents();
        // Layer 7 is swapped (4) with both tracks on SDI (1 + 2). The output stays without an
        // entry even now, because 2160p30 is not in the list, but its placeholder names the
        // format.
        const Shown read{"4xSDI", "HDMI", "none: 2160p30", on, on, on, on, 1, 3, 7, true};
        QCOMPARE(Shown::of(page), read);
    }

    // A read the device answers with an error, or with a frame that does
    // not parse, reported nothing: its controls stay not read after the
    // read-back, whose count still takes it.
    void refusedReadStaysNotRead_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("error answer") << int(simFault::Kind_ErrorAnswer);
        QTest::newRow("wrong checksum") << int(simFault::Kind_WrongChecksum);
    }
    void refusedReadStaysNotRead()
    {
        QFETCH(int, fault);

        tr4cSimulatorFixture fixture;
        QVERIFY(fixture.startDevice());
        // Injected before connecting, so the read-back's own request for the genlock settings
        // meets the fault.
        fixture.device().injectFault(tr40Telegram::Command_GetGenlockConfiguration,
                                     fault == simFault::Kind_ErrorAnswer ? simFault::errorAnswer()
                                                                         : simFault::wrongChecksum());
        QVERIFY(fixture.connect());
        tr4cPageConnection page;
        wireLater(page, fixture.runtime(), fixture.backend());
        tr4cManagerCommunicator* communicator = fixture.communicator();
        QVERIFY(fixture.waitForReadBack(1));
        VEK_TRY_VERIFY(!communicator->isReadingBack());
        QCoreApplication::processEvents();
        // The refused request is included in the 53, so this count cannot tell whether a value was
        // really read; isValueKnown() answers that for each command.
        QCOMPARE(communicator->readBackReceived(), 53);
        // Knowledge is kept per command: the settings stay unknown, while the genlock status, read
        // by a request of its own, is known.
        QVERIFY(!tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_GetGenlockConfiguration));
        QVERIFY(tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_GetGenlockStatus));
        const Qt::CheckState partly = Qt::PartiallyChecked, on = Qt::Checked;
        // Differs from a full read only in the genlock settings: both check boxes are partly
        // checked and the layer is off, although the device has genlock on.
        const Shown read{"4xSDI", "HDMI", "none: 2160p30", on, on, partly, partly, 1, 3, 7, false};
        QCOMPARE(Shown::of(page), read);
    }

private:
    // Holds the files of installTestConstants() for the whole run and is removed when the test
    // object is destroyed.
    QTemporaryDir m_data;
    tr4cTestStyle m_style;
    // Refers to models owned by the running test, so it is emptied in cleanup() and not kept
    // filled from one row to the next.
    tr4cTestRegistration m_registration;
};

// Creates the QApplication that widgets need and then runs the private slots. The class with
// Q_OBJECT is defined in a source file, which is why its moc output is included after it.
QTEST_MAIN(tst_tr4cPageConnection)
#include "tst_tr4cPageConnection.moc"
