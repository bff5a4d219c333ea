/*
 * Draws a picture with frames on it and lets the mouse select, move and resize them. Geometry is
 * relative to the picture: a size of 1.0 fills the axis, and a position runs from -1 (flush left
 * or top) to 1 (flush right or bottom) within the free space. slotUpdateFrame() loads it from the
 * runtime model; a drag changes the local copy and emits signalFrameGeometryChanged, which the
 * view itself handles by writing the frame back. Hovering picks a zone of the active frame and a
 * press there starts the drag, so a hover test must precede the press.
 */
#include "Tarn-Common/widgets/controls/tr4cControlTrackView.h"

#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"

#include <QCursor>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace Vek {

namespace {

// A position in -1..1; what is not a number counts as flush left (top).
double clampPosition(double dValue)
{
    // Comparisons with NaN are false, so std::min and std::max would pass it through unchanged.
    if (std::isnan(dValue))
        return -1.0;
    return std::max(std::min(dValue, 1.0), -1.0);
}

// Position that keeps the far (right or bottom) edge, in this exact form:
// a new size of 1.0 makes k infinite or not a number, and the IEEE results
// then decide where a rectangle that fills the axis ends up.
double keepFarEdge(double dStart, double dStartSize, double dSize)
{
    // k is the old free space over the new one. Position 0.0 with size 0.5 shrunk to 0.25 gives k
    // = 0.5 / 0.75 and a position of 0.333: the far edge was at 0.75 of the axis and still is.
    const double k = (1.0 - dStartSize) / (1.0 - dSize);
    return clampPosition(dStart * (k - 1.0) + (dStart - (k - 1.0)));
}

// The mirror of keepFarEdge(), with the sign of k - 1 turned: the same numbers give -0.333 and a
// near edge that stays at 0.25. Shrinking from a size of 1.0 makes k zero, which gives -1 whatever
// dStart was, so the near edge stays at 0.
double keepNearEdge(double dStart, double dStartSize, double dSize)
{
    const double k = (1.0 - dStartSize) / (1.0 - dSize);
    return clampPosition(dStart * (k - 1.0) + (dStart + (k - 1.0)));
}

double clampSide(double dSide, double dMinimum, double dMaximum)
{
    // The maximum first, so a minimum above the maximum wins.
    return std::max(dMinimum, std::min(dSide, dMaximum));
}

// What each resize zone changes: -1 the near side grows against the mouse,
// +1 with it, 0 unchanged; in zone order 1..8.
struct ResizeRow
{
    int horizontal;
    int vertical;
};
constexpr ResizeRow s_resize[] = {
    // horizontal, vertical
    {-1, -1}, // top-left: keeps right and bottom
    { 0, -1}, // top: keeps bottom
    {+1, -1}, // top-right: keeps left and bottom
    {+1,  0}, // right: keeps left
    {+1, +1}, // bottom-right: keeps left and top
    { 0, +1}, // bottom: keeps top
    {-1, +1}, // bottom-left: keeps right and top
    {-1,  0}, // left: keeps right
};

} // namespace

tr4cControlTrackView::tr4cControlTrackView(QWidget* parent) : QWidget(parent)
{
    // Front first: hit tests walk this list forwards and painting walks it backwards.
    m_zOrder = {0, 1, 2, 3};
    m_sizes.fill(QSizeF(0.5, 0.5));
    m_positions.fill(QPointF(0.0, 0.0));
    setMouseTracking(true);
    connect(this, &tr4cControlTrackView::signalFrameGeometryChanged, this,
            &tr4cControlTrackView::slotFrameGeometryChanged);
}

tr4cControlTrackView::~tr4cControlTrackView() = default;

void tr4cControlTrackView::setTrack(int iTrack)
{
    m_track = iTrack;
    slotUpdateFrame();
}

void tr4cControlTrackView::setActiveFrame(int iRect)
{
    m_activeRect = iRect;
    update();
}

