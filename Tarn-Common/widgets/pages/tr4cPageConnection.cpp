#include "Tarn-Common/widgets/pages/tr4cPageConnection.h"

#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxVariantList.h"
#include "Tarn-Common/widgets/controls/tr4cControlConnection.h"
#include "Tarn-Common/widgets/controls/tr4cControlGenlock.h"
#include "Tarn-Common/widgets/controls/tr4cControlLegend.h"
#include "Tarn-Common/widgets/controls/tr4cControlMultiviewer.h"
#include "Tarn-Common/widgets/controls/tr4cControlSignal.h"
#include "Tarn-Common/widgets/controls/tr4cManagerPictures.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/controls/tcHSpacerItem.h"
#include "common/widgets/models/tcModelTableVariantList.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>

#include <algorithm>

namespace Vek {

namespace {

using Values = tr40UtilsTelegramValues;

const QString s_connections = QStringLiteral(":/pixmaps/connections/image_connection_panel_");

// state, picture under ":/pixmaps/connections/image_connection_panel_"
struct StatePicture
{
    int state;
    const char* name;
};

const StatePicture s_input1Pictures[] = {
    {1,  "inputs_1_track_1_4SDI"},
    {2,  "inputs_1_track_1_1SDI"},
    {3,  "inputs_1_track_1_HDMI"},
    {4,  "inputs_1_track_1_DP"},
    {11, "inputs_1_track_1_2_4SDI"},
    {12, "inputs_1_track_1_2_1SDI"},
    {13, "inputs_1_track_1_2_HDMI"},
    {14, "inputs_1_track_1_2_DP"},
};

const StatePicture s_input2Pictures[] = {
    {1,  "inputs_2_track_2_4SDI"},
    {2,  "inputs_2_track_2_1SDI"},
    {3,  "inputs_2_track_2_HDMI"},
    {11, "inputs_2_track_1_2_4SDI"},
    {12, "inputs_2_track_1_2_1SDI"},
    {13, "inputs_2_track_1_2_HDMI"},
};

// 4: outputs swapped, 1: track 0 on SDI, 2: track 1 on SDI.
const StatePicture s_outputsPictures[] = {
    {0, "outputs_track_1_2"},
    {1, "outputs_track_1_2_D"},
    {2, "outputs_track_1_2_H"},
    {3, "outputs_track_1_2_D_H"},
    {4, "outputs_track_1_2_swapped"},
    {5, "outputs_track_1_2_H_swapped"},
    {6, "outputs_track_1_2_D_swapped"},
    {7, "outputs_track_1_2_D_H_swapped"},
};

// By colour index (tr4cTypes::LedColor).
const char* const s_ledPictures[] = {"gray", "red", "green", "blue", "cyan", "magenta", "yellow"};

enum HardwareInput { Dp, Hdmi, Sdi1, Sdi2, Sdi3, Sdi4 };

int hardwareFormat(const tr4cDataBackendHardwareInputs& rInputs, HardwareInput eInput)
{
    switch (eInput) {
    case Dp:   return rInputs.dp();
    case Hdmi: return rInputs.hdmi();
    case Sdi1: return rInputs.sdi1();
    case Sdi2: return rInputs.sdi2();
    case Sdi3: return rInputs.sdi3();
    case Sdi4: return rInputs.sdi4();
    }
    return 255;
}

// led: track, hardware input, position on the panel
struct LedRow
{
    int track;
    HardwareInput input;
    int x;
    int y;
};

const LedRow s_leds[tr4cPageConnection::LedCount] = {
    {0, Dp,   210, 278},
    {0, Hdmi, 290, 278},
    {0, Sdi1, 359, 278},
    {0, Sdi2, 417, 278},
    {0, Sdi3, 359, 221},
    {0, Sdi4, 417, 221},
    {1, Hdmi, 510, 278},
    {1, Sdi1, 578, 278},
    {1, Sdi2, 635, 278},
    {1, Sdi3, 578, 221},
    {1, Sdi4, 635, 221},
};

// Connector hover areas as inclusive corners: left, top, right, bottom.
const int s_connectors[tr4cPageConnection::ConnectorCount][4] = {
    {141,  282, 215,  321},
    {236,  282, 300,  321},
    {328,  282, 367,  321},
    {386,  282, 425,  321},
    {328,  225, 367,  264},
    {386,  225, 425,  264},
    {455,  282, 519,  321},
    {548,  282, 587,  321},
    {606,  282, 645,  321},
    {548,  225, 587,  264},
    {606,  225, 645,  264},
    {1022, 225, 1061, 264},
};

// text, tr4cTypes::OutputFormat
struct OutputRow
{
    const char* text;
    tr4cTypes::OutputFormat format;
};

const OutputRow s_outputs[] = {
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "PAL"),        tr4cTypes::OutputFormat_Pal},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "NTSC"),       tr4cTypes::OutputFormat_Ntsc},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "PAL 16:9"),   tr4cTypes::OutputFormat_Pal169},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "NTSC 16:9"),  tr4cTypes::OutputFormat_Ntsc169},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "720p50"),     tr4cTypes::OutputFormat_720p50},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "720p59.94"),  tr4cTypes::OutputFormat_720p5994},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "720p60"),     tr4cTypes::OutputFormat_720p60},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "1080p25"),    tr4cTypes::OutputFormat_1080p25},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "1080p29.97"), tr4cTypes::OutputFormat_1080p2997},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "1080p30"),    tr4cTypes::OutputFormat_1080p30},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "1080i50"),    tr4cTypes::OutputFormat_1080i50},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "1080i59.94"), tr4cTypes::OutputFormat_1080i5994},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "1080i60"),    tr4cTypes::OutputFormat_1080i60},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "1080p50"),    tr4cTypes::OutputFormat_1080p50},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "1080p59.94"), tr4cTypes::OutputFormat_1080p5994},
    //: A signal format; it stays the same in every language.
    {QT_TRANSLATE_NOOP("Vek::tr4cPageConnection", "1080p60"),    tr4cTypes::OutputFormat_1080p60},
};

