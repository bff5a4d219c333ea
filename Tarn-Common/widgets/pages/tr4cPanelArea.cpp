/*
 * Edits one area, frame m_frame of track m_track: its current rectangle, its destination
 * rectangle, and the mode, speed and status of the motion between them. Refresh slots copy the
 * runtime items into locals under the locker, release it, and then fill the controls with their
 * signals blocked, so that a refresh does not come back as an edit. Edit slots go the other way:
 * they convert editor units to model units, commit the item and, for a rectangle, end in
 * slotAnimationStop(). Mode and speed are also sent through the communicator, play and stop
 * through the TCP protocol manager. The slots all work on m_track and m_frame, so call setTrack()
 * before setFrame(), which does the refresh.
 */
#include "Tarn-Common/widgets/pages/tr4cPanelArea.h"

#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataConfigurationFrame.h"
#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/managers/tr4cLockerConfiguration.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxStandardItemModel.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxVariantList.h"
#include "Tarn-Common/widgets/controls/tr4cControlFrameFormat.h"
#include "Tarn-Common/widgets/controls/tr4cControlPositionSize.h"
#include "Tarn-Common/widgets/controls/tr4cSpeed3.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcButtonPixmap.h"
#include "common/widgets/controls/tcVSpacerItem.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QToolButton>

#include <algorithm>