// Takes effect with the next repaint. slotUpdateFrame() makes the frames visible again, so a frame
// that is to be hidden has to be hidden after each reload or setTrack().
void tr4cControlTrackView::setFrameVisible(int iRect, bool bVisible)
{
    if (isRect(iRect))
        m_visible[iRect] = bVisible;
}

bool tr4cControlTrackView::isFrameVisible(int iRect) const
{
    return isRect(iRect) && m_visible[iRect];
}

void tr4cControlTrackView::setFramePen(int iRect, const QPen& rPen)
{
    if (isRect(iRect))
        m_pens[iRect] = rPen;
}

QPen tr4cControlTrackView::framePen(int iRect) const
{
    return isRect(iRect) ? m_pens[iRect] : QPen();
}

void tr4cControlTrackView::setFramePosition(int iRect, const QPointF& rPosition)
{
    if (isRect(iRect))
        m_positions[iRect] = rPosition;
}

void tr4cControlTrackView::setFrameSize(int iRect, const QSizeF& rSize)
{
    if (isRect(iRect))
        m_sizes[iRect] = rSize;
}

QPointF tr4cControlTrackView::framePosition(int iRect) const
{
    return isRect(iRect) ? m_positions[iRect] : QPointF(0.0, 0.0);
}

QSizeF tr4cControlTrackView::frameSize(int iRect) const
{
    return isRect(iRect) ? m_sizes[iRect] : QSizeF(0.5, 0.5);
}

// The limits are fractions of the picture and act on the sides dragged in dragStep(), not on sizes
// set by setFrameSize() or loaded from the model.
void tr4cControlTrackView::setMinimumFrameSize(const QSizeF& rSize)
{
    m_minimumSize = rSize;
}

void tr4cControlTrackView::setMaximumFrameSize(const QSizeF& rSize)
{
    m_maximumSize = rSize;
}

void tr4cControlTrackView::setLabelPixmap(int iRect, const QPixmap& rPixmap)
{
    if (isRect(iRect))
        m_labelPixmaps[iRect] = rPixmap;
}

void tr4cControlTrackView::setLabelPixmapActive(int iRect, const QPixmap& rPixmap)
{
    if (isRect(iRect))
        m_labelPixmapsActive[iRect] = rPixmap;
}

QPixmap tr4cControlTrackView::labelPixmap(int iRect) const
{
    return isRect(iRect) ? m_labelPixmaps[iRect] : QPixmap();
}

QPixmap tr4cControlTrackView::labelPixmapActive(int iRect) const
{
    return isRect(iRect) ? m_labelPixmapsActive[iRect] : QPixmap();
}

void tr4cControlTrackView::setHandlePixmap(int iZone, const QPixmap& rPixmap)
{
    if (iZone >= 0 && iZone < ZoneCount)
        m_handlePixmaps[iZone] = rPixmap;
}

void tr4cControlTrackView::setHandlePixmapActive(int iZone, const QPixmap& rPixmap)
{
    if (iZone >= 0 && iZone < ZoneCount)
        m_handlePixmapsActive[iZone] = rPixmap;
}

void tr4cControlTrackView::setBackgroundPixmap(const QPixmap& rPixmap)
{
    // The path is dropped first, because it has priority over the pixmap in pictureRect() and
    // paintEvent(), and the grid below is sized by pictureRect().
    m_backgroundPath.clear();
    m_backgroundPathSize = QSize();
    m_backgroundShown = QPixmap();
    m_backgroundPixmap = rPixmap;
    // The grid takes the picture's place at the canvas's shape.
    if (m_backgroundPixmap.isNull())
        m_gridPixmap = tr4cUtilsApplication::gridPixmap(pictureRect().size());
}

void tr4cControlTrackView::setBackgroundPicture(const QString& rPath)
{
    // The header only; the pixels are decoded when the view shows.
    const QSize size = QImageReader(rPath).size();
    if (!size.isValid()) {
        setBackgroundPixmap(QPixmap());
        return;
    }
    m_backgroundPixmap = QPixmap();
    m_backgroundPath = rPath;
    m_backgroundPathSize = size;
    // Emptied so that the next paint decodes the new file; at an unchanged size the old picture
    // would stay.
    m_backgroundShown = QPixmap();
    update();
}