// The big layers are handed over by file: the diagram decodes only those
// it shows.
QString picture(const char* name)
{
    return s_connections + QLatin1String(name) + QStringLiteral(".png");
}

bool displayPortPresent()
{
    tr4cLockerBackend locker;
    const tr4cModelBackend* model = tr4cLockerBackend::model();
    const tr4cDataBackendDeviceCapabilities* capabilities = model ? model->deviceCapabilities() : nullptr;
    return capabilities && capabilities->displayPortPresent();
}

const QString s_none = tr4cUtilsNotRead::text();

// The four readout texts in the order setValues takes them: format,
// resolution, mode, rate.
struct Readout
{
    QString format;
    QString resolution;
    QString mode;
    QString fps;
};

// Whether the device has reported the value behind a control, through the
// read that reports it; a value never reported shows as not read.
bool inputKnown(int iInput)
{
    return tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_GetInputConfiguration, {iInput});
}

// The inputs' status of a track: the LEDs of its connectors.
bool inputsStatusKnown(int iTrack)
{
    return tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_GetInputsStatus,
                                                 {Values::inputIndexKey(iTrack)});
}

bool outputKnown()
{
    return tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_GetOutputsConfiguration,
                                                 {tr40Telegram::OutputIndex_Output});
}

// Sets a value of a node that occurs once below the root and commits it.
template <class Find, class Set>
void editRuntime(Find find, Set set)
{
    tr4cUtilsModel::edit<tr4cLockerRuntime>(find, [&](tr4cModelRuntime& m, auto& rItem) {
        set(rItem);
        m.commit(rItem);
    });
}

} // namespace

