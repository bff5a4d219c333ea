#include "Tarn-Common/widgets/controls/tr4cControlTrackViewAnimation.h"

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
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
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

QColor dimmed(QColor color)
{
    color.setAlphaF(0.75);
    return color.darker(200);
}

template <class Item, class Lookup>
std::pair<tr4cModelRuntime*, Item*> lookupRuntime(Lookup lookup)
{
    tr4cLockerRuntime locker;
    tr4cModelRuntime* model = tr4cLockerRuntime::model();
    return {model, model ? lookup(model) : nullptr};
}

template <class Item, class Lookup>
std::pair<tr4cModelBackend*, Item*> lookupBackend(Lookup lookup)
{
    tr4cLockerBackend locker;
    tr4cModelBackend* model = tr4cLockerBackend::model();
    return {model, model ? lookup(model) : nullptr};
}

} // namespace

tr4cControlTrackViewAnimation::tr4cControlTrackViewAnimation(QWidget* parent) : tr4cControlTrackView(parent)
{
    setFrameVisible(0, true);
    setFrameVisible(1, true);
    setFrameVisible(2, false);
    setFrameVisible(3, false);
    setLabelPixmap(1, QPixmap(QStringLiteral(":/pixmaps/rects/icon_to.png")));
    setLabelPixmapActive(1, QPixmap(QStringLiteral(":/pixmaps/rects/icon_to_active.png")));
    connect(this, &tr4cControlTrackView::signalFrameClicked, this, &tr4cControlTrackViewAnimation::slotFrameClicked);
}

QSizeF tr4cControlTrackViewAnimation::storedSize(int iRect) const
{
    const auto found = lookupBackend<tr4cDataBackendFrameMaximize>(
            [&](tr4cModelBackend* m) { return m->frameMaximize(track(), m_frame); });
    if (!found.second)
        return QSizeF(-1.0, -1.0);
    return iRect == 0 ? found.second->sourceSize() : found.second->destinationSize();
}

void tr4cControlTrackViewAnimation::setStoredSize(int iRect, const QSizeF& rSize)
{
    const auto found = lookupBackend<tr4cDataBackendFrameMaximize>(
            [&](tr4cModelBackend* m) { return m->frameMaximize(track(), m_frame); });
    if (!found.second)
        return;
    if (iRect == 0)
        found.second->setSourceSize(rSize);
    else
        found.second->setDestinationSize(rSize);
    found.first->commitTrack(track(), m_frame, *found.second);
}

QPointF tr4cControlTrackViewAnimation::storedPosition(int iRect) const
{
    const auto found = lookupBackend<tr4cDataBackendFrameMaximize>(
            [&](tr4cModelBackend* m) { return m->frameMaximize(track(), m_frame); });
    if (!found.second)
        return QPointF(0.0, 0.0);
    return iRect == 0 ? found.second->sourcePosition() : found.second->destinationPosition();
}

void tr4cControlTrackViewAnimation::setStoredPosition(int iRect, const QPointF& rPosition)
{
    const auto found = lookupBackend<tr4cDataBackendFrameMaximize>(
            [&](tr4cModelBackend* m) { return m->frameMaximize(track(), m_frame); });
    if (!found.second)
        return;
    if (iRect == 0)
        found.second->setSourcePosition(rPosition);
    else
        found.second->setDestinationPosition(rPosition);
    found.first->commitTrack(track(), m_frame, *found.second);
}

void tr4cControlTrackViewAnimation::setTrack(int iTrack)
{
    tr4cControlTrackView::setTrack(iTrack);
    slotUpdateColor();
    slotUpdateFrame();
    slotUpdateAnimation();
}

void tr4cControlTrackViewAnimation::setFrame(int iFrame)
{
    m_frame = iFrame;
    slotUpdateBackendInput();
    slotUpdateColor();
    slotUpdateFrame();
    slotUpdateAnimation();
    const int t = track();
    if (t < 0 || t > 1 || iFrame < 0 || iFrame >= FrameCount)
        return;
    const QString letter = QLatin1String(s_letters[t][iFrame]);
    setLabelPixmap(0, QPixmap(QStringLiteral(":/pixmaps/rects/icon_%1_index_dark.png").arg(letter)));
    setLabelPixmapActive(0, QPixmap(QStringLiteral(":/pixmaps/rects/icon_%1_index_active.png").arg(letter)));
    update();
}

void tr4cControlTrackViewAnimation::setActiveFrame(int iRect)
{
    tr4cControlTrackView::setActiveFrame(iRect);
    setFramePen(0, QPen(QBrush(iRect == 0 ? m_startColor : dimmed(m_startColor)), 1.0, Qt::SolidLine));
    setFramePen(1, QPen(QBrush(iRect == 1 ? m_endColor : dimmed(m_endColor)), 1.0, Qt::DashLine));
    update();
}