namespace Vek {

namespace {

using Values = tr40UtilsTelegramValues;

// Kept as doubles because slotUpdateBackendInput() divides them by the int width and height of the
// input; an integer division would drop the fraction of the scale.
constexpr double CanvasWidth = tr4cTypes::CanvasWidth;
constexpr double CanvasHeight = tr4cTypes::CanvasHeight;
// The mode combo's value: the row's AnimationMode.
constexpr int ModeRole = Qt::UserRole + 2;

// The mode rows: text (translated in retranslate), picture, and whether a
// disabled combo shows the active picture (Trig. Loop, told apart from Loop).
const struct ModeRow
{
    // Stored as the row's data under ModeRole; slotAnimationChanged() turns the combo's value back
    // into this enum.
    tr4cTypes::AnimationMode mode;
    // QT_TRANSLATE_NOOP only marks the text for extraction. The lookup is the tr() in
    // retranslate(), so the context in the macro has to stay the name of this class.
    const char* text;
    // The variable part of the file name built by modePicture(). Several modes share a picture and
    // differ only in their text.
    const char* picture;
    bool disabledActive;
} s_modes[] = {
    {tr4cTypes::AnimationMode_Single, QT_TRANSLATE_NOOP("Vek::tr4cPanelArea", "Single"), "once", false},
    {tr4cTypes::AnimationMode_Repeat, QT_TRANSLATE_NOOP("Vek::tr4cPanelArea", "Loop"), "loop", false},
    {tr4cTypes::AnimationMode_PingPong, QT_TRANSLATE_NOOP("Vek::tr4cPanelArea", "Ping-Pong"), "pingpong", false},
    {tr4cTypes::AnimationMode_TriggeredRepeat, QT_TRANSLATE_NOOP("Vek::tr4cPanelArea", "Trig. Loop"), "loop", true},
    {tr4cTypes::AnimationMode_TriggeredPingPong, QT_TRANSLATE_NOOP("Vek::tr4cPanelArea", "Trig. Ping-Pong"),
     "pingpong", false},
    {tr4cTypes::AnimationMode_TriggeredDoublePingPong,
     QT_TRANSLATE_NOOP("Vek::tr4cPanelArea", "Trig. Double Ping-Pong"), "pingpong", false},
};

// Builds the resource path from the mode's picture name: "loop" with bActive gives
// icon_animation_mode_loop_active.png, without it icon_animation_mode_loop.png, as the second
// placeholder is then filled with nothing.
QPixmap modePicture(const char* name, bool bActive = false)
{
    return QPixmap(QStringLiteral(":/pixmaps/animations/icon_animation_mode_%1%2.png")
                           .arg(QLatin1String(name), bActive ? QStringLiteral("_active") : QString()));
}

tr4cManagerStyle_Tarn* managerStyle()
{
    return tr4cTrackerManagers::instance()->managerStyle();
}

// Sets and commits the item; nothing when the model or item is missing.
template <class Setter>
void editFrame(int iTrack, int iFrame, Setter setter)
{
    tr4cUtilsModel::edit<tr4cLockerRuntime>(
            [&](tr4cModelRuntime& m) { return m.frame(iTrack, iFrame); },
            [&](tr4cModelRuntime& m, tr4cDataRuntimeFrame& rItem) {
                // The setter has to run before the commit, which hands over the item as it stands
                // at that moment.
                setter(rItem);
                m.commitTrack(iTrack, iFrame, rItem);
            });
}

// The counterpart of editFrame() for the animation item, which holds the destination rectangle,
// mode, speed and status. The current rectangle and the format are in the frame item.
template <class Setter>
void editAnimation(int iTrack, int iFrame, Setter setter)
{
    tr4cUtilsModel::edit<tr4cLockerRuntime>(
            [&](tr4cModelRuntime& m) { return m.animation(iTrack, iFrame); },
            [&](tr4cModelRuntime& m, tr4cDataRuntimeAnimation& rItem) {
                setter(rItem);
                m.commitTrack(iTrack, iFrame, rItem);
            });
}

// Hands the item to the reader under the locker; nothing when there is none.
template <class Lookup, class Reader>
void readRuntime(Lookup lookup, Reader reader)
{
    // Held until the function returns, so the reader runs under it. Readers should copy the values
    // out and do no more: the item is not to be used once the locker is gone.
    tr4cLockerRuntime locker;
    tr4cModelRuntime* model = tr4cLockerRuntime::model();
    // Without a model the lookup is not called at all. In that case, or when the lookup finds
    // nothing, the reader does not run and the caller's locals keep their defaults.
    if (const auto* item = model ? lookup(model) : nullptr)
        reader(*item);
}

template <class Reader>
void readFrame(int iTrack, int iFrame, Reader reader)
{
    readRuntime([&](tr4cModelRuntime* m) { return m->frame(iTrack, iFrame); }, reader);
}

template <class Reader>
void readAnimation(int iTrack, int iFrame, Reader reader)
{
    readRuntime([&](tr4cModelRuntime* m) { return m->animation(iTrack, iFrame); }, reader);
}

// A missing model or item counts as Stop, which leaves the editors enabled and the Stop button
// disabled in updateWidgets().
tr4cTypes::AnimationStatus animationStatus(int iTrack, int iFrame)
{
    tr4cTypes::AnimationStatus status = tr4cTypes::AnimationStatus_Stop;
    readAnimation(iTrack, iFrame, [&](const tr4cDataRuntimeAnimation& rItem) { status = rItem.status(); });
    return status;
}

tr4cManagerProtocolTcp* protocolTcp()
{
    return tr4cTrackerManagers::instance()->managerProtocolTcpBase();
}

// Whether the device has reported what a read of the frame brings; until
// then the controls show it as not read.
bool frameValueKnown(tr40Telegram::Command eRead, int iTrack, int iFrame)
{
    // What is known is tracked per read command and per pair of track and frame, so one area can
    // show values while another still shows none, and the rectangle can be known before the speed.
    return tr4cManagerCommunicator::isValueKnown(
            eRead, {tr40UtilsTelegramValues::inputIndexKey(iTrack), tr40UtilsTelegramValues::frameIndexKey(iFrame)});
}

} // namespace

tr4cPanelArea::tr4cPanelArea(QWidget* parent, bool bOwnStyleSheet) : QFrame(parent)
{
    // Declared before the controls are built, which then take none of
    // their own: never parsed.
    if (bOwnStyleSheet)
        tcUtilsStyleSheetWidget::carry(this, carriedStyleSheets());
    // Every pointer is registered here before it is created, and all of them are tested together
    // by check() before the first one is used. A control added to the panel needs its own add()
    // line.
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_frameIcon);
    checker.add(m_format);
    checker.add(m_labelCurrent);
    checker.add(m_editorCurrent);
    checker.add(m_labelDestination);
    checker.add(m_editorDestination);
    checker.add(m_layoutFromCurrent);
    checker.add(m_buttonFromCurrent);
    checker.add(m_labelMode);
    checker.add(m_comboMode);
    checker.add(m_modelMode);
    checker.add(m_labelSpeed);
    checker.add(m_speed);
    checker.add(m_buttonPlay);
    checker.add(m_buttonStop);
    checker.add(m_layoutButtons);
    m_layout = new QGridLayout(this);
    m_frameIcon = new tcButtonPixmap(this);
    m_format = new tr4cControlFrameFormat(this);
    // Kept for the frame format of sessions; not offered to the user.
    m_format->hide();
    m_labelCurrent = new QLabel(this);
    m_editorCurrent = new tr4cControlPositionSize(this);
    m_labelDestination = new QLabel(this);
    m_editorDestination = new tr4cControlPositionSize(this);
    // Created without a parent, like m_layoutButtons below: addLayout() further down gives both to
    // m_layout, which then owns them.
    m_layoutFromCurrent = new QGridLayout();
    m_buttonFromCurrent = new QToolButton(this);
    m_labelMode = new QLabel(this);
    m_comboMode = new tr4cComboBoxStandardItemModel(this);
    m_modelMode = new QStandardItemModel(this);
    m_labelSpeed = new QLabel(this);
    m_speed = new tr4cSpeed3(this);
    m_buttonPlay = new QToolButton(this);
    m_buttonStop = new QToolButton(this);
    m_layoutButtons = new QHBoxLayout();
    checker.check();