tr4cPageConnection::tr4cPageConnection(QWidget* parent) : QFrame(parent)
{
    // The boxes', their combo boxes' and check boxes' sheets once, on the
    // page: Qt parses a copy per widget that holds one. Declared before the
    // controls are built, which then take none of their own. The pop-up
    // lists' rules named for them, after the combo boxes' own.
    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    const QStringList carried{style->styleSheetQGroupBox(), style->styleSheetQComboBox(), style->styleSheetQCheckBox(),
                              style->styleSheetComboList()};
    const QString lists = tcUtilsStyleSheetWidget::scoped(carried.last(), QStringLiteral("QComboBox "));
    tcUtilsStyleSheetWidget::setCombined(this, QStringList(carried.mid(0, 3) << lists).join(QLatin1Char('\n')),
                                         carried);
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_diagram);
    checker.add(m_signalRow);
    checker.add(m_signalRowLayout);
    checker.add(m_leftSpacer);
    checker.add(m_rightSpacer);
    checker.add(m_inputA);
    checker.add(m_inputB);
    checker.add(m_output);
    checker.add(m_multiviewer);
    checker.add(m_genlock);
    checker.add(m_inputAList);
    checker.add(m_inputBList);
    checker.add(m_outputList);
    checker.add(m_legendLayout);
    checker.add(m_legend);
    m_layout = new QGridLayout(this);
    m_diagram = new tr4cControlConnection(this);
    m_signalRow = new QFrame(this);
    m_signalRowLayout = new QGridLayout(m_signalRow);
    m_leftSpacer = new tcHSpacerItem();
    m_rightSpacer = new tcHSpacerItem();
    m_inputA = new tr4cControlSignal(m_signalRow);
    m_inputB = new tr4cControlSignal(m_signalRow);
    m_output = new tr4cControlSignal(m_signalRow);
    m_multiviewer = new tr4cControlMultiviewer(m_signalRow);
    m_genlock = new tr4cControlGenlock(m_signalRow);
    m_inputAList = new tcModelTableVariantList(this);
    m_inputBList = new tcModelTableVariantList(this);
    m_outputList = new tcModelTableVariantList(this);
    m_legendLayout = new QGridLayout(m_diagram);
    m_legend = new tr4cControlLegend(m_diagram);
    checker.check();

    m_layout->addWidget(m_diagram, 1, 0);
    m_layout->addWidget(m_signalRow, 2, 0);
    m_signalRowLayout->addItem(m_leftSpacer, 0, 0);
    m_signalRowLayout->addWidget(m_inputA, 0, 1);
    m_signalRowLayout->addWidget(m_inputB, 0, 2);
    m_signalRowLayout->addWidget(m_output, 0, 3);
    m_signalRowLayout->addWidget(m_multiviewer, 0, 4);
    m_signalRowLayout->addWidget(m_genlock, 0, 5);
    m_signalRowLayout->addItem(m_rightSpacer, 0, 6);
    m_legendLayout->addWidget(m_legend, 0, 0, Qt::AlignTop | Qt::AlignRight);

    buildDiagram();

    for (QWidget* box : {static_cast<QWidget*>(m_inputA), static_cast<QWidget*>(m_inputB),
                         static_cast<QWidget*>(m_output), static_cast<QWidget*>(m_multiviewer),
                         static_cast<QWidget*>(m_genlock)})
        box->setMinimumWidth(220);
    connect(m_genlock, &tr4cControlGenlock::signalGenlockModeChanged, this,
            &tr4cPageConnection::slotGenlockModeChanged);
    connect(m_genlock, &tr4cControlGenlock::signalGenlockTerminationChanged, this,
            &tr4cPageConnection::slotGenlockTerminationChanged);
    connect(m_inputA, &tr4cControlSignal::signalValueChanged, this, &tr4cPageConnection::slotInput1Changed);
    connect(m_inputB, &tr4cControlSignal::signalValueChanged, this, &tr4cPageConnection::slotInput2Changed);
    connect(m_output, &tr4cControlSignal::signalValueChanged, this, &tr4cPageConnection::slotOutputChanged);

    retranslate();
    slotUpdateInput();
    // The switches and layers show the models too: not read yet, as a rule.
    slotUpdateGenlock();
    slotUpdateMultiviewer();
    slotUpdateBackendDeviceCapabilities();
    for (tr4cControlSignal* box : {m_inputA, m_inputB, m_output})
        box->setValues(s_none, s_none, s_none, s_none);
    m_genlock->setValues(s_none, s_none, s_none, s_none + QLatin1Char(' '));
}