void tr4cControlTrackView::updateHover()
{
    // hoverTest() moves the handle only when the zone changes, so the zone is forgotten first; the
    // handle then follows a frame that moved under a still mouse.
    m_hoverZone = Zone_None;
    hoverTest(mapFromGlobal(QCursor::pos()));
}

QRectF tr4cControlTrackView::pixelRect(const QPointF& rPosition, const QSizeF& rSize, double dA, double dB)
{
    const double pw = rSize.width() * dA;
    const double ph = rSize.height() * dB;
    // The position divides the free space: 800 pixels with size 0.25 leave 600 free, so position
    // 0.0 starts at 300 and 1.0 at 600.
    return QRectF((dA - pw) * (rPosition.x() + 1.0) * 0.5, (dB - ph) * (rPosition.y() + 1.0) * 0.5, pw, ph);
}

void tr4cControlTrackView::setDragStart(const QPointF& rPosition, const QSizeF& rSize)
{
    m_dragStartPosition = rPosition;
    m_dragStartSize = rSize;
}

QRect tr4cControlTrackView::pictureRect() const
{
    // Finds the largest centred rectangle of the background's shape. A 16:9 picture in an 800 by
    // 600 widget gets 800 by 450 at y = 75, and the side worked out is never below 1 pixel.
    const QSize background = m_backgroundPath.isEmpty() ? m_backgroundPixmap.size() : m_backgroundPathSize;
    const double ratio = !background.isEmpty() ? double(background.width()) / background.height()
                                               : CanvasWidth / CanvasHeight;
    int w = width();
    int h = height();
    if (w > h * ratio)
        w = qMax(1, qRound(h * ratio));
    else
        h = qMax(1, qRound(w / ratio));
    return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

QRectF tr4cControlTrackView::mapToPicture(const QPointF& rPosition, const QSizeF& rSize, double dShrink) const
{
    // dShrink takes pixels off the picture before the mapping. paintEvent() passes 1.0, because a
    // one-pixel outline is drawn at x + width: a frame filling 800 pixels then ends in column 799,
    // inside the picture.
    const QRect picture = pictureRect();
    return pixelRect(rPosition, rSize, picture.width() - dShrink, picture.height() - dShrink)
            .translated(picture.topLeft());
}

QRectF tr4cControlTrackView::framePixelRect(int iRect) const
{
    return mapToPicture(framePosition(iRect), frameSize(iRect));
}

QRectF tr4cControlTrackView::activePixelRect() const
{
    if (!isRect(m_activeRect))
        return mapToPicture(QPointF(0.0, 0.0), QSizeF(0.5, 0.5));
    return mapToPicture(m_positions[m_activeRect], m_sizes[m_activeRect]);
}

std::array<QRectF, tr4cControlTrackView::ZoneCount> tr4cControlTrackView::zoneRects(const QRectF& rRect)
{
    const double half = HandleSize / 2;
    auto square = [&](double dX, double dY) { return QRectF(dX - half, dY - half, HandleSize, HandleSize); };
    const QPointF c = rRect.center();
    const double moveWidth = std::min(rRect.width() / 2, MoveZoneLimit);
    const double moveHeight = std::min(rRect.height() / 2, MoveZoneLimit);
    std::array<QRectF, ZoneCount> zones;
    zones[Zone_TopLeft] = square(rRect.left(), rRect.top());
    zones[Zone_Top] = QRectF(rRect.left(), rRect.top() - half, rRect.width(), HandleSize);
    zones[Zone_TopRight] = square(rRect.right(), rRect.top());
    zones[Zone_Right] = QRectF(rRect.right() - half, rRect.top(), HandleSize, rRect.height());
    zones[Zone_BottomRight] = square(rRect.right(), rRect.bottom());
    zones[Zone_Bottom] = QRectF(rRect.left(), rRect.bottom() - half, rRect.width(), HandleSize);
    zones[Zone_BottomLeft] = square(rRect.left(), rRect.bottom());
    zones[Zone_Left] = QRectF(rRect.left() - half, rRect.top(), HandleSize, rRect.height());
    zones[Zone_Move] = QRectF(c.x() - moveWidth / 2, c.y() - moveHeight / 2, moveWidth, moveHeight);
    return zones;
}

void tr4cControlTrackView::hoverTest(const QPointF& rPoint)
{
    // The move zone beats everything, a corner beats the bands over it.
    static constexpr int s_order[] = {Zone_Move,     Zone_TopRight, Zone_TopLeft, Zone_BottomRight, Zone_BottomLeft,
                                      Zone_Top,      Zone_Bottom,   Zone_Left,    Zone_Right};
    const std::array<QRectF, ZoneCount> zones = zoneRects(activePixelRect());
    for (int zone : s_order) {
        if (!zones[zone].contains(rPoint))
            continue;
        if (zone != m_hoverZone) {
            m_hoverZone = zone;
            m_handlePoint = zones[zone].center();
            update();
        }
        return;
    }
    if (m_hoverZone != Zone_None) {
        m_hoverZone = Zone_None;
        update();
    }
}

void tr4cControlTrackView::mousePressEvent(QMouseEvent* event)
{
    // The hovered zone belongs to the active frame and is tried before the frames under the mouse,
    // so the active frame can be dragged even where another covers it.
    if (m_hoverZone != Zone_None && event->button() == Qt::LeftButton && isRect(m_activeRect)) {
        m_dragZone = m_hoverZone;
        m_pressPoint = event->localPos();
        m_dragStartPosition = m_positions[m_activeRect];
        m_dragStartSize = m_sizes[m_activeRect];
        m_grabOffset = m_pressPoint - m_handlePoint;
        update();
        return;
    }
    const QPointF point(event->pos());
    auto hit = [&](int iRect) {
        return isRect(iRect) && m_visible[iRect] && mapToPicture(m_positions[iRect], m_sizes[iRect]).contains(point);
    };
    if (event->button() == Qt::LeftButton) {
        for (int rect : m_zOrder) {
            if (hit(rect)) {
                // Changing the list invalidates the loop's iterators, so rect is a copy and the
                // method returns straight after.
                m_zOrder.removeOne(rect);
                m_zOrder.prepend(rect);
                emit signalFrameClicked(rect);
                return;
            }
        }
    } else if (event->button() == Qt::RightButton) {
        for (int rect : m_zOrder) {
            if (hit(rect)) {
                // The front frame under the mouse goes to the back and the next one is reported:
                // with the order 2, 0, 1, 3 and the mouse over 2 and 0, the order becomes 0, 1, 3,
                // 2 and 0 is reported. A frame alone under the mouse is found again at the end and
                // reported itself.
                m_zOrder.removeOne(rect);
                m_zOrder.append(rect);
                for (int next : m_zOrder) {
                    if (hit(next)) {
                        emit signalFrameClicked(next);
                        break;
                    }
                }
                return;
            }
        }
    }
}

void tr4cControlTrackView::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragZone = Zone_None;
    hoverTest(event->localPos());
    update();
}