    m_frameIcon->setFixedSize(106, 60);
    m_editorCurrent->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_buttonFromCurrent->setMinimumWidth(120);
    m_labelMode->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The rows have to exist before the combo gets the model. They have only icons at this point;
    // their texts come with retranslate() at the end of the constructor.
    buildModeModel();
    m_comboMode->setColumn(0);
    m_comboMode->setRole(ModeRole);
    m_comboMode->setMinimumWidth(140);
    m_comboMode->setSourceModel(m_modelMode);

    // The lower bound matches the speed slotUpdateAnimation() falls back to when there is no
    // animation item.
    m_speed->setRange(1, 15);

    QIcon iconPlay;
    const QPixmap play(QStringLiteral(":/pixmaps/buttons/icon_play.png"));
    const QPixmap pause(QStringLiteral(":/pixmaps/buttons/icon_pause.png"));
    // The On state belongs to the checked button, so a running animation shows the pause picture,
    // which is what the next click does. The Disabled entries repeat the pictures to keep Qt from
    // deriving grayed ones.
    iconPlay.addPixmap(play, QIcon::Normal, QIcon::Off);
    iconPlay.addPixmap(pause, QIcon::Normal, QIcon::On);
    iconPlay.addPixmap(play, QIcon::Disabled, QIcon::Off);
    iconPlay.addPixmap(pause, QIcon::Disabled, QIcon::On);
    m_buttonPlay->setIcon(iconPlay);
    m_buttonPlay->setCheckable(true);
    m_buttonPlay->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_buttonPlay->setIconSize(QSize(24, 24));
    m_buttonPlay->setFixedWidth(150);
    m_buttonPlay->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    QIcon iconStop;
    const QPixmap stop(QStringLiteral(":/pixmaps/buttons/icon_stop.png"));
    iconStop.addPixmap(stop, QIcon::Normal, QIcon::Off);
    // Stop is disabled whenever the animation is stopped, so this state is often on view. With a
    // pixmap of its own it looks the same as the enabled one.
    iconStop.addPixmap(stop, QIcon::Disabled, QIcon::Off);
    m_buttonStop->setIcon(iconStop);
    m_buttonStop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_buttonStop->setIconSize(QSize(24, 24));
    m_buttonStop->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_layout->setContentsMargins(2, 2, 2, 2);
    // Close rows: the frame's controls, down to Play and Stop, stay above
    // the fold of a laptop's screen.
    m_layout->setVerticalSpacing(2);
    m_layout->addWidget(m_frameIcon, 0, 0, 1, 2, Qt::AlignHCenter | Qt::AlignVCenter);
    // Hidden, so it takes no room in the grid; rows 4 and 8 are left without any item.
    m_layout->addWidget(m_format, 1, 0, 1, 2);
    m_layout->addWidget(m_labelCurrent, 2, 0, 1, 2);
    m_layout->addWidget(m_editorCurrent, 3, 0, 1, 2);
    // No gaps between the groups: their title strips part them, and the
    // controls below stay on a laptop's screen.
    m_layout->addWidget(m_labelDestination, 5, 0, 1, 2);
    m_layout->addWidget(m_editorDestination, 6, 0, 1, 2);
    m_layoutFromCurrent->setContentsMargins(0, 0, 9, 0);
    m_layoutFromCurrent->addWidget(m_buttonFromCurrent, 0, 0, Qt::AlignRight);
    m_layout->addLayout(m_layoutFromCurrent, 7, 0, 1, 2);
    m_layout->addWidget(m_labelMode, 9, 0, 1, 2);
    m_layout->addWidget(m_comboMode, 10, 0, 1, 2);
    m_layout->addWidget(m_labelSpeed, 11, 0, 1, 2);
    m_layout->addWidget(m_speed, 12, 0, 1, 2);
    // addItem() passes ownership of the spacer to the layout.
    m_layout->addItem(new tcVSpacerItem(), 13, 0, 1, 2);
    m_layoutButtons->addWidget(m_buttonPlay);
    m_layoutButtons->addWidget(m_buttonStop);
    m_layout->addLayout(m_layoutButtons, 14, 0, 1, 2);