void tr4cPageConnection::buildDiagram()
{
    m_diagram->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_diagram->setOutputsPosition(QPoint(636, -3));
    m_diagram->setInputsPosition(QPoint(1, 0));
    m_diagram->setGenlockPosition(QPoint(1006, 0));

    // Both panels are read ahead, first: the device's answer picks one.
    if (tr4cManagerPictures* pictures = tr4cManagerPictures::instance()) {
        for (bool displayPort : {false, true})
            pictures->prepare(backgroundPath(displayPort));
    }
    m_diagram->setGenlockPicture(false, picture("genlock_disabled"));
    m_diagram->setGenlockPicture(true, picture("genlock_enabled"));
    for (const StatePicture& row : s_input1Pictures)
        m_diagram->setInput1Picture(row.state, picture(row.name));
    for (const StatePicture& row : s_input2Pictures)
        m_diagram->setInput2Picture(row.state, picture(row.name));
    for (const StatePicture& row : s_outputsPictures)
        m_diagram->setOutputsPicture(row.state, picture(row.name));

    for (int colour = 0; colour < int(std::size(s_ledPictures)); ++colour)
        m_diagram->setLedPixmap(colour, QPixmap(QStringLiteral(":/pixmaps/inputs/%1.png")
                                                        .arg(QLatin1String(s_ledPictures[colour]))));
    for (int led = 0; led < LedCount; ++led)
        m_diagram->setLedColor(led, inputsStatusKnown(s_leds[led].track) ? int(tr4cTypes::LedColor_Gray) : LedNotRead);

    m_diagram->setOutputsState(0);
    m_diagram->setOutputsOverlayState(OutputsOverlayNone);
    m_diagram->setGenlockEnabled(false);
}

QString tr4cPageConnection::backgroundPath(bool bDisplayPort)
{
    return s_connections + (bDisplayPort ? QStringLiteral("main.png") : QStringLiteral("main_nodp.png"));
}

QPoint tr4cPageConnection::ledPosition(int iLed)
{
    return iLed >= 0 && iLed < LedCount ? QPoint(s_leds[iLed].x, s_leds[iLed].y) : QPoint();
}

QRectF tr4cPageConnection::connectorRect(int iConnector, bool bDisplayPort)
{
    if (iConnector < 0 || iConnector >= ConnectorCount || (iConnector == 0 && !bDisplayPort))
        return QRectF(-1, -1, -1, -1);
    const int* c = s_connectors[iConnector];
    return QRectF(QPointF(c[0], c[1]), QPointF(c[2] + 1, c[3] + 1));
}

void tr4cPageConnection::retranslate()
{
    const bool displayPort = displayPortPresent();

    m_inputA->setTitle(tr("Signal Input A"));
    m_inputB->setTitle(tr("Signal Input B"));
    m_output->setTitle(tr("Output format"));
    m_multiviewer->setTitle(tr("Multiviewer"));
    m_genlock->setTitle(tr("Genlock"));

    m_inputA->retranslate();
    m_inputB->retranslate();
    m_output->retranslate();
    m_multiviewer->retranslate();
    m_genlock->retranslate();
    m_diagram->retranslate();
    m_legend->retranslate();
    // The panel picture keeps clear of the legend in the top right corner.
    constexpr int Gap = 6;
    m_diagram->setReservedRight(m_legend->sizeHint().expandedTo(m_legend->minimumSize()).width()
                                + m_legendLayout->contentsMargins().right() + Gap);

    m_inputA->setSelectionToolTip(tr("Select signal input type"));
    m_inputB->setSelectionToolTip(tr("Select signal input type"));
    m_output->setSelectionToolTip(tr("Select signal output type"));

    fillInputLists(displayPort);
    fillOutputList();

    slotUpdateInput();
    slotUpdateOutputs();
    // The readouts' words and numbers are formatted when set.
    if (m_inputsShown)
        slotUpdateBackendInput();
    if (m_outputShown)
        slotUpdateBackendOutput();
    if (m_genlockShown)
        slotUpdateBackendGenlock();
}