void tr4cControlTrackView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragZone == Zone_None) {
        hoverTest(event->localPos());
        return;
    }
    dragStep(event->localPos());
}

// Each step starts from the geometry at the press, not from the last step, so rounding and limits
// do not add up over a drag.
void tr4cControlTrackView::dragStep(const QPointF& rPoint)
{
    const int a = m_activeRect;
    if (!isRect(a))
        return;
    const QRect picture = pictureRect();
    const double W = picture.width();
    const double H = picture.height();
    // The handle point stays inside the picture.
    const QPointF low = m_grabOffset + picture.topLeft();
    // With the picture at 0 and 800 pixels wide, and the press 3 pixels right of the handle's
    // centre, the mouse counts from 3 to 803 and the handle from 0 to 800.
    const double cx = std::max(low.x(), std::min(rPoint.x(), W + low.x()));
    const double cy = std::max(low.y(), std::min(rPoint.y(), H + low.y()));
    const double dx = cx - m_pressPoint.x();
    const double dy = cy - m_pressPoint.y();
    const double ndx = dx / W;
    const double ndy = dy / H;
    const double w0 = m_dragStartSize.width();
    const double h0 = m_dragStartSize.height();
    const double x0 = m_dragStartPosition.x();
    const double y0 = m_dragStartPosition.y();

    // A position spans 2 over the free space, hence the factor 2: a move of 100 pixels with W =
    // 800 and w0 = 0.5 changes x by 200 / 400 = 0.5.
    if (m_dragZone == Zone_Move) {
        // Dividing by a zero free space gives the IEEE results the clamp
        // turns into a flush position.
        m_positions[a] = QPointF(clampPosition(x0 + 2 * dx / (W - w0 * W)), clampPosition(y0 + 2 * dy / (H - h0 * H)));
    } else {
        const ResizeRow row = s_resize[m_dragZone - 1];
        double w = w0;
        double h = h0;
        if (row.horizontal)
            w = clampSide(w0 + row.horizontal * ndx, m_minimumSize.width(), m_maximumSize.width());
        if (row.vertical)
            h = clampSide(h0 + row.vertical * ndy, m_minimumSize.height(), m_maximumSize.height());
        if (m_keepAspect) {
            const double r = m_aspectRatio;
            // The ratio is between the two fractions, not between pixels. Here, corners included,
            // the width leads and the height follows if it fits; otherwise the height leads. With
            // r = 0.5 a width of 0.6 would need a height of 1.2, so a height of 0.8 sets the width
            // to 0.4. The size limits are not applied again.
            if (row.horizontal) {
                if (w / r <= 1.0)
                    h = w / r;
                else if (r * h <= 1.0)
                    w = r * h;
            } else {
                // On the top and bottom sides the height leads. When the width would pass 1.0, the
                // height is taken from the starting width: r = 2, h = 0.6 and w0 = 0.8 give h =
                // 0.4.
                if (r * h <= 1.0)
                    w = r * h;
                else if (w0 / r <= 1.0)
                    h = w0 / r;
            }
        }
        m_sizes[a] = QSizeF(w, h);
        // Only the axes the zone resizes move, so the kept edges stay.
        double x = x0;
        // An axis that changes just through the aspect ratio keeps its position value, so at 0.0
        // it grows evenly to both sides.
        double y = y0;
        if (row.horizontal)
            x = row.horizontal < 0 ? keepFarEdge(x0, w0, w) : keepNearEdge(x0, w0, w);
        if (row.vertical)
            y = row.vertical < 0 ? keepFarEdge(y0, h0, h) : keepNearEdge(y0, h0, h);
        m_positions[a] = QPointF(x, y);
    }
    m_handlePoint = zoneRects(mapToPicture(m_positions[a], m_sizes[a]))[m_dragZone].center();
    // Runs slotFrameGeometryChanged() too, so the model follows each step of the drag, not just
    // its end.
    emit signalFrameGeometryChanged(a);
    update();
}

