#pragma once

#include "Tarn-40/utils/tr40UtilsTelegramLimits.h"
#include "Tarn-40/utils/tr4cTypes.h"

#include <QList>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include <array>

namespace Vek {

// The painted editor of a track's frames: up to four rectangles over the
// track's picture, moved by their centre zone, resized by eight handles
// while the opposite edge stays, restacked by clicks. Every drag step is
// written into the runtime model at once, so the device follows the drag.
//
// Rectangles are held in normalised units: size as a fraction of the
// picture, position -1 (flush left or top) .. 0 (centred) .. +1 (flush right
// or bottom) inside the free space. The model holds the same position and
// the size in device units of the device's canvas.
//
// The picture keeps its aspect ratio (the background picture's, else the
// canvas's): it fills the largest such rectangle in the middle of the
// widget, the rest stays black, and the rectangles map into the picture.
//
// Abstract: a subclass keeps a restore geometry per rectangle.
class tr4cControlTrackView : public QWidget
{
    Q_OBJECT
public:
    // Hover and drag zones; the ids index the handle pixmaps.
    enum Zone {
        Zone_None = 0,
        Zone_TopLeft = 1,
        Zone_Top = 2,
        Zone_TopRight = 3,
        Zone_Right = 4,
        Zone_BottomRight = 5,
        Zone_Bottom = 6,
        Zone_BottomLeft = 7,
        Zone_Left = 8,
        Zone_Move = 9,
    };
    static constexpr int FrameCount = tr4cTypes::FrameCount;
    static constexpr int ZoneCount = 10;
    // The device's canvas, in which the model keeps sizes.
    static constexpr double CanvasWidth = tr40UtilsTelegramLimits::CanvasWidth;
    static constexpr double CanvasHeight = tr40UtilsTelegramLimits::CanvasHeight;
    // Limits of the zones in pixels.
    static constexpr double MoveZoneLimit = 300.0;
    static constexpr double HandleSize = 50.0;

    explicit tr4cControlTrackView(QWidget* parent = nullptr);
    ~tr4cControlTrackView() override;

    // Restore geometry per rectangle, kept outside the view.
    virtual QSizeF storedSize(int iRect) const = 0;
    virtual void setStoredSize(int iRect, const QSizeF& rSize) = 0;
    virtual QPointF storedPosition(int iRect) const = 0;
    virtual void setStoredPosition(int iRect, const QPointF& rPosition) = 0;

    // Stores the track and loads its rectangles.
    virtual void setTrack(int iTrack);
    int track() const { return m_track; }
    // The rectangle whose handles are live; repaints.
    virtual void setActiveFrame(int iRect);
    int activeFrame() const { return m_activeRect; }
    bool isDragging() const { return m_dragZone != Zone_None; }

    void setFrameVisible(int iRect, bool bVisible);
    bool isFrameVisible(int iRect) const;
    void setFramePen(int iRect, const QPen& rPen);
    QPen framePen(int iRect) const;
    void setFramePosition(int iRect, const QPointF& rPosition);
    void setFrameSize(int iRect, const QSizeF& rSize);
    QPointF framePosition(int iRect) const;
    QSizeF frameSize(int iRect) const;
    void setMinimumFrameSize(const QSizeF& rSize);
    void setMaximumFrameSize(const QSizeF& rSize);
    QSizeF minimumFrameSize() const { return m_minimumSize; }
    QSizeF maximumFrameSize() const { return m_maximumSize; }

    void setLabelPixmap(int iRect, const QPixmap& rPixmap);
    void setLabelPixmapActive(int iRect, const QPixmap& rPixmap);
    QPixmap labelPixmap(int iRect) const;
    QPixmap labelPixmapActive(int iRect) const;
    void setHandlePixmap(int iZone, const QPixmap& rPixmap);
    void setHandlePixmapActive(int iZone, const QPixmap& rPixmap);
    void setBackgroundPixmap(const QPixmap& rPixmap);
    // A picture given by its file is decoded only while the view shows,
    // and kept only at the size it shows at.
    void setBackgroundPicture(const QString& rPath);
    // The background as decoded for the last paint, in device pixels;
    // empty while hidden or for a background given as a pixmap.
    QSize shownBackgroundSize() const { return m_backgroundShown.size(); }

    // Hover test afresh at the cursor's position.
    void updateHover();
    int hoverZone() const { return m_hoverZone; }
    // Rectangle indexes, front first.
    QList<int> zOrder() const { return m_zOrder; }

    // The pixel rectangle of a normalised geometry in extents A x B.
    static QRectF pixelRect(const QPointF& rPosition, const QSizeF& rSize, double dA, double dB);
    // Where the picture is drawn, in widget pixels.
    QRect pictureRect() const;
    // Rectangle iRect in widget pixels (hit-test extents of the picture).
    QRectF framePixelRect(int iRect) const;

signals:
    void signalFrameClicked(int iRect);
    void signalFrameGeometryChanged(int iRect);

public slots:
    // Loads the track's four rectangles from the model.
    virtual void slotUpdateFrame();
    // Stores rectangle iRect into the model.
    virtual void slotFrameGeometryChanged(int iRect);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Geometry of the active rectangle at the press that started a drag.
    QPointF dragStartPosition() const { return m_dragStartPosition; }
    void setDragStart(const QPointF& rPosition, const QSizeF& rSize);

private:
    static bool isRect(int iRect) { return iRect >= 0 && iRect < FrameCount; }
    // The active rectangle in pixels of the widget (hit-test extents).
    QRectF activePixelRect() const;
    // A geometry in widget pixels, the picture's extents less dShrink.
    QRectF mapToPicture(const QPointF& rPosition, const QSizeF& rSize, double dShrink = 0.0) const;
    // The zone rectangles of a pixel rectangle, by zone id (0 is empty).
    static std::array<QRectF, ZoneCount> zoneRects(const QRectF& rRect);
    void hoverTest(const QPointF& rPoint);
    void dragStep(const QPointF& rPoint);

    QPointF m_dragStartPosition{0.0, 0.0};
    QSizeF m_dragStartSize{-1.0, -1.0};
    std::array<QSizeF, FrameCount> m_sizes;
    std::array<QPointF, FrameCount> m_positions;
    std::array<QPen, FrameCount> m_pens;
    std::array<bool, FrameCount> m_visible{};
    std::array<QPixmap, FrameCount> m_labelPixmaps;
    std::array<QPixmap, FrameCount> m_labelPixmapsActive;
    QPixmap m_backgroundPixmap;
    QString m_backgroundPath;
    QSize m_backgroundPathSize;
    QPixmap m_backgroundShown;
    QPixmap m_gridPixmap;
    std::array<QPixmap, ZoneCount> m_handlePixmaps;
    std::array<QPixmap, ZoneCount> m_handlePixmapsActive;
    int m_activeRect = 0;
    int m_track = 0;
    QPointF m_handlePoint;
    int m_hoverZone = Zone_None;
    int m_dragZone = Zone_None;
    QPointF m_pressPoint;
    QList<int> m_zOrder;
    QPointF m_grabOffset;
    bool m_keepAspect = true;
    double m_aspectRatio = 1.0;
    QSizeF m_minimumSize{0.0, 0.0};
    QSizeF m_maximumSize{1.0, 1.0};
};

} // namespace Vek