void tr4cPageConnection::fillInputLists(bool bDisplayPort)
{
    {
        const QSignalBlocker blocker(m_inputA);
        m_inputAList->clear();
        //: A connector type; it stays the same in every language.
        m_inputAList->appendRow({tr("4xSDI"), QVariant::fromValue(tr4cTypes::InputType_4xSDI)});
        //: A connector type; it stays the same in every language.
        m_inputAList->appendRow({tr("1xSDI"), QVariant::fromValue(tr4cTypes::InputType_1xSDI)});
        //: A connector type; it stays the same in every language.
        m_inputAList->appendRow({tr("HDMI"), QVariant::fromValue(tr4cTypes::InputType_HDMI)});
        if (bDisplayPort)
            m_inputAList->appendRow({tr("DP"), QVariant::fromValue(tr4cTypes::InputType_DP)});
        m_inputAList->appendRow({tr("Input signal B"), QVariant::fromValue(tr4cTypes::InputType_SecondInput)});
        m_inputA->setModel(m_inputAList);
    }
    {
        const QSignalBlocker blocker(m_inputB);
        m_inputBList->clear();
        //: A connector type; it stays the same in every language.
        m_inputBList->appendRow({tr("4xSDI"), QVariant::fromValue(tr4cTypes::InputType_4xSDI)});
        //: A connector type; it stays the same in every language.
        m_inputBList->appendRow({tr("1xSDI"), QVariant::fromValue(tr4cTypes::InputType_1xSDI)});
        //: A connector type; it stays the same in every language.
        m_inputBList->appendRow({tr("HDMI"), QVariant::fromValue(tr4cTypes::InputType_HDMI)});
        m_inputBList->appendRow({tr("Input signal A"), QVariant::fromValue(tr4cTypes::InputType_SecondInput)});
        m_inputB->setModel(m_inputBList);
    }
}

void tr4cPageConnection::fillOutputList()
{
    const QSignalBlocker blocker(m_output);
    m_outputList->clear();
    for (const OutputRow& row : s_outputs)
        m_outputList->appendRow({tr(row.text), QVariant::fromValue(row.format)});
    m_output->setModel(m_outputList);
}

void tr4cPageConnection::slotUpdateGenlock()
{
    bool mode = false;
    bool termination = false;
    {
        tr4cLockerRuntime locker;
        const tr4cModelRuntime* model = tr4cLockerRuntime::model();
        if (const tr4cDataRuntimeSignalGenlock* genlock = model ? model->signalGenlock() : nullptr) {
            mode = genlock->mode();
            termination = genlock->termination();
        }
    }
    const bool known = tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_GetGenlockConfiguration);
    m_diagram->setGenlockEnabled(mode);
    m_diagram->setGenlockShown(known);
    const QSignalBlocker blocker(m_genlock);
    m_genlock->setGenlock(known, mode, termination);
}