void tr4cControlTrackView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_hoverZone = Zone_None;
    update();
}

void tr4cControlTrackView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect picture = pictureRect();
    if (picture != rect())
        painter.fillRect(rect(), Qt::black);
    if (!m_backgroundPath.isEmpty()) {
        const double ratio = devicePixelRatioF();
        // The picture is cached in device pixels: 400 by 225 at a ratio of 2 is scaled to 800 by
        // 450, and decoded again when the size or the ratio changes.
        const QSize size = (QSizeF(picture.size()) * ratio).toSize();
        if (m_backgroundShown.size() != size) {
            // Sampled as a scaled paint of the whole picture would be.
            QImage image = QImageReader(m_backgroundPath).read();
            if (!image.isNull() && image.size() != size)
                image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            m_backgroundShown = QPixmap::fromImage(image);
            m_backgroundShown.setDevicePixelRatio(ratio);
        }
        painter.drawPixmap(picture.topLeft(), m_backgroundShown);
    } else {
        const QPixmap& background = m_backgroundPixmap.isNull() ? m_gridPixmap : m_backgroundPixmap;
        if (!background.isNull())
            painter.drawPixmap(picture, background, background.rect());
    }

    for (int position = FrameCount - 1; position >= 0; --position) {
        const int i = m_zOrder.value(position, -1);
        if (!isRect(i) || !m_visible[i])
            continue;
        const QRectF frame = mapToPicture(m_positions[i], m_sizes[i], 1.0);
        QPen shadow = m_pens[i];
        shadow.setColor(QColor(0, 0, 0, 128));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(shadow);
        painter.drawRect(frame.translated(1.0, 1.0));
        painter.setPen(m_pens[i]);
        painter.drawRect(frame);
        // The label sits outside the rectangle, its top-right corner on the
        // rectangle's top-left one.
        const QPixmap& label = i == m_activeRect ? m_labelPixmapsActive[i] : m_labelPixmaps[i];
        // Where there is no room to the left, the label slides over the frame: a frame at 10 with
        // a 24-pixel label gives -14, which becomes 0 if the picture starts there.
        if (!label.isNull())
            painter.drawPixmap(int(std::max(frame.left() - label.width(), double(picture.left()))),
                               int(std::max(frame.top(), double(picture.top()))), label);
    }

    if (m_hoverZone > Zone_None && m_hoverZone < ZoneCount) {
        const QPixmap& handle =
                m_dragZone == m_hoverZone ? m_handlePixmapsActive[m_hoverZone] : m_handlePixmaps[m_hoverZone];
        if (!handle.isNull()) {
            // The handle is centred on its point and pushed back inside the widget; one larger
            // than the widget sits flush left or top.
            double x = m_handlePoint.x() - handle.width() / 2;
            x = std::max(std::min(x, double(width() - handle.width())), 0.0);
            double y = m_handlePoint.y() - handle.height() / 2;
            y = std::max(std::min(y, double(height() - handle.height())), 0.0);
            painter.drawPixmap(int(x), int(y), handle);
        }
    }
}