    tr4cManagerStyle_Tarn* look = managerStyle();
    // One sheet for the panel and its buttons and boxes: Qt parses and caches
    // a sheet per widget that holds one.
    if (bOwnStyleSheet)
        tcUtilsStyleSheetWidget::set(this, styleSheetText());
    // The titles' rules come with the panel's sheet.
    for (QLabel* label : {m_labelCurrent, m_labelDestination, m_labelSpeed, m_labelMode})
        tcUtilsApplication::applyWidgetPalette(label, look->paletteLabel());
    // The editors' own captions in the same colours, legible on the dark
    // panel and dimmed with the editors while the animation runs. Set on
    // each caption: the panel's style sheet drops what a parent passes on.
    for (QWidget* editor : std::initializer_list<QWidget*>{m_editorCurrent, m_editorDestination, m_speed}) {
        // The search goes through all levels below the editor but finds only labels that exist
        // now. A caption an editor created later would miss this palette.
        for (QLabel* caption : editor->findChildren<QLabel*>())
            tcUtilsApplication::applyWidgetPalette(caption, look->paletteLabel());
    }

    // Connected only after the controls are set up, so that nothing they emit while getting their
    // model and range reaches an edit slot.
    connect(m_editorCurrent, &tr4cControlPositionSize::signalPositionChanged, this,
            &tr4cPanelArea::slotPositionCurrentChanged);
    connect(m_editorCurrent, &tr4cControlPositionSize::signalSizeChanged, this, &tr4cPanelArea::slotSizeCurrentChanged);
    connect(m_comboMode, &tcComboBoxStandardItemModel::signalValueChanged, this, &tr4cPanelArea::slotAnimationChanged);
    connect(m_buttonFromCurrent, &QToolButton::clicked, this, &tr4cPanelArea::slotDestinationFromCurrent);
    connect(m_editorDestination, &tr4cControlPositionSize::signalPositionChanged, this,
            &tr4cPanelArea::slotPositionDestinationChanged);
    connect(m_editorDestination, &tr4cControlPositionSize::signalSizeChanged, this,
            &tr4cPanelArea::slotSizeDestinationChanged);
    // toggled() also fires when code calls setChecked(), not just on a click. That is why
    // slotUpdateAnimation() and slotAnimationStop() block the button's signals while they change
    // its state.
    connect(m_buttonPlay, &QToolButton::toggled, this, &tr4cPanelArea::slotAnimationPlay);
    connect(m_buttonStop, &QToolButton::clicked, this, &tr4cPanelArea::slotAnimationStop);
    connect(m_speed, &tr4cSpeed3::signalSpeedChanged, this, &tr4cPanelArea::slotSpeedChanged);

    // Has to come before the first refresh: it fills m_textPlay and m_textPause, from which
    // updateWidgets() picks the button's text, and gives the mode rows their texts.
    retranslate();
}

// The constructor declares these only with bOwnStyleSheet, together with setting styleSheetText().
// Without it the panel sets no sheet, and the rules have to reach it from the sheet of an ancestor
// widget.
QStringList tr4cPanelArea::carriedStyleSheets()
{
    tr4cManagerStyle_Tarn* look = managerStyle();
    return {look->styleSheetQDoubleSpinBox(), tr4cSpeed3::styleSheetText(), look->styleSheetQComboBox(),
            look->styleSheetComboList()};
}

// In Qt style sheets "--" stands for "::" and the leading dot matches exactly this class, not a
// subclass; ">" limits a rule to direct children. Renaming the class or its namespace makes these
// selectors match nothing. The padding rule is placed after the title rules because, at equal
// specificity, the later rule wins.
QString tr4cPanelArea::styleSheetText()
{
    tr4cManagerStyle_Tarn* look = managerStyle();
    // The title labels' rules for the panel's own labels only: the editors'
    // captions inside are labels too.
    QString titles =
            tcUtilsStyleSheetWidget::scoped(look->styleSheetLabelTitle(), QStringLiteral(".Vek--tr4cPanelArea > "));
    // Thinner strips than elsewhere: the panel's controls share a laptop
    // screen's height.
    titles += QStringLiteral("\n.Vek--tr4cPanelArea > QLabel { padding-top: 2px; padding-bottom: 2px; }");
    // The combo boxes' pop-up lists' rules, after the combo boxes' own.
    return look->styleSheetFramePanelComplex() + QLatin1Char('\n') + look->styleSheetQToolButton() + QLatin1Char('\n')
           + look->styleSheetQComboBox() + QLatin1Char('\n') + look->styleSheetQDoubleSpinBox() + QLatin1Char('\n')
           + look->styleSheetQSpinBox() + QLatin1Char('\n') + titles + QLatin1Char('\n')
           + tcUtilsStyleSheetWidget::scoped(look->styleSheetComboList(), QStringLiteral("QComboBox "));
}