void tr4cPageConnection::slotUpdateInput()
{
    int t1 = 0;
    int t2 = 0;
    {
        tr4cLockerRuntime locker;
        const tr4cModelRuntime* model = tr4cLockerRuntime::model();
        if (const tr4cDataRuntimeSignalInput1* input = model ? model->signalInput1() : nullptr)
            t1 = input->type();
        if (const tr4cDataRuntimeSignalInput2* input = model ? model->signalInput2() : nullptr)
            t2 = input->type();
    }
    const bool known1 = inputKnown(tr40Telegram::InputIndex_1);
    const bool known2 = inputKnown(tr40Telegram::InputIndex_2);
    // A track taking the other input's signal shows one picture spanning
    // both inputs, drawn on the layer of the input that has the signal.
    // An input not read yet has no picture (state 0).
    if (known1 && t1 == tr4cTypes::InputType_SecondInput) {
        m_diagram->setInput1State(0);
        m_diagram->setInput2State(known2 ? t2 + 11 : 0);
    } else if (known2 && t2 == tr4cTypes::InputType_SecondInput) {
        m_diagram->setInput1State(known1 ? t1 + 11 : 0);
        m_diagram->setInput2State(0);
    } else {
        m_diagram->setInput1State(known1 ? t1 + 1 : 0);
        m_diagram->setInput2State(known2 ? t2 + 1 : 0);
    }
    {
        const QSignalBlocker blocker(m_inputA);
        if (known1)
            m_inputA->setValue(QVariant::fromValue(tr4cTypes::InputType(t1)));
        else
            m_inputA->setNoValue(s_none);
    }
    const QSignalBlocker blocker(m_inputB);
    if (known2)
        m_inputB->setValue(QVariant::fromValue(tr4cTypes::InputType(t2)));
    else
        m_inputB->setNoValue(s_none);
}

void tr4cPageConnection::slotUpdateMultiviewer()
{
    int assignment = 0;
    bool sdi0 = false;
    bool sdi1 = false;
    {
        tr4cLockerRuntime locker;
        const tr4cModelRuntime* model = tr4cLockerRuntime::model();
        if (const tr4cDataRuntimeMultiviewer* multiviewer = model ? model->multiviewer(0) : nullptr) {
            assignment = multiviewer->assignment();
            sdi0 = multiviewer->sdiOutput();
        }
        if (const tr4cDataRuntimeMultiviewer* multiviewer = model ? model->multiviewer(1) : nullptr)
            sdi1 = multiviewer->sdiOutput();
    }
    // The picture tells all three values: none until each is read.
    const auto known = [](int iTrack, tr40Telegram::MultiviewerCommand eCommand) {
        return tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_GetMultiviewerMode,
                                                     {Values::multiviewerIndexKey(iTrack), eCommand});
    };
    const bool shown = known(0, tr40Telegram::MultiviewerCommand_OutputAssignment)
                       && known(0, tr40Telegram::MultiviewerCommand_SdiOutputEnabled)
                       && known(1, tr40Telegram::MultiviewerCommand_SdiOutputEnabled);
    m_diagram->setOutputsState(shown ? (assignment != 0 ? 4 : 0) + (sdi0 ? 1 : 0) + (sdi1 ? 2 : 0)
                                     : OutputsOverlayNone);
}

void tr4cPageConnection::slotUpdateOutputs()
{
    int format = tr4cTypes::OutputFormat_1080p50;
    {
        tr4cLockerRuntime locker;
        const tr4cModelRuntime* model = tr4cLockerRuntime::model();
        if (const tr4cDataRuntimeSignalOutputs* outputs = model ? model->signalOutputs() : nullptr)
            format = outputs->format();
    }
    const bool known = outputKnown();
    const bool listed = std::any_of(std::begin(s_outputs), std::end(s_outputs),
                                    [format](const OutputRow& rRow) { return rRow.format == format; });
    const QSignalBlocker blocker(m_output);
    if (known && listed) {
        m_output->setValue(QVariant::fromValue(tr4cTypes::OutputFormat(format)));
        return;
    }
    // A format the list does not offer (a 2160p output): no entry may
    // pretend to be it. The box shows the device's format, as the readout
    // below does once it is read, until the user picks one of the list.
    const QString readout = m_output->readout().value(tr4cControlReadout::Format)->text();
    m_output->setNoValue(known && m_outputShown ? readout : s_none);
}