void tr4cControlTrackView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    tr4cUtilsApplication::setGridPen(QPen(QBrush(Qt::black), 0.5));
    m_gridPixmap = tr4cUtilsApplication::gridPixmap(pictureRect().size());
}

void tr4cControlTrackView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Decoded again when shown.
    m_backgroundShown = QPixmap();
}

void tr4cControlTrackView::slotUpdateFrame()
{
    for (int i = 0; i < FrameCount; ++i) {
        const tr4cDataRuntimeFrame* frame = nullptr;
        {
            tr4cLockerRuntime locker;
            if (tr4cModelRuntime* model = tr4cLockerRuntime::model())
                frame = model->frame(m_track, i);
        }
        m_visible[i] = true;
        m_positions[i] = frame ? QPointF(frame->x(), frame->y()) : QPointF(0.0, 0.0);
        // The model holds sizes in canvas units, here turned into fractions; positions are taken
        // as they are. A missing frame stays visible with size zero.
        m_sizes[i] = frame ? QSizeF(frame->width() / CanvasWidth, frame->height() / CanvasHeight) : QSizeF(0.0, 0.0);
    }
    update();
}

void tr4cControlTrackView::slotFrameGeometryChanged(int iRect)
{
    if (!isRect(iRect))
        return;
    tr4cUtilsModel::edit<tr4cLockerRuntime>(
            [&](tr4cModelRuntime& m) { return m.frame(m_track, iRect); },
            [&](tr4cModelRuntime& m, tr4cDataRuntimeFrame& rFrame) {
                // The reverse of slotUpdateFrame(): positions go back as they are and sizes times
                // the canvas, so a width of 0.5 is stored as CanvasWidth / 2.
                rFrame.setX(m_positions[iRect].x());
                rFrame.setY(m_positions[iRect].y());
                rFrame.setWidth(m_sizes[iRect].width() * CanvasWidth);
                rFrame.setHeight(m_sizes[iRect].height() * CanvasHeight);
                m.commitTrack(m_track, iRect, rFrame);
            });
}

} // namespace Vek