void tr4cControlTrackViewAnimation::slotUpdateAnimation()
{
    // A read-back must not pull the rectangle away from the mouse.
    if (isDragging())
        return;
    const auto found = lookupRuntime<tr4cDataRuntimeAnimation>(
            [&](tr4cModelRuntime* m) { return m->animation(track(), m_frame); });
    const tr4cDataRuntimeAnimation* animation = found.second;
    setFrameVisible(1, true);
    setFramePosition(1, animation ? QPointF(animation->x(), animation->y()) : QPointF(0.0, 0.0));
    setFrameSize(1, animation ? QSizeF(animation->width() / CanvasWidth, animation->height() / CanvasHeight)
                              : QSizeF(0.0, 0.0));
    // The handle zones follow the moved rectangle.
    updateHover();
    update();
}

void tr4cControlTrackViewAnimation::slotUpdateColor()
{
    const auto found =
            lookupRuntime<tr4cDataRuntimeColor>([&](tr4cModelRuntime* m) { return m->color(track(), m_frame); });
    m_startColor = found.second ? found.second->start() : QColor();
    m_endColor = found.second ? found.second->end() : QColor();
    setActiveFrame(activeFrame());
}

void tr4cControlTrackViewAnimation::slotUpdateFrame()
{
    if (isDragging())
        return;
    const auto found =
            lookupRuntime<tr4cDataRuntimeFrame>([&](tr4cModelRuntime* m) { return m->frame(track(), m_frame); });
    const tr4cDataRuntimeFrame* frame = found.second;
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
    const double dW = 2.0 * input.width();
    const double dH = 2.0 * input.height();

    QSize minimum(-1, -1);
    QSize maximum(-1, -1);
    bool found = false;
    {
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
    setMinimumFrameSize(QSizeF(minimum.width() / CanvasWidth, minimum.height() / CanvasHeight));
    auto limit = [](double dConfigured, double dInput) {
        if (dInput <= 0.0)
            return 1.0;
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
    if (iRect != 1) {
        const auto found =
                lookupRuntime<tr4cDataRuntimeAnimation>([&](tr4cModelRuntime* m) { return m->animation(t, f); });
        if (found.second) {
            found.second->setStatus(tr4cTypes::AnimationStatus_Stop);
            found.first->commitTrack(t, f, *found.second);
        }
    }
    if (iRect == 0) {
        const auto found = lookupRuntime<tr4cDataRuntimeFrame>([&](tr4cModelRuntime* m) { return m->frame(t, f); });
        if (found.second) {
            const QPointF position = framePosition(0);
            const QSizeF size = frameSize(0);
            found.second->setX(position.x());
            found.second->setY(position.y());
            found.second->setWidth(size.width() * CanvasWidth);
            found.second->setHeight(size.height() * CanvasHeight);
            found.first->commitTrack(t, f, *found.second);
        }
    } else if (iRect == 1) {
        const auto found =
                lookupRuntime<tr4cDataRuntimeAnimation>([&](tr4cModelRuntime* m) { return m->animation(t, f); });
        if (found.second) {
            const QPointF position = framePosition(1);
            const QSizeF size = frameSize(1);
            found.second->setX(position.x());
            found.second->setY(position.y());
            found.second->setWidth(size.width() * CanvasWidth);
            found.second->setHeight(size.height() * CanvasHeight);
            found.second->setStatus(tr4cTypes::AnimationStatus_Stop);
            found.first->commitTrack(t, f, *found.second);
        }
    }
}

void tr4cControlTrackViewAnimation::slotFrameClicked(int iRect)
{
    // A following double-click maximizes or restores from this geometry.
    if (iRect != activeFrame())
        setDragStart(framePosition(iRect), frameSize(iRect));
    setActiveFrame(iRect);
    const auto found =
            lookupBackend<tr4cDataBackendTrackSelect>([](tr4cModelBackend* m) { return m->trackSelect(); });
    if (found.second) {
        found.second->setTrackIndex(track());
        found.second->setFrameIndex(m_frame);
        found.second->setFrameType(iRect);
        found.first->commit(*found.second);
    }
    update();
}

void tr4cControlTrackViewAnimation::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int a = activeFrame();
    const QSizeF maximum = maximumFrameSize();
    QSizeF stored = storedSize(a);
    QPointF position = storedPosition(a);
    const QSizeF current = frameSize(a);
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
        setStoredPosition(a, framePosition(a));
        setStoredSize(a, current);
        setFramePosition(a, dragStartPosition());
        setFrameSize(a, maximum);
    }
    emit signalFrameGeometryChanged(a);
    update();
}

} // namespace Vek