// Adds one row per entry of s_modes, in table order. retranslate() relies on that order, as it
// finds a row's text by its row number.
void tr4cPanelArea::buildModeModel()
{
    int row = 0;
    for (const ModeRow& mode : s_modes) {
        const QPixmap plain = modePicture(mode.picture);
        const QPixmap active = modePicture(mode.picture, true);
        QIcon icon;
        icon.addPixmap(plain, QIcon::Normal, QIcon::Off);
        icon.addPixmap(active, QIcon::Active, QIcon::On);
        icon.addPixmap(active, QIcon::Selected, QIcon::Off);
        // Set explicitly because the combo is disabled while an animation runs. A Trig. Loop then
        // still shows its active picture, where Loop shows the plain one, although both use the
        // same picture name.
        icon.addPixmap(mode.disabledActive ? active : plain, QIcon::Disabled, QIcon::Off);
        auto* item = new QStandardItem(icon, QString());
        // Stored as the enum type itself, the same type slotUpdateAnimation() wraps when it asks
        // the combo to show a mode.
        item->setData(QVariant::fromValue(mode.mode), ModeRole);
        m_modelMode->setItem(row++, 0, item);
    }
}

// Stores the number and refreshes nothing. Until setFrame() or a refresh slot runs, the controls
// still show the previous track while edits already go to the new one.
void tr4cPanelArea::setTrack(int iTrack)
{
    m_track = iTrack;
}

// Switches the panel to another area of the track. The limits are taken first, since they differ
// per frame, and then the values are filled in.
void tr4cPanelArea::setFrame(int iFrame)
{
    m_frame = iFrame;
    slotUpdateBackendInput();
    slotUpdateFrame();
    slotUpdateAnimation();
}

void tr4cPanelArea::setPicture(const QString& rPath)
{
    m_frameIcon->setPicture(rPath);
}

void tr4cPanelArea::setPictureActive(const QString& rPath)
{
    m_frameIcon->setPictureActive(rPath);
}

void tr4cPanelArea::retranslate()
{
    m_labelMode->setText(tr("Motion mode:"));
    // The model's row number is also the index into s_modes, so the rows must not be sorted,
    // inserted or removed apart from the table.
    for (int row = 0; row < m_modelMode->rowCount(); ++row)
        m_modelMode->item(row, 0)->setText(tr(s_modes[row].text));
    m_labelCurrent->setText(tr("Current position and size"));
    m_editorCurrent->retranslate();
    m_labelDestination->setText(tr("Destination position and size"));
    m_editorDestination->retranslate();
    m_buttonFromCurrent->setText(tr("From Current"));
    m_labelSpeed->setText(tr("Motion speed"));
    m_speed->retranslate();
    // Both texts are kept as members because updateWidgets() switches between them each time the
    // status changes, without a new translation lookup.
    m_textPlay = tr("Play");
    m_textPause = tr("Pause");
    m_buttonStop->setText(tr("Stop"));
    // The same choice as in updateWidgets(), repeated here so that a language change renews the
    // text without reading the status again.
    m_buttonPlay->setText(!m_statusKnown ? tr4cUtilsNotRead::text()
                                         : m_buttonPlay->isChecked() ? m_textPause : m_textPlay);
    m_comboMode->setToolTip(tr("Select motion type"));
    m_editorCurrent->setToolTip(tr("Edit size and position of current area frame"));
    m_editorDestination->setToolTip(tr("Edit size and position of destination area frame"));
    m_speed->setToolTip(tr("Set motion speed"));
    m_buttonPlay->setToolTip(tr("Activate motion"));
    m_buttonStop->setToolTip(tr("Stop motion"));
}

// ---------------------------------------------------------------------------
// Units

bool tr4cPanelArea::isKnownResolution(const QSize& rInput)
{
    // Both sides have to be at least 1. This rejects a default QSize, which is -1 by -1, as well
    // as a zero side, which would make sizeFromEditor() divide by zero.
    return rInput.width() >= 1 && rInput.height() >= 1;
}

// Scales from canvas units to pixels of the input, each axis on its own. A width of half the
// canvas on an input 1280 wide gives 0.5 * 1280 = 640.
QSizeF tr4cPanelArea::sizeToEditor(const QSizeF& rDevice, const QSize& rInput)
{
    return QSizeF(rDevice.width() / CanvasWidth * rInput.width(), rDevice.height() / CanvasHeight * rInput.height());
}

// The inverse of sizeToEditor(): 640 on an input 1280 wide gives half the canvas width. It divides
// by the input's sides, so callers have to check isKnownResolution() first.
QSizeF tr4cPanelArea::sizeFromEditor(const QSizeF& rEditor, const QSize& rInput)
{
    return QSizeF(rEditor.width() / rInput.width() * CanvasWidth, rEditor.height() / rInput.height() * CanvasHeight);
}

// The model holds fractions, the editor percent with the vertical axis reversed: (-0.25, 0.15)
// becomes (-25, -15). No input resolution is involved, so positions can be converted even while
// the input is unknown.
QPointF tr4cPanelArea::positionToEditor(const QPointF& rModel)
{
    return QPointF(rModel.x() * 100.0, rModel.y() * -100.0);
}