void tr4cPageConnection::slotUpdateBackendDeviceCapabilities()
{
    const bool displayPort = displayPortPresent();
    // Every read-back reports the panel again: only a change rebuilds it.
    if (m_displayPortShown == int(displayPort))
        return;
    m_displayPortShown = int(displayPort);
    m_diagram->setBackgroundPicture(backgroundPath(displayPort));
    for (int led = 0; led < LedCount; ++led) {
        if (led == 0 && !displayPort)
            m_diagram->removeLedPosition(led);
        else
            m_diagram->setLedPosition(led, ledPosition(led));
    }
    for (int connector = 0; connector < ConnectorCount; ++connector)
        m_diagram->setConnectorRect(connector, connectorRect(connector, displayPort));
    m_diagram->update();
    // The input A list gains or loses its "DP" row.
    retranslate();
}

void tr4cPageConnection::slotUpdateBackendHardwareInputs()
{
    int formats[LedCount];
    std::fill(std::begin(formats), std::end(formats), 255);
    {
        tr4cLockerBackend locker;
        if (const tr4cModelBackend* model = tr4cLockerBackend::model()) {
            for (int led = 0; led < LedCount; ++led) {
                if (const tr4cDataBackendHardwareInputs* inputs = model->hardwareInputs(s_leds[led].track))
                    formats[led] = hardwareFormat(*inputs, s_leds[led].input);
            }
        }
    }
    const bool known[] = {inputsStatusKnown(0), inputsStatusKnown(1)};
    for (int led = 0; led < LedCount; ++led)
        m_diagram->setLedColor(led, known[s_leds[led].track]
                                            ? int(Values::videoFormatLedColor(tr40Telegram::VideoFormat(formats[led])))
                                            : LedNotRead);
}

namespace {

// Input and output hold the same keys in two item classes.
template <class Item>
Readout signalReadout(const Item* pInput, bool bAlwaysFormatted)
{
    QSize resolution(-1, -1);
    int format = 0;
    int mode = 0;
    double refresh = 0.0;
    if (pInput) {
        resolution = pInput->resolution();
        format = pInput->format();
        mode = pInput->mode();
        refresh = pInput->refresh();
    }
    const bool sized = bAlwaysFormatted || (resolution.width() >= 1 && resolution.height() >= 1);
    Readout texts;
    texts.format = translatedValueText(videoFormatToString(tr40Telegram::VideoFormat(format)));
    texts.resolution = sized ? QStringLiteral("%1x%2").arg(resolution.width()).arg(resolution.height()) : s_none;
    texts.mode = sized ? translatedValueText(videoModeToString(tr40Telegram::VideoMode(mode))) : s_none;
    texts.fps = bAlwaysFormatted || refresh > 0.0 ? QLocale().toString(refresh, 'f', 2) : s_none;
    return texts;
}

} // namespace

void tr4cPageConnection::slotUpdateBackendInput()
{
    Readout texts[2];
    {
        tr4cLockerBackend locker;
        const tr4cModelBackend* model = tr4cLockerBackend::model();
        for (int index = 0; index < 2; ++index)
            texts[index] = signalReadout(model ? model->input(index) : nullptr, false);
    }
    m_inputA->setValues(texts[0].format, texts[0].resolution, texts[0].mode, texts[0].fps);
    m_inputB->setValues(texts[1].format, texts[1].resolution, texts[1].mode, texts[1].fps);
    m_inputsShown = true;
}

void tr4cPageConnection::slotUpdateBackendOutput()
{
    Readout texts;
    {
        tr4cLockerBackend locker;
        const tr4cModelBackend* model = tr4cLockerBackend::model();
        texts = signalReadout(model ? model->output() : nullptr, true);
    }
    m_output->setValues(texts.format, texts.resolution, texts.mode, texts.fps);
    m_outputShown = true;
    // The box names the format while the list has no entry for it.
    slotUpdateOutputs();
}

