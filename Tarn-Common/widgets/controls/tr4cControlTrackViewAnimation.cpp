/*
 * Ties two rectangles of the view to the model records of one track and frame. Runtime records are
 * divided by the canvas size on the way in, and slotFrameGeometryChanged multiplies by it on the
 * way out. Choosing a track or frame runs the update slots, which read the current track and
 * m_frame, so both must be set before a slot runs. Clicks move the active rectangle and publish
 * the selection to the backend, while double-clicks swap geometry with the stored maximize record.
 * The geometry slots do nothing during a drag, which keeps the mouse in charge of the rectangles.
 */
#include "Tarn-Common/widgets/controls/tr4cControlTrackViewAnimation.h"

#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-Common/data/tr4cDataBackendFrameMaximize.h"
#include "Tarn-Common/data/tr4cDataBackendInput.h"
#include "Tarn-Common/data/tr4cDataBackendTrackSelect.h"
#include "Tarn-Common/data/tr4cDataConfigurationFrame.h"
#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"
#include "Tarn-Common/data/tr4cDataRuntimeColor.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerConfiguration.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "common/utils/tcLog.h"

#include <QMouseEvent>

#include <cmath>

namespace Vek {

namespace {

// Start-rectangle labels by track and frame: letters a..d, e..h.
const char* const s_letters[2][4] = {{"a", "b", "c", "d"}, {"e", "f", "g", "h"}};

bool fuzzyEqual(double dP, double dQ)
{
    return std::abs(dP - dQ) * 1000000000000.0 <= std::min(std::abs(dP), std::abs(dQ));
}

// Pen colour of the inactive rectangle: three quarters opaque and, as darker(200) halves the
// brightness, about 127 where the full colour has 255.
QColor dimmed(QColor color)
{
    color.setAlphaF(0.75);
    return color.darker(200);
}

// A node of the models, read under the locker.
template <class Find>
auto readRuntime(Find find)
{
    return tr4cUtilsModel::lookup<tr4cLockerRuntime>(find).second;
}

template <class Find>
auto readBackend(Find find)
{
    return tr4cUtilsModel::lookup<tr4cLockerBackend>(find).second;
}

// Sets the frame's stored maximize geometry and commits it.
template <class Set>
void editFrameMaximize(int iTrack, int iFrame, Set set)
{
    tr4cUtilsModel::edit<tr4cLockerBackend>([&](tr4cModelBackend& m) { return m.frameMaximize(iTrack, iFrame); },
                                            [&](tr4cModelBackend& m, tr4cDataBackendFrameMaximize& rItem) {
                                                set(rItem);
                                                m.commitTrack(iTrack, iFrame, rItem);
                                            });
}

// Whether the device has reported the frame's rectangles: until then the
// view draws neither.
bool rectanglesKnown(int iTrack, int iFrame)
{
    // Start and end rectangle are covered by the same command and key, so both become visible on
    // the same condition, separately for each track and frame.
    return tr4cManagerCommunicator::isValueKnown(
            tr40Telegram::Command_GetTrackRectangle,
            {tr40UtilsTelegramValues::inputIndexKey(iTrack), tr40UtilsTelegramValues::frameIndexKey(iFrame)});
}

} // namespace

tr4cControlTrackViewAnimation::tr4cControlTrackViewAnimation(QWidget* parent) : tr4cControlTrackView(parent)
{
    // Only a starting state for 0 and 1: the update slots set their visibility again from
    // rectanglesKnown.
    setFrameVisible(0, true);
    setFrameVisible(1, true);
    setFrameVisible(2, false);
    setFrameVisible(3, false);
    // The end rectangle's label is the same for every frame and is set once here. The start
    // rectangle's label depends on track and frame, so setFrame chooses it.
    setLabelPixmap(1, QPixmap(QStringLiteral(":/pixmaps/rects/icon_to.png")));
    setLabelPixmapActive(1, QPixmap(QStringLiteral(":/pixmaps/rects/icon_to_active.png")));
    connect(this, &tr4cControlTrackView::signalFrameClicked, this, &tr4cControlTrackViewAnimation::slotFrameClicked);
}

QSizeF tr4cControlTrackViewAnimation::storedSize(int iRect) const
{
    const auto* found = readBackend([&](tr4cModelBackend& m) { return m.frameMaximize(track(), m_frame); });
    // The negative size means that there is nothing to restore: mouseDoubleClickEvent requires
    // both sides to be above zero before it restores.
    if (!found)
        return QSizeF(-1.0, -1.0);
    return iRect == 0 ? found->sourceSize() : found->destinationSize();
}

void tr4cControlTrackViewAnimation::setStoredSize(int iRect, const QSizeF& rSize)
{
    editFrameMaximize(track(), m_frame, [&](tr4cDataBackendFrameMaximize& rItem) {
        if (iRect == 0)
            rItem.setSourceSize(rSize);
        else
            rItem.setDestinationSize(rSize);
    });
}

QPointF tr4cControlTrackViewAnimation::storedPosition(int iRect) const
{
    const auto* found = readBackend([&](tr4cModelBackend& m) { return m.frameMaximize(track(), m_frame); });
    // This centred fallback goes with the negative size from storedSize, which keeps the
    // double-click from restoring to it.
    if (!found)
        return QPointF(0.0, 0.0);
    return iRect == 0 ? found->sourcePosition() : found->destinationPosition();
}

void tr4cControlTrackViewAnimation::setStoredPosition(int iRect, const QPointF& rPosition)
{
    // Position and size are stored by separate edits, so saving a whole geometry commits the
    // record twice.
    editFrameMaximize(track(), m_frame, [&](tr4cDataBackendFrameMaximize& rItem) {
        if (iRect == 0)
            rItem.setSourcePosition(rPosition);
        else
            rItem.setDestinationPosition(rPosition);
    });
}


void tr4cControlTrackViewAnimation::setTrack(int iTrack)
{
    // Must come first, as the slots below look up their records through track(). The size limits
    // and the start label are not refreshed here; calling setFrame afterwards brings them in line
    // with the new track.
    tr4cControlTrackView::setTrack(iTrack);
    slotUpdateColor();
    slotUpdateFrame();
    slotUpdateAnimation();
}

void tr4cControlTrackViewAnimation::setFrame(int iFrame)
{
    // Set before the slots run, since each of them uses m_frame as its lookup key.
    m_frame = iFrame;
    slotUpdateBackendInput();
    slotUpdateColor();
    slotUpdateFrame();
    slotUpdateAnimation();
    const int t = track();
    // Guards the index into s_letters. A frame outside the table is still stored and loaded, it
    // just keeps the previous label.
    if (t < 0 || t > 1 || iFrame < 0 || iFrame >= FrameCount)
        return;
    // For example, track 1 and frame 2 give the letter g and so icon_g_index_dark.png.
    const QString letter = QLatin1String(s_letters[t][iFrame]);
    setLabelPixmap(0, QPixmap(QStringLiteral(":/pixmaps/rects/icon_%1_index_dark.png").arg(letter)));
    setLabelPixmapActive(0, QPixmap(QStringLiteral(":/pixmaps/rects/icon_%1_index_active.png").arg(letter)));
    update();
}

void tr4cControlTrackViewAnimation::setActiveFrame(int iRect)
{
    tr4cControlTrackView::setActiveFrame(iRect);
    // The line style tells start (solid) from end (dashed) whichever is active; only the colour
    // shows which one is active.
    setFramePen(0, QPen(QBrush(iRect == 0 ? m_startColor : dimmed(m_startColor)), 1.0, Qt::SolidLine));
    setFramePen(1, QPen(QBrush(iRect == 1 ? m_endColor : dimmed(m_endColor)), 1.0, Qt::DashLine));
    update();
}

void tr4cControlTrackViewAnimation::slotUpdateAnimation()
{
    // A read-back must not pull the rectangle away from the mouse.
    if (isDragging())
        return;
    const tr4cDataRuntimeAnimation* animation =
            readRuntime([&](tr4cModelRuntime& m) { return m.animation(track(), m_frame); });
    // Checked apart from the record: a record may exist before the device has reported, and its
    // values are then loaded but not drawn.
    setFrameVisible(1, rectanglesKnown(track(), m_frame));
    setFramePosition(1, animation ? QPointF(animation->x(), animation->y()) : QPointF(0.0, 0.0));
    // The model keeps device units, the view fractions: a width of half the canvas becomes 0.5.
    // The position needs no conversion. Without a record the rectangle collapses to zero size.
    setFrameSize(1, animation ? QSizeF(animation->width() / CanvasWidth, animation->height() / CanvasHeight)
                              : QSizeF(0.0, 0.0));
    // The handle zones follow the moved rectangle.
    updateHover();
    update();
}

void tr4cControlTrackViewAnimation::slotUpdateColor()
{
    const tr4cDataRuntimeColor* color = readRuntime([&](tr4cModelRuntime& m) { return m.color(track(), m_frame); });
    // Without a record the colours become invalid ones, replacing the white they start with.
    m_startColor = color ? color->start() : QColor();
    m_endColor = color ? color->end() : QColor();
    // Selecting the current rectangle again is what rebuilds both pens from the new colours. No
    // geometry is touched, so this needs no drag check.
    setActiveFrame(activeFrame());
}

void tr4cControlTrackViewAnimation::slotUpdateFrame()
{
    if (isDragging())
        return;
    const tr4cDataRuntimeFrame* frame = readRuntime([&](tr4cModelRuntime& m) { return m.frame(track(), m_frame); });
    setFrameVisible(0, rectanglesKnown(track(), m_frame));
    setFramePosition(0, frame ? QPointF(frame->x(), frame->y()) : QPointF(0.0, 0.0));
    setFrameSize(0, frame ? QSizeF(frame->width() / CanvasWidth, frame->height() / CanvasHeight) : QSizeF(0.0, 0.0));
    update();
}

void tr4cControlTrackViewAnimation::slotUpdateBackendInput()
{
    QSize input = tr4cUtilsApplication::inputResolution(track());
    // An input that reports a zero side has no usable resolution either.
    if (input.width() <= 0 || input.height() <= 0)
        input = QSize(-1, -1);
    // The maximum is measured against twice the input's resolution. An unusable input gives -2
    // here, which the limit function below recognises by its sign.
    const double dW = 2.0 * input.width();
    const double dH = 2.0 * input.height();

    QSize minimum(-1, -1);
    QSize maximum(-1, -1);
    bool found = false;
    {
        // The lock is held only while the two resolutions are copied out; the setters below run
        // after it is released.
        tr4cLockerConfiguration locker;
        const tr4cModelConfiguration* model = tr4cLockerConfiguration::model();
        if (const tr4cDataConfigurationFrame* frame = model ? model->frame(track(), m_frame) : nullptr) {
            minimum = frame->minResolution();
            maximum = frame->maxResolution();
            found = true;
        }
    }
    if (!found) {
        // Without a configured limit the frame may take the whole input;
        // the (-1, -1) limits would make every drag negative.
        minimum = QSize(0, 0);
        maximum = QSize(int(CanvasWidth), int(CanvasHeight));
    }
    // The minimum is a fraction of the canvas, unlike the maximum, which is a fraction of the
    // doubled input.
    setMinimumFrameSize(QSizeF(minimum.width() / CanvasWidth, minimum.height() / CanvasHeight));
    auto limit = [](double dConfigured, double dInput) {
        if (dInput <= 0.0)
            return 1.0;
        // With an input 1920 wide, dInput is 3840: a configured 1920 gives 0.5, while a configured
        // 5000 is capped to 3840 and gives 1.0. The result therefore never exceeds the whole
        // picture.
        return std::min(dConfigured, dInput) / dInput;
    };
    setMaximumFrameSize(QSizeF(limit(maximum.width(), dW), limit(maximum.height(), dH)));
}

void tr4cControlTrackViewAnimation::slotFrameGeometryChanged(int iRect)
{
    TC_DEBUG("truck") << "frame:" << iRect;
    const int t = track();
    const int f = m_frame;
    // The Stop status must travel with the rectangle: the communicator sends
    // the status together with a changed rectangle, never on its own. So the
    // status is committed before the start rectangle, and on the same record
    // as the end rectangle.
    const auto findAnimation = [&](tr4cModelRuntime& m) { return m.animation(t, f); };
    // The rectangle as shown, in device units.
    const auto storeRect = [this](int iShown, auto& rItem) {
        // Serves frame and animation records alike, as both have the same four setters. It
        // reverses the scaling done when the rectangles are loaded.
        const QPointF position = framePosition(iShown);
        const QSizeF size = frameSize(iShown);
        rItem.setX(position.x());
        rItem.setY(position.y());
        rItem.setWidth(size.width() * CanvasWidth);
        rItem.setHeight(size.height() * CanvasHeight);
    };
    // Index 1 is left out because its own branch below sets the status and the rectangle in a
    // single commit.
    if (iRect != 1) {
        tr4cUtilsModel::edit<tr4cLockerRuntime>(findAnimation,
                                                [&](tr4cModelRuntime& m, tr4cDataRuntimeAnimation& rItem) {
                                                    rItem.setStatus(tr4cTypes::AnimationStatus_Stop);
                                                    m.commitTrack(t, f, rItem);
                                                });
    }
    if (iRect == 0) {
        tr4cUtilsModel::edit<tr4cLockerRuntime>([&](tr4cModelRuntime& m) { return m.frame(t, f); },
                                                [&](tr4cModelRuntime& m, tr4cDataRuntimeFrame& rItem) {
                                                    storeRect(0, rItem);
                                                    m.commitTrack(t, f, rItem);
                                                });
    } else if (iRect == 1) {
        tr4cUtilsModel::edit<tr4cLockerRuntime>(findAnimation,
                                                [&](tr4cModelRuntime& m, tr4cDataRuntimeAnimation& rItem) {
                                                    storeRect(1, rItem);
                                                    rItem.setStatus(tr4cTypes::AnimationStatus_Stop);
                                                    m.commitTrack(t, f, rItem);
                                                });
    }
}

void tr4cControlTrackViewAnimation::slotFrameClicked(int iRect)
{
    // A following double-click maximizes or restores from this geometry.
    if (iRect != activeFrame())
        setDragStart(framePosition(iRect), frameSize(iRect));
    // Has to follow the comparison above, which needs the previously active rectangle. A click on
    // the rectangle that is already active leaves the drag start as it was.
    setActiveFrame(iRect);
    tr4cUtilsModel::edit<tr4cLockerBackend>([](tr4cModelBackend& m) { return m.trackSelect(); },
                                            [&](tr4cModelBackend& m, tr4cDataBackendTrackSelect& rItem) {
                                                rItem.setTrackIndex(track());
                                                rItem.setFrameIndex(m_frame);
                                                // The rectangle index doubles as the frame type: 0
                                                // for the start rectangle, 1 for the end one.
                                                rItem.setFrameType(iRect);
                                                m.commit(rItem);
                                            });
    update();
}

// Toggles between maximum and stored geometry. With a maximum of 0.5 x 0.5, a rectangle of 0.2 x
// 0.2 is stored and grown to 0.5 x 0.5; the next double-click finds it at the maximum and brings
// back 0.2 x 0.2.
void tr4cControlTrackViewAnimation::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int a = activeFrame();
    const QSizeF maximum = maximumFrameSize();
    QSizeF stored = storedSize(a);
    QPointF position = storedPosition(a);
    const QSizeF current = frameSize(a);
    // Both sides must match; a rectangle at the limit in one direction only is still maximized.
    const bool isMaximized =
            fuzzyEqual(current.width(), maximum.width()) && fuzzyEqual(current.height(), maximum.height());
    if (isMaximized && stored.width() > 0.0 && stored.height() > 0.0) {
        // The limits may have shrunk since the rectangle was maximized.
        if (stored.width() > maximum.width() || stored.height() > maximum.height()) {
            stored = maximum;
            position = dragStartPosition();
        }
        setFramePosition(a, position);
        setFrameSize(a, stored);
    } else {
        // Saved before the setters below overwrite the geometry. This branch also runs for a
        // rectangle already at the maximum that has no stored size.
        setStoredPosition(a, framePosition(a));
        setStoredSize(a, current);
        setFramePosition(a, dragStartPosition());
        setFrameSize(a, maximum);
    }
    // Emitted once, after position and size are both in place, so a receiver that reads them back
    // gets a matching pair.
    emit signalFrameGeometryChanged(a);
    update();
}

} // namespace Vek
