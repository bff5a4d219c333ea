#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/widgets/controls/tr4cControlTrackView.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestMouse.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace Vek;

namespace {

// The base view with the restore geometry kept in memory.
class tr4cTestTrackView : public tr4cControlTrackView
{
public:
    QSizeF storedSize(int) const override { return m_size; }
    void setStoredSize(int, const QSizeF& rSize) override { m_size = rSize; }
    QPointF storedPosition(int) const override { return m_position; }
    void setStoredPosition(int, const QPointF& rPosition) override { m_position = rPosition; }

private:
    QSizeF m_size{-1.0, -1.0};
    QPointF m_position;
};

constexpr int s_width = 800;
constexpr int s_height = 450;

QPixmap filled(const QColor& rColor, const QSize& rSize = QSize(20, 20))
{
    QPixmap pixmap(rSize);
    pixmap.fill(rColor);
    return pixmap;
}

// Edges of a rectangle in hit-test pixels (extents = the widget's size).
QRectF edges(const QPointF& rPosition, const QSizeF& rSize)
{
    return tr4cControlTrackView::pixelRect(rPosition, rSize, s_width, s_height);
}

} // namespace

// The painted frame editor: zones, drags, resizing, stacking and painting.
class tst_tr4cControlTrackView : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_view.reset(new tr4cTestTrackView);
        m_view->resize(s_width, s_height);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.data()));
        for (int i = 0; i < 4; ++i)
            m_view->setFrameVisible(i, true);
    }
    void cleanup() { m_view.reset(); }

    // The zone under the mouse, in the fixed test order: the move zone
    // beats everything, a corner the two bands over it.
    void hoverZones_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("zone");
        // Half size at the centre: (200, 112.5) to (600, 337.5).
        const QSizeF half(0.5, 0.5);
        QTest::newRow("centre moves") << half << QPointF(400, 225) << 9;
        QTest::newRow("top-left corner") << half << QPointF(200, 112.5) << 1;
        QTest::newRow("corner beats both bands") << half << QPointF(215, 125) << 1;
        QTest::newRow("top band") << half << QPointF(400, 100) << 2;
        QTest::newRow("top-right corner") << half << QPointF(620, 95) << 3;
        QTest::newRow("right band") << half << QPointF(620, 225) << 4;
        QTest::newRow("bottom-right corner") << half << QPointF(600, 337.5) << 5;
        QTest::newRow("bottom band") << half << QPointF(300, 350) << 6;
        QTest::newRow("bottom-left corner") << half << QPointF(180, 355) << 7;
        QTest::newRow("left band") << half << QPointF(190, 250) << 8;
        QTest::newRow("inside, between zones") << half << QPointF(260, 160) << 0;
        QTest::newRow("outside") << half << QPointF(50, 50) << 0;
        // A small rectangle (80 x 45 at 360, 202.5): the move zone overlaps
        // the bands and still wins.
        const QSizeF small(0.1, 0.1);
        QTest::newRow("move beats the left band") << small << QPointF(382, 225) << 9;
        QTest::newRow("move beats the top band") << small << QPointF(400, 216) << 9;
        QTest::newRow("top band beside the move zone") << small << QPointF(400, 205) << 2;
    }
    void hoverZones()
    {
        QFETCH(QSizeF, size);
        QFETCH(QPointF, point);
        QFETCH(int, zone);
        m_view->setFrameSize(0, size);
        mouseMove(m_view.data(), point);
        QCOMPARE(m_view->hoverZone(), zone);
        // Leaving the widget drops the zone.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_view.data(), &leave);
        QCOMPARE(m_view->hoverZone(), 0);
    }

    // The move zone is half the rectangle, at most 300 pixels.
    void moveZoneSize_data()
    {
        QTest::addColumn<int>("widthInPixels");
        QTest::addColumn<double>("zoneWidth");
        QTest::newRow("1000 pixels wide: the limit") << 1000 << 300.0;
        QTest::newRow("400 pixels wide: half") << 400 << 200.0;
    }
    void moveZoneSize()
    {
        QFETCH(int, widthInPixels);
        QFETCH(double, zoneWidth);
        m_view->resize(2000, 1125);
        m_view->setFrameSize(0, QSizeF(widthInPixels / 2000.0, 0.8));
        const double half = zoneWidth / 2;
        for (double offset : {-half + 1, half - 1}) {
            mouseMove(m_view.data(), QPointF(1000 + offset, 562));
            QCOMPARE(m_view->hoverZone(), 9);
        }
        for (double offset : {-half - 1, half + 1}) {
            mouseMove(m_view.data(), QPointF(1000 + offset, 562));
            QCOMPARE(m_view->hoverZone(), 0);
        }
    }

    // Every resize zone keeps the opposite edges in place and moves only
    // the axes it resizes.
    void resizeKeepsOppositeEdges_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QString>("kept");
        QTest::newRow("top-left grows") << 1 << QPointF(-40, -30) << "right bottom";
        QTest::newRow("top shrinks") << 2 << QPointF(7, 20) << "bottom";
        QTest::newRow("top-right grows") << 3 << QPointF(40, -3) << "left bottom";
        QTest::newRow("right shrinks") << 4 << QPointF(-40, 12) << "left";
        QTest::newRow("bottom-right grows") << 5 << QPointF(40, 30) << "left top";
        QTest::newRow("bottom grows") << 6 << QPointF(-9, 30) << "top";
        QTest::newRow("bottom-left shrinks") << 7 << QPointF(40, -30) << "right top";
        QTest::newRow("left grows") << 8 << QPointF(-40, 5) << "right";
    }
    void resizeKeepsOppositeEdges()
    {
        QFETCH(int, zone);
        QFETCH(QPointF, delta);
        QFETCH(QString, kept);
        const QPointF position(0.2, -0.3);
        const QSizeF size(0.4, 0.4);
        m_view->setFramePosition(0, position);
        m_view->setFrameSize(0, size);
        const QRectF before = edges(position, size);
        const QPointF handle = handlePointOf(before, zone);
        QSignalSpy changed(m_view.data(), &tr4cControlTrackView::signalFrameGeometryChanged);
        mouseDrag(m_view.data(), handle, delta);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 0);

        const QPointF newPosition = m_view->framePosition(0);
        const QSizeF newSize = m_view->frameSize(0);
        QVERIFY(newSize != size);
        const QRectF after = edges(newPosition, newSize);
        const QStringList keptEdges = kept.split(QLatin1Char(' '));
        auto near = [](double a, double b) { return std::abs(a - b) <= 0.5; };
        if (keptEdges.contains(QLatin1String("left")))
            QVERIFY2(near(after.left(), before.left()), qPrintable(QString::number(after.left())));
        if (keptEdges.contains(QLatin1String("right")))
            QVERIFY2(near(after.right(), before.right()), qPrintable(QString::number(after.right())));
        if (keptEdges.contains(QLatin1String("top")))
            QVERIFY2(near(after.top(), before.top()), qPrintable(QString::number(after.top())));
        if (keptEdges.contains(QLatin1String("bottom")))
            QVERIFY2(near(after.bottom(), before.bottom()), qPrintable(QString::number(after.bottom())));
        // An edge zone keeps the other coordinate, even though the aspect
        // rule changed the other side.
        if (zone == 2 || zone == 6)
            QCOMPARE(newPosition.x(), position.x());
        if (zone == 4 || zone == 8)
            QCOMPARE(newPosition.y(), position.y());
        // Ratio 1.0 in normalised units: both sides equal.
        QCOMPARE(newSize.width(), newSize.height());
    }

    // Size limits and the border: the maximum is applied first, the mouse
    // is held where the handle reaches the widget's edge, and a side of
    // exactly 1.0 lands where the IEEE arithmetic puts it.
    void clamps_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QSizeF>("minimum");
        QTest::addColumn<QSizeF>("maximum");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QSizeF>("expectedSize");
        QTest::addColumn<QPointF>("expectedPosition");
        const QSizeF none(0, 0);
        const QSizeF full(1, 1);
        QTest::newRow("corner capped by the maximum")
                << QPointF(0, 0) << QSizeF(0.3, 0.3) << none << QSizeF(0.5, 0.5) << 5 << QPointF(300, 300)
                << QSizeF(0.5, 0.5) << QPointF(0.4, 0.4);
        QTest::newRow("minimum above the maximum wins")
                << QPointF(0, 0) << QSizeF(0.4, 0.4) << QSizeF(0.6, 0.6) << QSizeF(0.5, 0.5) << 4 << QPointF(-10, 0)
                << QSizeF(0.6, 0.6) << QPointF(0.5, 0.0);
        QTest::newRow("minimum holds a shrinking side")
                << QPointF(-1, 0) << QSizeF(0.4, 0.4) << QSizeF(0.2, 0.2) << full << 4 << QPointF(-300, 0)
                << QSizeF(0.2, 0.2) << QPointF(-1.0, 0.0);
        QTest::newRow("right handle from flush left to the edge")
                << QPointF(-1, 0) << QSizeF(0.4, 0.4) << none << full << 4 << QPointF(580, 0)
                << QSizeF(1.0, 1.0) << QPointF(-1.0, 0.0);
        QTest::newRow("mouse held at the border")
                << QPointF(-1, 0) << QSizeF(0.4, 0.4) << none << QSizeF(2, 2) << 4 << QPointF(580, 0)
                << QSizeF(1.0, 1.0) << QPointF(-1.0, 0.0);
        QTest::newRow("full width from the right half: +1")
                << QPointF(0.5, 0) << QSizeF(0.4, 0.4) << full << full << 4 << QPointF(10, 0)
                << QSizeF(1.0, 1.0) << QPointF(1.0, 0.0);
        QTest::newRow("full width keeping the right edge: -1")
                << QPointF(0.5, 0) << QSizeF(0.4, 0.4) << full << full << 8 << QPointF(-10, 0)
                << QSizeF(1.0, 1.0) << QPointF(-1.0, 0.0);
    }
    void clamps()
    {
        QFETCH(QPointF, position);
        QFETCH(QSizeF, size);
        QFETCH(QSizeF, minimum);
        QFETCH(QSizeF, maximum);
        QFETCH(int, zone);
        QFETCH(QPointF, delta);
        QFETCH(QSizeF, expectedSize);
        QFETCH(QPointF, expectedPosition);
        m_view->setFramePosition(0, position);
        m_view->setFrameSize(0, size);
        m_view->setMinimumFrameSize(minimum);
        m_view->setMaximumFrameSize(maximum);
        const QRectF before = edges(position, size);
        mouseDrag(m_view.data(), handlePointOf(before, zone), delta);
        QCOMPARE(m_view->frameSize(0), expectedSize);
        // Positions from the kept-edge formula; compare where they differ.
        const QPointF result = m_view->framePosition(0);
        QVERIFY2(std::abs(result.x() - expectedPosition.x()) < 1e-9, qPrintable(QString::number(result.x())));
        QVERIFY2(std::abs(result.y() - expectedPosition.y()) < 1e-9, qPrintable(QString::number(result.y())));
        const QRectF after = edges(result, m_view->frameSize(0));
        QVERIFY(!std::isnan(after.left()) && after.left() >= 0.0 && after.right() <= s_width + 1e-9);
    }

    // A rectangle that fills the width has no free space: moved right it
    // ends at +1, left or only vertically at -1.
    void fullWidthMove_data()
    {
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("moved right") << QPointF(20, 0) << 1.0 << 0.0;
        QTest::newRow("moved left") << QPointF(-20, 0) << -1.0 << 0.0;
        QTest::newRow("moved down only") << QPointF(0, 45) << -1.0 << 2.0 * 45 / (s_height - 0.5 * s_height);
    }
    void fullWidthMove()
    {
        QFETCH(QPointF, delta);
        QFETCH(double, x);
        QFETCH(double, y);
        m_view->setFramePosition(0, QPointF(0.3, 0.0));
        m_view->setFrameSize(0, QSizeF(1.0, 0.5));
        mouseDrag(m_view.data(), QPointF(400, 225), delta);
        QCOMPARE(m_view->framePosition(0).x(), x);
        QCOMPARE(m_view->framePosition(0).y(), y);
        QCOMPARE(m_view->frameSize(0), QSizeF(1.0, 0.5));
    }

    // Clicks restack: a left click brings the front-most hit rectangle to
    // the front, a right click sends it to the back and names the one now
    // on top there. A left press on a live handle drags instead.
    void stacking_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("clicked");
        // Rectangles 0 (0,0)-(400,225), 1 (200,112.5)-(600,337.5),
        // 2 (100,56.25)-(500,281.25); all three hold (300, 150).
        const QPointF three(300, 150);
        const QPointF onlyTwo(150, 250);
        QTest::newRow("left on the back one") << int(Qt::LeftButton) << onlyTwo << QList<int>{2, 0, 1, 3} << 2;
        QTest::newRow("left where three overlap") << int(Qt::LeftButton) << three << QList<int>{0, 1, 2, 3} << 0;
        QTest::newRow("right on the front one") << int(Qt::RightButton) << three << QList<int>{1, 2, 3, 0} << 1;
        QTest::newRow("right on a lone one") << int(Qt::RightButton) << onlyTwo << QList<int>{0, 1, 3, 2} << 2;
        QTest::newRow("left outside") << int(Qt::LeftButton) << QPointF(650, 50) << QList<int>{0, 1, 2, 3} << -1;
        QTest::newRow("middle button") << int(Qt::MiddleButton) << three << QList<int>{0, 1, 2, 3} << -1;
        QTest::newRow("left on a live handle drags") << int(Qt::LeftButton) << QPointF(760, 427)
                                                     << QList<int>{0, 1, 2, 3} << -1;
    }
    void stacking()
    {
        QFETCH(int, button);
        QFETCH(QPointF, point);
        QFETCH(QList<int>, order);
        QFETCH(int, clicked);
        m_view->setFramePosition(0, QPointF(-1, -1));
        m_view->setFrameSize(0, QSizeF(0.5, 0.5));
        m_view->setFramePosition(1, QPointF(0, 0));
        m_view->setFrameSize(1, QSizeF(0.5, 0.5));
        m_view->setFramePosition(2, QPointF(-0.5, -0.5));
        m_view->setFrameSize(2, QSizeF(0.5, 0.5));
        // The live handles belong to a small hidden rectangle in a corner.
        m_view->setFramePosition(3, QPointF(1, 1));
        m_view->setFrameSize(3, QSizeF(0.1, 0.1));
        m_view->setFrameVisible(3, false);
        m_view->setActiveFrame(3);

        QSignalSpy spy(m_view.data(), &tr4cControlTrackView::signalFrameClicked);
        mouseMove(m_view.data(), point);
        mousePress(m_view.data(), point, Qt::MouseButton(button));
        QCOMPARE(m_view->zOrder(), order);
        QCOMPARE(spy.count(), clicked < 0 ? 0 : 1);
        if (clicked >= 0)
            QCOMPARE(spy.first().first().toInt(), clicked);
        QCOMPARE(m_view->isDragging(), m_view->hoverZone() != 0 && button == Qt::LeftButton);
        mouseRelease(m_view.data(), point, Qt::MouseButton(button));
        QVERIFY(!m_view->isDragging());
    }

    // A widget of another shape than the picture letter-boxes it: the
    // picture keeps its aspect ratio in the middle, black bars fill the
    // rest, and rectangles, zones and drags map into the picture.
    void pictureKeepsItsShape_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("shown");
        QTest::newRow("16:9 picture, 4:3 widget: bars above and below") << QSize(800, 600) << QSize(160, 90)
                                                                        << QRect(0, 75, 800, 450);
        QTest::newRow("4:3 picture, 16:9 widget: bars left and right") << QSize(800, 450) << QSize(120, 90)
                                                                       << QRect(100, 0, 600, 450);
        QTest::newRow("grid, wide widget: the canvas's 16:9") << QSize(1000, 450) << QSize() << QRect(100, 0, 800, 450);
        QTest::newRow("same shape: the whole widget") << QSize(800, 450) << QSize(16, 9) << QRect(0, 0, 800, 450);
    }
    void pictureKeepsItsShape()
    {
        QFETCH(QSize, widget);
        QFETCH(QSize, picture);
        QFETCH(QRect, shown);
        m_view->resize(widget);
        m_view->setBackgroundPixmap(picture.isValid() ? filled(Qt::blue, picture) : QPixmap());
        for (int i = 1; i < 4; ++i)
            m_view->setFrameVisible(i, false);
        m_view->setFramePen(0, QPen(Qt::red));
        QCOMPARE(m_view->pictureRect(), shown);

        const QImage image = m_view->grab().toImage();
        const QColor inside = picture.isValid() ? QColor(Qt::blue) : QColor(Qt::gray);
        QCOMPARE(image.pixelColor(shown.left() + 2, shown.top() + 2), inside);
        QCOMPARE(image.pixelColor(shown.right() - 2, shown.bottom() - 2), inside);
        if (shown.left() > 0) {
            QCOMPARE(image.pixelColor(shown.left() - 2, shown.center().y()), QColor(Qt::black));
            QCOMPARE(image.pixelColor(shown.right() + 2, shown.center().y()), QColor(Qt::black));
        }
        if (shown.top() > 0) {
            QCOMPARE(image.pixelColor(shown.center().x(), shown.top() - 2), QColor(Qt::black));
            QCOMPARE(image.pixelColor(shown.center().x(), shown.bottom() + 2), QColor(Qt::black));
        }

        // The centred half-size rectangle: its left outline a quarter into
        // the picture, its top-left zone on its corner.
        const QRectF frame = m_view->framePixelRect(0);
        QCOMPARE(frame, QRectF(shown.left() + shown.width() / 4.0, shown.top() + shown.height() / 4.0,
                               shown.width() / 2.0, shown.height() / 2.0));
        bool outlined = false;
        for (int dx = -1; dx <= 1; ++dx)
            outlined = outlined || image.pixelColor(int(frame.left()) + dx, int(frame.center().y())) == QColor(Qt::red);
        QVERIFY(outlined);
        mouseMove(m_view.data(), frame.topLeft());
        QCOMPARE(m_view->hoverZone(), 1);

        // Dragging the right edge by a tenth of the picture's width widens
        // the rectangle by 0.1 of the picture; past the picture it stops
        // at the picture's edge, not the widget's.
        mouseMove(m_view.data(), QPointF(frame.right(), frame.center().y()));
        QCOMPARE(m_view->hoverZone(), 4);
        mousePress(m_view.data(), QPointF(frame.right(), frame.center().y()));
        mouseMove(m_view.data(), QPointF(frame.right() + shown.width() / 10.0, frame.center().y()), Qt::LeftButton);
        QVERIFY(std::abs(m_view->frameSize(0).width() - 0.6) < 1e-9);
        mouseMove(m_view.data(), QPointF(widget.width() + 50, frame.center().y()), Qt::LeftButton);
        QVERIFY(std::abs(m_view->frameSize(0).width() - 0.75) < 1e-9);
        QVERIFY(std::abs(m_view->framePixelRect(0).right() - (shown.left() + shown.width())) < 1e-6);
        mouseRelease(m_view.data(), QPointF(widget.width() + 50, frame.center().y()));
    }

    // The handle picture: normal while hovering, active while dragging,
    // normal again after the release, none once the mouse has left.
    void handlePicture()
    {
        m_view->setBackgroundPixmap(filled(Qt::blue, QSize(16, 9)));
        m_view->setHandlePixmap(9, filled(Qt::red));
        m_view->setHandlePixmapActive(9, filled(Qt::green));
        const QPoint centre(400, 225);
        auto colourAtCentre = [&]() { return m_view->grab().toImage().pixelColor(centre); };
        QCOMPARE(colourAtCentre(), QColor(Qt::blue));
        mouseMove(m_view.data(), centre);
        QCOMPARE(colourAtCentre(), QColor(Qt::red));
        mousePress(m_view.data(), centre);
        QCOMPARE(colourAtCentre(), QColor(Qt::green));
        mouseRelease(m_view.data(), centre);
        QCOMPARE(colourAtCentre(), QColor(Qt::red));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_view.data(), &leave);
        QCOMPARE(colourAtCentre(), QColor(Qt::blue));

        // A handle at the border is drawn inside the widget.
        m_view->setFramePosition(0, QPointF(1, 1));
        mouseMove(m_view.data(), QPointF(799, 449) - QPointF(0.5, 0.5));
        QCOMPARE(m_view->hoverZone(), 5);
        m_view->setHandlePixmap(5, filled(Qt::yellow));
        QCOMPARE(m_view->grab().toImage().pixelColor(785, 435), QColor(Qt::yellow));
    }

    // Painting: the grid without a background picture, each rectangle's
    // outline in its pen with a shadow below right, the label outside its
    // top-left corner, the active label on the active rectangle, nothing
    // for a hidden rectangle.
    void painting()
    {
        for (int i = 1; i < 4; ++i)
            m_view->setFrameVisible(i, false);
        m_view->setFramePen(0, QPen(Qt::red));
        m_view->setLabelPixmap(0, filled(Qt::yellow, QSize(30, 16)));
        m_view->setLabelPixmapActive(0, filled(Qt::cyan, QSize(30, 16)));
        m_view->setActiveFrame(1);
        // Painting extents 799 x 449: left 199.75, top 112.25.
        QImage image = m_view->grab().toImage();
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::gray));
        QVERIFY(image.pixelColor(400, 225).red() < 64); // the grid's middle cross, a thin black pen
        auto redNear = [&](int x, int y) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (image.pixelColor(x + dx, y) == QColor(Qt::red))
                    return x + dx;
            }
            return -1;
        };
        const int outline = redNear(200, 300);
        QVERIFY(outline >= 0);
        QVERIFY(std::abs(image.pixelColor(outline + 1, 300).red() - image.pixelColor(50, 50).red() / 2) <= 2);
        QCOMPARE(image.pixelColor(175, 118), QColor(Qt::yellow));
        m_view->setActiveFrame(0);
        image = m_view->grab().toImage();
        QCOMPARE(image.pixelColor(175, 118), QColor(Qt::cyan));
        m_view->setFrameVisible(0, false);
        image = m_view->grab().toImage();
        QCOMPARE(image.pixelColor(175, 118), QColor(Qt::gray));
        QCOMPARE(image.pixelColor(outline, 300), QColor(Qt::gray));
    }

    // The model holds the size in canvas pixels: 3840 x 2160 is half the
    // picture, and stored back exactly; a missing record loads as zeros.
    void loadAndStore()
    {
        tr4cModelRuntime runtime;
        tr4cTrackerRuntime::instance()->setModel(&runtime);
        tr4cDataRuntimeFrame* frame = runtime.frame(1, 2);
        frame->setX(0.5);
        frame->setY(-0.25);
        frame->setWidth(3840.0);
        frame->setHeight(2160.0);
        runtime.commitTrack(1, 2, *frame);
        m_view->setTrack(1);
        QCOMPARE(m_view->frameSize(2), QSizeF(0.5, 0.5));
        QCOMPARE(m_view->framePosition(2), QPointF(0.5, -0.25));

        frame = runtime.frame(1, 2);
        frame->setX(0.0);
        frame->setWidth(100.0);
        runtime.commitTrack(1, 2, *frame);
        QSignalSpy notified(&runtime, &tr4cModelRuntime::signalNotifyFrame1);
        m_view->slotFrameGeometryChanged(2);
        QCOMPARE(notified.count(), 1);
        frame = runtime.frame(1, 2);
        QVERIFY(frame->x() == 0.5 && frame->y() == -0.25);
        QVERIFY(frame->width() == 3840.0 && frame->height() == 2160.0);

        m_view->setTrack(5);
        QCOMPARE(m_view->frameSize(3), QSizeF(0.0, 0.0));
        QCOMPARE(m_view->framePosition(3), QPointF(0.0, 0.0));
        QVERIFY(m_view->isFrameVisible(3));
        m_view->slotFrameGeometryChanged(3);
        tr4cTrackerRuntime::instance()->setModel(nullptr);
    }

    // Indexes outside 0..3 are ignored by the setters; the getters give
    // the defaults.
    void outOfRangeIndexes()
    {
        m_view->setFramePosition(4, QPointF(0.5, 0.5));
        m_view->setFrameSize(-1, QSizeF(0.1, 0.1));
        m_view->setFramePen(7, QPen(Qt::red));
        m_view->setHandlePixmap(10, filled(Qt::red));
        QCOMPARE(m_view->framePosition(4), QPointF(0, 0));
        QCOMPARE(m_view->frameSize(-1), QSizeF(0.5, 0.5));
        QCOMPARE(m_view->framePen(7), QPen());
        // An active index outside 0..3 hovers a centred half-size
        // rectangle but starts no drag.
        m_view->setActiveFrame(6);
        mouseMove(m_view.data(), QPointF(400, 225));
        QCOMPARE(m_view->hoverZone(), 9);
        mousePress(m_view.data(), QPointF(400, 225));
        QVERIFY(!m_view->isDragging());
    }

private:
    // The zone's handle point on a pixel rectangle.
    static QPointF handlePointOf(const QRectF& rRect, int iZone)
    {
        const QPointF c = rRect.center();
        switch (iZone) {
        case 1: return rRect.topLeft();
        case 2: return QPointF(c.x(), rRect.top());
        case 3: return rRect.topRight();
        case 4: return QPointF(rRect.right(), c.y());
        case 5: return rRect.bottomRight();
        case 6: return QPointF(c.x(), rRect.bottom());
        case 7: return rRect.bottomLeft();
        case 8: return QPointF(rRect.left(), c.y());
        default: return c;
        }
    }

    QScopedPointer<tr4cTestTrackView> m_view;
};

QTEST_MAIN(tst_tr4cControlTrackView)
#include "tst_tr4cControlTrackView.moc"