void tr4cPageConnection::slotUpdateBackendGenlock()
{
    int format = 0;
    bool locked = false;
    {
        tr4cLockerBackend locker;
        const tr4cModelBackend* model = tr4cLockerBackend::model();
        if (const tr4cDataBackendGenlock* genlock = model ? model->genlock() : nullptr) {
            format = genlock->format();
            locked = genlock->locked();
        }
    }
    const auto videoFormat = tr40Telegram::VideoFormat(format);
    const QSize size = Values::videoFormatSize(videoFormat);
    const double rate = Values::videoFormatFrameRate(videoFormat);
    const bool sized = size.width() >= 1 && size.height() >= 1;
    const QString resolution = sized ? QStringLiteral("%1x%2").arg(size.width()).arg(size.height()) : s_none;
    const QString mode =
            sized ? translatedValueText(videoModeToString(Values::videoFormatScanMode(videoFormat))) : s_none;
    QString fps = rate > 0.0 ? QLocale().toString(rate, 'f', 2) : s_none;
    fps += QStringLiteral(" / %1").arg(locked ? tr("Locked") : tr("Not Locked"));
    m_genlock->setValues(translatedValueText(videoFormatToString(videoFormat)), resolution, mode, fps);
    m_genlockShown = true;
}

void tr4cPageConnection::slotGenlockModeChanged(bool bEnabled)
{
    editRuntime([](tr4cModelRuntime& m) { return m.signalGenlock(); },
                [&](tr4cDataRuntimeSignalGenlock& item) { item.setMode(bEnabled); });
}

void tr4cPageConnection::slotGenlockTerminationChanged(bool bEnabled)
{
    editRuntime([](tr4cModelRuntime& m) { return m.signalGenlock(); },
                [&](tr4cDataRuntimeSignalGenlock& item) { item.setTermination(bEnabled); });
}

void tr4cPageConnection::slotInput1Changed(const QVariant& rValue)
{
    changeInput(1, rValue);
}

void tr4cPageConnection::slotInput2Changed(const QVariant& rValue)
{
    changeInput(2, rValue);
}

void tr4cPageConnection::changeInput(int iInput, const QVariant& rValue)
{
    const tr4cTypes::InputType type = tr4cTypes::fromVariant<tr4cTypes::InputType>(rValue);
    const auto setType = [type](auto& item) { item.setType(type); };
    if (iInput == 1)
        editRuntime([](tr4cModelRuntime& m) { return m.signalInput1(); }, setType);
    else
        editRuntime([](tr4cModelRuntime& m) { return m.signalInput2(); }, setType);
    if (type != tr4cTypes::InputType_SecondInput)
        return;

    // The two inputs never both take the other's signal.
    const auto resetOther = [](auto& item) {
        if (item.type() == tr4cTypes::InputType_SecondInput)
            item.setType(tr4cTypes::InputType_4xSDI);
    };
    int other = 0;
    {
        tr4cLockerRuntime locker;
        const tr4cModelRuntime* model = tr4cLockerRuntime::model();
        if (iInput == 1) {
            if (const tr4cDataRuntimeSignalInput2* item = model ? model->signalInput2() : nullptr)
                other = item->type();
        } else if (const tr4cDataRuntimeSignalInput1* item = model ? model->signalInput1() : nullptr) {
            other = item->type();
        }
    }
    if (other != tr4cTypes::InputType_SecondInput)
        return;
    if (iInput == 1)
        editRuntime([](tr4cModelRuntime& m) { return m.signalInput2(); }, resetOther);
    else
        editRuntime([](tr4cModelRuntime& m) { return m.signalInput1(); }, resetOther);
}

void tr4cPageConnection::slotOutputChanged(const QVariant& rValue)
{
    const tr4cTypes::OutputFormat format = tr4cTypes::fromVariant<tr4cTypes::OutputFormat>(rValue);
    editRuntime([](tr4cModelRuntime& m) { return m.signalOutputs(); },
                [format](tr4cDataRuntimeSignalOutputs& item) { item.setFormat(format); });
}

} // namespace Vek