// The inverse of positionToEditor(): (-25, -15) becomes (-0.25, 0.15). The sign of y has to be
// turned in both functions, or each edit would mirror the area vertically.
QPointF tr4cPanelArea::positionFromEditor(const QPointF& rEditor)
{
    return QPointF(rEditor.x() / 100.0, rEditor.y() / -100.0);
}

// ---------------------------------------------------------------------------
// Refresh

void tr4cPanelArea::slotUpdateBackendInput()
{
    const QSize input = tr4cUtilsApplication::inputResolution(m_track);
    QSize minimum(-1, -1);
    QSize maximum(-1, -1);
    {
        tr4cLockerConfiguration locker;
        const tr4cModelConfiguration* model = tr4cLockerConfiguration::model();
        if (const tr4cDataConfigurationFrame* frame = model ? model->frame(m_track, m_frame) : nullptr) {
            minimum = frame->minResolution();
            maximum = frame->maxResolution();
        }
    }
    TC_DEBUG("area") << QStringLiteral("[%1,%2]:").arg(m_track).arg(m_frame) << "resinput:" << input
                     << "resmin:" << minimum << "resmax:" << maximum;

    // Without a known input there is nothing to scale the limits by: the
    // editors keep the ranges they have.
    if (isKnownResolution(input)) {
        // The same scaling as sizeToEditor(), written as a division by canvas units per input
        // pixel. With an input half as wide as the canvas, a minimum of 200 becomes 200 / 2 = 100.
        const double minimumWidth = minimum.width() / (CanvasWidth / input.width());
        const double minimumHeight = minimum.height() / (CanvasHeight / input.height());
        // The upper limit is half the configured maximum, but no more than the input itself. A
        // maximum of 3840 on an input 1280 wide gives min(1920, 1280) = 1280.
        const double maximumWidth = std::min(maximum.width() * 0.5, double(input.width()));
        const double maximumHeight = std::min(maximum.height() * 0.5, double(input.height()));
        for (tr4cControlPositionSize* editor : {m_editorCurrent, m_editorDestination}) {
            // A narrower range can force the shown value to change. A signal from that would run
            // the size slots, which write the model and stop the animation without any action of
            // the user.
            const QSignalBlocker block(editor);
            editor->setWidthRange(minimumWidth, maximumWidth);
            editor->setHeightRange(minimumHeight, maximumHeight);
        }
    }
    // Needed after a change of input because the same device size converts to other editor values.
    // It also runs for an unknown input, where the sizes switch to device units.
    slotUpdateFrame();
    slotUpdateAnimation();
}

void tr4cPanelArea::slotUpdateFrame()
{
    tr4cTypes::FrameFormat format = tr4cTypes::FrameFormat_169_Zoom;
    QPointF position(0.0, 0.0);
    QSizeF size(0.0, 0.0);
    // The values are copied out and the locker is released before any control is touched. If there
    // is no frame item, the defaults above remain.
    readFrame(m_track, m_frame, [&](const tr4cDataRuntimeFrame& rItem) {
        format = rItem.format();
        position = QPointF(rItem.x(), rItem.y());
        size = QSizeF(rItem.width(), rItem.height());
    });
    const QSize input = tr4cUtilsApplication::inputResolution(m_track);

    m_frameIcon->setActive(true);
    {
        const QSignalBlocker block(m_format);
        m_format->setFrameFormat(format);
    }
    // Lives to the end of the function and so covers both the not-read case and the two setters.
    // Otherwise a change signal would be taken for an edit, which commits the rectangle and stops
    // the animation.
    const QSignalBlocker block(m_editorCurrent);
    // Checked apart from the item's existence: an item can be there with values the device has not
    // reported, and those must not look like real ones.
    if (!frameValueKnown(tr40Telegram::Command_GetTrackRectangle, m_track, m_frame)) {
        m_editorCurrent->setNotRead();
        return;
    }
    m_editorCurrent->setPosition(positionToEditor(position));
    // An unknown input shows the device units as they are.
    m_editorCurrent->setSize(isKnownResolution(input) ? sizeToEditor(size, input) : size);
}

void tr4cPanelArea::slotUpdateAnimation()
{
    tr4cTypes::AnimationMode mode = tr4cTypes::AnimationMode_Single;
    tr4cTypes::AnimationStatus status = tr4cTypes::AnimationStatus_Stop;
    int speed = 1;
    QPointF position(0.0, 0.0);
    QSizeF size(0.0, 0.0);
    readAnimation(m_track, m_frame, [&](const tr4cDataRuntimeAnimation& rItem) {
        mode = rItem.mode();
        status = rItem.status();
        speed = rItem.speed();
        position = QPointF(rItem.x(), rItem.y());
        size = QSizeF(rItem.width(), rItem.height());
    });
    const QSize input = tr4cUtilsApplication::inputResolution(m_track);

    // The destination comes with the rectangle's read, mode and speed with
    // the speed's, the status with its own.
    const bool rectangleKnown = frameValueKnown(tr40Telegram::Command_GetTrackRectangle, m_track, m_frame);
    const bool speedKnown = frameValueKnown(tr40Telegram::Command_GetTrackSpeed, m_track, m_frame);
    // Kept in a member because updateWidgets() and retranslate() need it later to choose the
    // button's text. It has to be set before updateWidgets() is called below.
    m_statusKnown = frameValueKnown(tr40Telegram::Command_GetAnimationStatus, m_track, m_frame);
    {
        const QSignalBlocker block(m_editorDestination);
        if (rectangleKnown) {
            m_editorDestination->setPosition(positionToEditor(position));
            m_editorDestination->setSize(isKnownResolution(input) ? sizeToEditor(size, input) : size);
        } else {
            m_editorDestination->setNotRead();
        }
    }
    {
        const QSignalBlocker block(m_comboMode);
        if (speedKnown)
            m_comboMode->setValue(QVariant::fromValue(mode));
        else
            tr4cUtilsNotRead::setNoEntry(m_comboMode);
    }
    {
        const QSignalBlocker block(m_speed);
        if (speedKnown)
            m_speed->setSpeed(speed);
        else
            m_speed->setNotRead();
    }
    {
        const QSignalBlocker block(m_buttonPlay);
        // Checked only for a status that is both known and Play; Pause, Stop and an unread status
        // leave it unchecked. With signals on, the change would run slotAnimationPlay() and send a
        // command to the device.
        m_buttonPlay->setChecked(m_statusKnown && status == tr4cTypes::AnimationStatus_Play);
    }
    updateWidgets();
}

void tr4cPanelArea::updateWidgets()
{
    // Read from the model and not from the Play button, whose unchecked state can mean either
    // Pause or Stop. A paused animation therefore keeps the editors disabled and the Stop button
    // enabled.
    const bool stopped = animationStatus(m_track, m_frame) == tr4cTypes::AnimationStatus_Stop;
    for (QWidget* widget : std::initializer_list<QWidget*>{
                 m_labelCurrent, m_editorCurrent, m_labelMode, m_comboMode, m_labelDestination, m_editorDestination,
                 m_buttonFromCurrent, m_labelSpeed, m_speed})
        widget->setEnabled(stopped);
    // Enabled in every state, as the same button starts, pauses and resumes.
    m_buttonPlay->setEnabled(true);
    m_buttonStop->setEnabled(!stopped);
    // A status not read names neither Play nor Pause.
    if (!m_statusKnown)
        m_buttonPlay->setText(tr4cUtilsNotRead::text());
    else
        m_buttonPlay->setText(m_buttonPlay->isChecked() ? m_textPause : m_textPlay);
}

// ---------------------------------------------------------------------------
// Edits

void tr4cPanelArea::slotFormatChanged(const QVariant& rValue)
{
    const tr4cTypes::FrameFormat format = tr4cTypes::fromVariant<tr4cTypes::FrameFormat>(rValue);
    editFrame(m_track, m_frame, [&](tr4cDataRuntimeFrame& rItem) { rItem.setFormat(format); });
}

void tr4cPanelArea::slotPositionCurrentChanged(const QPointF& rPosition)
{
    TC_DEBUG("area") << "position:" << rPosition;
    const QPointF position = positionFromEditor(rPosition);
    // Both coordinates are set in one edit, so there is a single commit and no state with the new
    // x beside the old y.
    editFrame(m_track, m_frame, [&](tr4cDataRuntimeFrame& rItem) {
        rItem.setX(position.x());
        rItem.setY(position.y());
    });
    // Moving the area ends its animation. The rectangle is committed first; the stop then unchecks
    // Play and sends the device a track reset and the Stop status.
    slotAnimationStop();
}

void tr4cPanelArea::slotSizeCurrentChanged(const QSizeF& rSize)
{
    TC_DEBUG("area") << "size:" << rSize;
    const QSize input = tr4cUtilsApplication::inputResolution(m_track);
    TC_DEBUG("area") << "res:" << input;
    // Dividing by an unknown input would send a negative or endless size.
    if (!isKnownResolution(input)) {
        // Nothing is written in this case. The refresh replaces what the user typed with the
        // model's size, so the editor does not show a value that was not taken over, and the
        // animation is left alone.
        slotUpdateFrame();
        return;
    }
    const QSizeF size = sizeFromEditor(rSize, input);
    TC_DEBUG("area") << "correct:" << size;
    editFrame(m_track, m_frame, [&](tr4cDataRuntimeFrame& rItem) {
        rItem.setWidth(size.width());
        rItem.setHeight(size.height());
    });
    slotAnimationStop();
}

void tr4cPanelArea::slotPositionDestinationChanged(const QPointF& rPosition)
{
    const QPointF position = positionFromEditor(rPosition);
    editAnimation(m_track, m_frame, [&](tr4cDataRuntimeAnimation& rItem) {
        rItem.setX(position.x());
        rItem.setY(position.y());
    });
    slotAnimationStop();
}

void tr4cPanelArea::slotSizeDestinationChanged(const QSizeF& rSize)
{
    TC_DEBUG("area") << "size:" << rSize;
    const QSize input = tr4cUtilsApplication::inputResolution(m_track);
    TC_DEBUG("area") << "res:" << input;
    if (!isKnownResolution(input)) {
        // As for the current size, but the destination belongs to the animation item, so the
        // refresh of that item restores the editor.
        slotUpdateAnimation();
        return;
    }
    const QSizeF size = sizeFromEditor(rSize, input);
    TC_DEBUG("area") << "correct:" << size;
    editAnimation(m_track, m_frame, [&](tr4cDataRuntimeAnimation& rItem) {
        rItem.setWidth(size.width());
        rItem.setHeight(size.height());
    });
    slotAnimationStop();
}

void tr4cPanelArea::slotDestinationFromCurrent()
{
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    // Both items use the same model units, so the values are copied without conversion and no
    // input resolution is needed. They pass through locals, so the read locker is released before
    // the edit begins.
    readFrame(m_track, m_frame, [&](const tr4cDataRuntimeFrame& rItem) {
        x = rItem.x();
        y = rItem.y();
        width = rItem.width();
        height = rItem.height();
    });
    editAnimation(m_track, m_frame, [&](tr4cDataRuntimeAnimation& rItem) {
        rItem.setX(x);
        rItem.setY(y);
        rItem.setWidth(width);
        rItem.setHeight(height);
    });
    slotAnimationStop();
}

void tr4cPanelArea::slotAnimationChanged(const QVariant& rAnimation)
{
    const tr4cTypes::AnimationMode mode = tr4cTypes::fromVariant<tr4cTypes::AnimationMode>(rAnimation);
    editAnimation(m_track, m_frame, [&](tr4cDataRuntimeAnimation& rItem) { rItem.setMode(mode); });
    // The call is given only the two indexes and not the mode, so the edit has to come before it.
    // Mode and speed share this one message, which is why slotSpeedChanged() ends with the same
    // call.
    tr4cManagerCommunicator::sendTrackSpeed(m_track, m_frame);
}

void tr4cPanelArea::slotSpeedChanged(int iSpeed)
{
    editAnimation(m_track, m_frame, [&](tr4cDataRuntimeAnimation& rItem) { rItem.setSpeed(iSpeed); });
    tr4cManagerCommunicator::sendTrackSpeed(m_track, m_frame);
}

// ---------------------------------------------------------------------------
// Play, Pause and Stop go to the device directly.

void tr4cPanelArea::slotAnimationPlay(bool bChecked)
{
    // The button has two states for three statuses: checked means Play, unchecked means Pause.
    // Stop is set only by slotAnimationStop().
    const tr4cTypes::AnimationStatus status =
            bChecked ? tr4cTypes::AnimationStatus_Play : tr4cTypes::AnimationStatus_Pause;
    editAnimation(m_track, m_frame, [&](tr4cDataRuntimeAnimation& rItem) { rItem.setStatus(status); });
    protocolTcp()->requestSetAnimationStatus(Values::inputIndexKey(m_track), Values::frameIndexKey(m_frame),
                                             Values::animationStatusKey(status));
    // Comes after the edit because it reads the status back from the model: after Play the editors
    // are disabled and Stop is enabled.
    updateWidgets();
}

void tr4cPanelArea::slotAnimationStop()
{
    {
        // Without the blocker, unchecking a running animation's button would emit toggled(false),
        // and slotAnimationPlay() would commit Pause and send it to the device ahead of the Stop.
        const QSignalBlocker block(m_buttonPlay);
        m_buttonPlay->setChecked(false);
    }
    // Commits the Stop status before the requests go out. The function is also the last step of
    // each rectangle edit, so it has to work when the animation is already stopped.
    editAnimation(m_track, m_frame,
                  [](tr4cDataRuntimeAnimation& rItem) { rItem.setStatus(tr4cTypes::AnimationStatus_Stop); });
    tr4cManagerProtocolTcp* engine = protocolTcp();
    engine->requestSetTrackReset(Values::inputIndexKey(m_track), Values::frameIndexKey(m_frame), 1);
    engine->requestSetAnimationStatus(Values::inputIndexKey(m_track), Values::frameIndexKey(m_frame),
                                      Values::animationStatusKey(tr4cTypes::AnimationStatus_Stop));
    // Enables the editors again and puts the Play text back, which the blocked setChecked() above
    // did not do.
    updateWidgets();
}

} // namespace Vek
