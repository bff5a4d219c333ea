/*
 * Paints a device's connection panel: a background picture, state pictures for genlock, inputs and
 * outputs, LEDs, and a fading tool tip beside the hovered connector. Setters store state, and
 * those for shown states also ask for a paced paint. shownLayers() turns the state into an ordered
 * list used both by prepareShownPictures(), which has pictures scaled ahead, and by paintEvent().
 * Positions and connector areas are in the background picture's coordinates, and fit() supplies
 * the scale and offset to the widget. The tool tip reads its values from the backend model under
 * the lock while it is painted.
 */
#include "Tarn-Common/widgets/controls/tr4cControlConnection.h"

#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/controls/tr4cManagerPictures.h"
#include "Tarn-Common/widgets/controls/tr4cViewPacing.h"
#include "common/utils/tcPointerChecker.h"

#include <QImageReader>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>

namespace Vek {

namespace {

// Where the input connectors' formats are kept: HardwareInputs of the
// track, under the key.
struct ConnectorSource
{
    int track;
    int (tr4cDataBackendHardwareInputs::*format)() const;
};

using H = tr4cDataBackendHardwareInputs;
// The position in the table is the connector number, so the order must not change: connector 6
// reads hdmi from the inputs of track 1.
const ConnectorSource s_connectorSources[] = {
    {0, &H::dp},   // 0  input 1 DisplayPort
    {0, &H::hdmi}, // 1  input 1 HDMI
    {0, &H::sdi1}, // 2
    {0, &H::sdi2}, // 3
    {0, &H::sdi3}, // 4
    {0, &H::sdi4}, // 5
    {1, &H::hdmi}, // 6  input 2 HDMI
    {1, &H::sdi1}, // 7
    {1, &H::sdi2}, // 8
    {1, &H::sdi3}, // 9
    {1, &H::sdi4}, // 10
};
// toolTipValues() indexes the table with numbers below GenlockConnector; a table that is too short
// would be read past its end.
static_assert(sizeof(s_connectorSources) / sizeof(s_connectorSources[0]) == tr4cControlConnection::GenlockConnector,
              "one source per input connector");

const QColor s_toolTipBlue(48, 140, 198);

qint64 pictureBytes(const QPixmap& rPicture)
{
    // Widened to 64 bits before the first multiplication. The depth is in bits: 1000 by 500 pixels
    // at 32 bits make 2000000 bytes.
    return qint64(rPicture.width()) * rPicture.height() * rPicture.depth() / 8;
}

// The pictures' store; none once the application is going.
void keepPicturesAlive()
{
    if (tr4cManagerPictures* pictures = tr4cManagerPictures::instance())
        pictures->keepAlive();
}

} // namespace

tr4cControlConnection::tr4cControlConnection(QWidget* parent) : QWidget(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_fade);
    checker.add(m_paints);
    // The fade reaches the alpha through the property's name, which the compiler does not check;
    // renaming the property must change this string too.
    m_fade = new QPropertyAnimation(this, QByteArrayLiteral("toolTipAlpha"), this);
    m_paints = new tr4cViewPacing::PacedWidget(this);
    checker.check();

    // No end value: the first hover always starts a fade-in.
    m_fade->setStartValue(m_toolTipAlpha);
    // Without tracking, Qt sends move events only while a button is held, and hovering would show
    // no tool tip.
    setMouseTracking(true);
    retranslate();
}

tr4cControlConnection::~tr4cControlConnection() = default;

tr4cControlConnection::Picture tr4cControlConnection::Picture::fromPixmap(const QPixmap& rPixmap)
{
    Picture picture;
    picture.pixmap = rPixmap;
    // The size is kept in logical pixels: a 200 by 100 pixmap with a device pixel ratio of 2
    // counts as 100 by 50.
    picture.size = (QSizeF(rPixmap.size()) / rPixmap.devicePixelRatioF()).toSize();
    return picture;
}

tr4cControlConnection::Picture tr4cControlConnection::Picture::fromPath(const QString& rPath)
{
    Picture picture;
    picture.path = rPath;
    // The header only; the pixels are decoded when the picture shows.
    picture.size = QImageReader(rPath).size();
    // A file whose size cannot be read loses its path, so it is handled like a picture that was
    // not set.
    if (!picture.size.isValid())
        picture.path.clear();
    // Decoded ahead, off this thread, so the first paint that shows it
    // only scales it.
    if (tr4cManagerPictures* pictures = tr4cManagerPictures::instance())
        pictures->prepare(picture.path);
    return picture;
}

QPixmap tr4cControlConnection::Picture::decoded() const
{
    // A pixmap handed in wins over the path; with neither, the result is a null pixmap.
    if (!pixmap.isNull() || path.isEmpty())
        return pixmap;
    // Read past the pixmap cache, which would keep every state's picture.
    return QPixmap::fromImage(QImageReader(path).read());
}

void tr4cControlConnection::setBackgroundPixmap(const QPixmap& rPixmap)
{
    m_background = Picture::fromPixmap(rPixmap);
    update();
}

void tr4cControlConnection::setBackgroundPicture(const QString& rPath)
{
    m_background = Picture::fromPath(rPath);
    keepPicturesAlive();
    // The background decides the fit, so a new one can change the shown size of the other layers
    // as well.
    prepareShownPictures();
    update();
}

void tr4cControlConnection::setGenlockPicture(bool bState, const QString& rPath)
{
    // Only files the picture under its state, replacing an earlier one. No paint is asked for
    // here; the picture shows with the next paint in that state.
    m_genlockPixmaps.insert(bState, Picture::fromPath(rPath));
    keepPicturesAlive();
}

void tr4cControlConnection::setInput1Picture(int iState, const QString& rPath)
{
    m_input1Pixmaps.insert(iState, Picture::fromPath(rPath));
    keepPicturesAlive();
}

void tr4cControlConnection::setInput2Picture(int iState, const QString& rPath)
{
    m_input2Pixmaps.insert(iState, Picture::fromPath(rPath));
    keepPicturesAlive();
}

void tr4cControlConnection::setOutputsPicture(int iState, const QString& rPath)
{
    m_outputsPixmaps.insert(iState, Picture::fromPath(rPath));
    keepPicturesAlive();
}

void tr4cControlConnection::setGenlockPixmap(bool bState, const QPixmap& rPixmap)
{
    m_genlockPixmaps.insert(bState, Picture::fromPixmap(rPixmap));
}

void tr4cControlConnection::setGenlockEnabled(bool bEnabled)
{
    // Answers repeat what is shown: no paint for them.
    if (m_genlockEnabled == bEnabled)
        return;
    m_genlockEnabled = bEnabled;
    schedulePaint();
}

void tr4cControlConnection::setGenlockShown(bool bShown)
{
    if (m_genlockShown == bShown)
        return;
    m_genlockShown = bShown;
    schedulePaint();
}

void tr4cControlConnection::setGenlockPosition(const QPoint& rPosition)
{
    m_genlockPosition = rPosition;
}

void tr4cControlConnection::setInput1Pixmap(int iState, const QPixmap& rPixmap)
{
    m_input1Pixmaps.insert(iState, Picture::fromPixmap(rPixmap));
}

void tr4cControlConnection::setInput2Pixmap(int iState, const QPixmap& rPixmap)
{
    m_input2Pixmaps.insert(iState, Picture::fromPixmap(rPixmap));
}

void tr4cControlConnection::setInput1State(int iState)
{
    // Answers repeat what is shown: no paint for them.
    if (m_input1State == iState)
        return;
    m_input1State = iState;
    schedulePaint();
}

void tr4cControlConnection::setInput2State(int iState)
{
    // Answers repeat what is shown: no paint for them.
    if (m_input2State == iState)
        return;
    m_input2State = iState;
    schedulePaint();
}

void tr4cControlConnection::setInputsPosition(const QPoint& rPosition)
{
    m_inputsPosition = rPosition;
}

void tr4cControlConnection::setOutputsPixmap(int iState, const QPixmap& rPixmap)
{
    m_outputsPixmaps.insert(iState, Picture::fromPixmap(rPixmap));
}

void tr4cControlConnection::setOutputsState(int iState)
{
    // Answers repeat what is shown: no paint for them.
    if (m_outputsState == iState)
        return;
    m_outputsState = iState;
    schedulePaint();
}

void tr4cControlConnection::setOutputsOverlayState(int iState)
{
    // Answers repeat what is shown: no paint for them.
    if (m_outputsOverlayState == iState)
        return;
    // The overlay picks from the same pictures as the outputs state and is drawn at the same
    // position, above it. A state without a picture draws nothing.
    m_outputsOverlayState = iState;
    schedulePaint();
}

void tr4cControlConnection::setOutputsPosition(const QPoint& rPosition)
{
    m_outputsPosition = rPosition;
}

void tr4cControlConnection::setLedPixmap(int iColor, const QPixmap& rPixmap)
{
    m_ledPixmaps.insert(iColor, Picture::fromPixmap(rPixmap));
}

void tr4cControlConnection::setLedPosition(int iLed, const QPoint& rPosition)
{
    m_ledPositions.insert(iLed, rPosition);
}

void tr4cControlConnection::removeLedPosition(int iLed)
{
    // The LED's colour stays stored, so setting a position again brings the LED back in its last
    // colour.
    m_ledPositions.remove(iLed);
}

void tr4cControlConnection::setLedColor(int iLed, int iColor)
{
    auto it = m_ledColors.find(iLed);
    // Looked up with find() and not value(), so a first colour of 0 is told apart from an LED that
    // has no colour yet.
    if (it != m_ledColors.end() && it.value() == iColor)
        return;
    m_ledColors.insert(iLed, iColor);
    schedulePaint();
}

void tr4cControlConnection::setConnectorRect(int iConnector, const QRectF& rRect)
{
    m_connectorRects.insert(iConnector, rRect);
}

void tr4cControlConnection::schedulePaint()
{
    // Scaling is asked for before the paint, which gives the pictures' store a head start on the
    // new state.
    prepareShownPictures();
    m_paints->requestPaint();
}

int tr4cControlConnection::paintCount() const
{
    return m_paints->paintCount();
}

void tr4cControlConnection::setToolTipAlpha(int iAlpha)
{
    if (iAlpha == m_toolTipAlpha)
        return;
    m_toolTipAlpha = iAlpha;
    // The fade is (re)started from inside the paint; asking for another
    // paint from there would paint for ever.
    if (!m_painting)
        update();
}

void tr4cControlConnection::retranslate()
{
    // Column 0 holds the translated captions; column 1 is filled with the values by drawToolTip().
    // Call this again after a language change, as the captions are stored texts.
    m_texts[0][0] = tr("Format:");
    m_texts[1][0] = tr("Resolution:");
    m_texts[2][0] = tr("FPS:");
    m_texts[3][0] = tr("Mode:");
}

QString tr4cControlConnection::toolTipText(int iRow, int iColumn) const
{
    if (iRow < 0 || iRow >= Rows || iColumn < 0 || iColumn > 1)
        return QString();
    return m_texts[iRow][iColumn];
}

QStringList tr4cControlConnection::toolTipValues(int iConnector) const
{
    // This value stays when the model, its item or the connector number is missing, and the rows
    // are then made from it like any other format.
    int format = 0;
    bool locked = false;
    {
        // The block ends the lock early: only the two copied values leave it, and the text is made
        // without holding the backend.
        tr4cLockerBackend locker;
        if (tr4cModelBackend* model = tr4cLockerBackend::model()) {
            if (iConnector == GenlockConnector) {
                if (const tr4cDataBackendGenlock* genlock = model->genlock()) {
                    format = genlock->format();
                    locked = genlock->locked();
                }
            } else if (iConnector >= 0 && iConnector < GenlockConnector) {
                const ConnectorSource& source = s_connectorSources[iConnector];
                if (const tr4cDataBackendHardwareInputs* inputs = model->hardwareInputs(source.track))
                    format = (inputs->*source.format)();
            }
        }
    }

    const auto videoFormat = tr40Telegram::VideoFormat(format);
    const QSize size = tr40UtilsTelegramValues::videoFormatSize(videoFormat);
    const double rate = tr40UtilsTelegramValues::videoFormatFrameRate(videoFormat);
    // Without a usable size both the resolution and the mode row show dashes; the frame rate is
    // judged on its own.
    const bool sized = size.width() >= 1 && size.height() >= 1;
    const QString none = QStringLiteral("---");

    QStringList values;
    values << translatedValueText(videoFormatToString(videoFormat));
    values << (sized ? QStringLiteral("%1x%2").arg(size.width()).arg(size.height()) : none);
    // The default locale sets the decimal sign, 59.94 or 59,94. The genlock input adds its lock
    // state to the same row, also when the rate is only dashes.
    QString fps = rate > 0.0 ? QLocale().toString(rate, 'f', 2) : none;
    if (iConnector == GenlockConnector)
        fps += QStringLiteral(" / %1").arg(locked ? tr("Locked") : tr("Not Locked"));
    values << fps;
    values << (sized ? translatedValueText(videoModeToString(tr40UtilsTelegramValues::videoFormatScanMode(videoFormat)))
                     : none);
    return values;
}

tr4cControlConnection::Fit tr4cControlConnection::fit() const
{
    Fit result;
    if (m_background.isNull())
        return result;
    const double pw = m_background.size.width();
    const double ph = m_background.size.height();
    // A reserved strip wider than the widget would make the room zero or negative; one pixel is
    // kept so the width ratio stays positive.
    const double room = std::max(1, width() - m_reservedRight);
    // Pictures are shrunk but not enlarged. Example: a 1000 by 500 picture in a 900 by 600 widget
    // with 100 reserved has a room of 800, so the scale is min(0.8, 1.2) = 0.8. It shows at 800 by
    // 400; offsetX is min(50, 0) = 0 and offsetY is 100.
    if (pw > room || ph > height())
        result.scale = std::min(room / pw, height() / ph);
    // In screen pixels, so the shrunk picture sits in the middle too, unless
    // the middle reaches into the reserved strip.
    result.offsetX = std::min((width() - pw * result.scale) / 2.0, room - pw * result.scale);
    result.offsetY = (height() - ph * result.scale) / 2.0;
    return result;
}

void tr4cControlConnection::setReservedRight(int iPixels)
{
    if (m_reservedRight == iPixels)
        return;
    m_reservedRight = iPixels;
    // The strip changes the room in fit() and with it possibly the size of each layer.
    prepareShownPictures();
    update();
}

double tr4cControlConnection::scale() const
{
    return fit().scale;
}

QPointF tr4cControlConnection::offset() const
{
    const Fit f = fit();
    return QPointF(f.offsetX, f.offsetY);
}

QRectF tr4cControlConnection::connectorScreenRect(int iConnector) const
{
    // An unknown connector gives an empty rectangle and leaves by the same test. With scale 0.8
    // and offset (0, 100), an area at (100, 50) of 20 by 10 becomes (80, 140) of 16 by 8.
    const QRectF area = m_connectorRects.value(iConnector);
    // An area of negative size is a connector the panel does not have;
    // QRectF would still find points in it, left of and above its corner.
    if (!area.isValid())
        return QRectF();
    const Fit f = fit();
    return QRectF(area.x() * f.scale + f.offsetX, area.y() * f.scale + f.offsetY, area.width() * f.scale,
                  area.height() * f.scale);
}

int tr4cControlConnection::connectorAt(const QPointF& rPosition) const
{
    // Where areas overlap, the first hit in the map's order wins; -1 means that no connector is
    // under the position.
    for (auto it = m_connectorRects.constBegin(); it != m_connectorRects.constEnd(); ++it) {
        const QRectF area = connectorScreenRect(it.key());
        if (area.isValid() && area.contains(rPosition))
            return it.key();
    }
    return -1;
}

void tr4cControlConnection::mouseMoveEvent(QMouseEvent* event)
{
    const int connector = connectorAt(event->localPos());
    // Moves within one connector cost no paint. The connector just left is remembered, because its
    // tool tip must still be drawn while it fades out.
    if (connector != m_hoveredConnector) {
        m_previousConnector = m_hoveredConnector;
        m_hoveredConnector = connector;
        update();
    }
    event->accept();
}

void tr4cControlConnection::fadeTo(int iEnd)
{
    // Each paint with a tool tip calls this. Without the test, every step of the fade would start
    // the fade again.
    if (m_fade->endValue() == QVariant(iEnd))
        return;
    m_fade->stop();
    // Starting from the current alpha keeps a reversal smooth: leaving at 100 fades from 100 down,
    // not from 255.
    m_fade->setStartValue(m_toolTipAlpha);
    m_fade->setEndValue(iEnd);
    m_fade->setDuration(FadeDuration);
    m_fade->start();
}

qint64 tr4cControlConnection::shownPictureBytes() const
{
    qint64 bytes = 0;
    for (const tr4cManagerPictures::Made& made : m_shown)
        bytes += pictureBytes(made.pixmap);
    return bytes;
}

QSize tr4cControlConnection::shownSize(const Picture& rPicture, const Fit& rFit) const
{
    const double ratio = devicePixelRatioF();
    // The result is in device pixels: a picture 400 wide at scale 0.5 and ratio 1.5 is made 300
    // wide.
    return QSize(qRound(rPicture.size.width() * rFit.scale * ratio), qRound(rPicture.size.height() * rFit.scale * ratio));
}

QList<QPair<QPoint, const tr4cControlConnection::Picture*>> tr4cControlConnection::shownLayers() const
{
    // Gives a pointer into the member map, or null for a state without a picture. The list is for
    // immediate use; a setter that changes the maps can leave its pointers dangling.
    auto layer = [](const auto& rMap, auto key) {
        auto it = rMap.constFind(key);
        return it == rMap.constEnd() ? nullptr : &it.value();
    };
    // The order is the paint order: the background lies at the bottom, the overlay covers the
    // outputs state, and the LEDs come last.
    QList<QPair<QPoint, const Picture*>> layers{
        {QPoint(0, 0), &m_background},
        {m_genlockPosition, m_genlockShown ? layer(m_genlockPixmaps, m_genlockEnabled) : nullptr},
        {m_inputsPosition, layer(m_input1Pixmaps, m_input1State)},
        {m_inputsPosition, layer(m_input2Pixmaps, m_input2State)},
        {m_outputsPosition, layer(m_outputsPixmaps, m_outputsState)},
        {m_outputsPosition, layer(m_outputsPixmaps, m_outputsOverlayState)},
    };
    for (auto it = m_ledColors.constBegin(); it != m_ledColors.constEnd(); ++it) {
        // An LED needs both a colour and a position; with a colour alone it is left out.
        auto position = m_ledPositions.constFind(it.key());
        if (position != m_ledPositions.constEnd())
            layers.append({position.value(), layer(m_ledPixmaps, it.value())});
    }
    return layers;
}

void tr4cControlConnection::prepareShownPictures()
{
    // Until the window shows, its size is not the one it will paint at.
    tr4cManagerPictures* pictures = tr4cManagerPictures::instance();
    if (!pictures || !window()->isVisible())
        return;
    const Fit f = fit();
    const double ratio = devicePixelRatioF();
    for (const auto& layer : shownLayers()) {
        // Pictures handed in as pixmaps have no path to read from and are left to draw().
        const Picture* picture = layer.second;
        if (!picture || picture->path.isEmpty())
            continue;
        const QSize size = shownSize(*picture, f);
        // Size, ratio and key must be worked out just as in draw(), or this test would look for a
        // picture under a different key.
        const QString key = tr4cManagerPictures::madeKey(picture->path, picture->pixmap, size, ratio);
        // Skipped are pictures shown at their own size, those held from the last paint and those
        // already made. At ratio 2 a 100 by 50 picture is wanted at 200 by 100, so it is scaled
        // ahead even when the fit does not shrink it.
        if (size != picture->size && !m_shown.contains(key) && !pictures->hasMade(key))
            pictures->prepareScaled(picture->path, size);
    }
}

void tr4cControlConnection::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The window's first paint follows its showing at once; the reader
    // scales the panel meanwhile.
    prepareShownPictures();
}

void tr4cControlConnection::draw(QPainter& rPainter, const QPoint& rPosition, const Picture* pPicture,
                                 const Fit& rFit, QHash<QString, tr4cManagerPictures::Made>& rShown)
{
    if (!pPicture || pPicture->isNull())
        return;
    const double ratio = devicePixelRatioF();
    const QSize size = shownSize(*pPicture, rFit);
    const QString key = tr4cManagerPictures::madeKey(pPicture->path, pPicture->pixmap, size, ratio);
    // Looked up from near to far: this paint's pictures, as several LEDs can share one, then those
    // of the last paint, and only then the shared store.
    tr4cManagerPictures::Made picture = rShown.value(key);
    if (picture.pixmap.isNull())
        picture = m_shown.value(key);
    if (picture.pixmap.isNull()) {
        // Made once for every panel.
        if (tr4cManagerPictures* pictures = tr4cManagerPictures::instance())
            picture = pictures->made(pPicture->path, pPicture->pixmap, size, ratio);
    }
    // A picture that could not be had is not recorded either, so the next paint asks for it again.
    if (picture.pixmap.isNull())
        return;
    rShown.insert(key, picture);
    // Whole pixels: a copy, never a resampling.
    const QPoint offset(qRound(picture.offset.x() / ratio), qRound(picture.offset.y() / ratio));
    // The painter is already moved by the fit's offset, so only the position is scaled here, and
    // rounded: x = 101 at scale 0.5 gives 51. The picture's own offset was divided by the ratio
    // above, not by the scale.
    rPainter.drawPixmap(QPoint(qRound(rPosition.x() * rFit.scale), qRound(rPosition.y() * rFit.scale)) + offset,
                        picture.pixmap);
}

void tr4cControlConnection::paintEvent(QPaintEvent*)
{
    m_painting = true;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setPen(Qt::black);
    // The outline reaches one pixel beyond the given size, so width and height less one put it on
    // the last column and row.
    painter.drawRect(0, 0, width() - 1, height() - 1);

    const Fit f = fit();
    // Whole pixels, so that an unscaled picture stays sharp.
    painter.translate(int(f.offsetX), int(f.offsetY));

    // Each picture is made once at the size it is shown at (device pixels
    // included) and kept while it shows; a paint only copies. Pictures
    // made recently stay shared between all panels, so a state or size
    // that comes back is not decoded again.
    QHash<QString, tr4cManagerPictures::Made> shown;
    auto draw = [&](const QPoint& rPosition, const Picture* pPicture) {
        this->draw(painter, rPosition, pPicture, f, shown);
    };
    for (const auto& layer : shownLayers())
        draw(layer.first, layer.second);
    // What no longer shows is dropped, here and, once the panel has been
    // still for a while, from the pictures kept for all panels.
    m_shown.swap(shown);
    keepPicturesAlive();
    // Must come after the layers, which are already at their final size and would be shrunk twice.
    // The tool tip is laid out in picture coordinates and needs the scale.
    if (f.scale != 1.0)
        painter.scale(f.scale, f.scale);

    // The hovered connector takes precedence. Moving straight from one connector to another keeps
    // the end value 255, so the box changes place without a new fade.
    if (m_hoveredConnector != -1) {
        fadeTo(255);
        drawToolTip(painter, m_hoveredConnector);
    } else if (m_previousConnector != -1) {
        fadeTo(0);
        drawToolTip(painter, m_previousConnector);
    }
    m_painting = false;
}

QRectF tr4cControlConnection::toolTipRect(int iConnector) const
{
    const QRectF area = m_connectorRects.value(iConnector);
    // In picture coordinates: a connector at x = 1000 and 20 wide gets its box from 1040 to 1260,
    // starting 50 above the connector's top.
    const QRectF right(area.x() + area.width() + 20, area.y() - 50, 220, 80);
    // A box that would run past the widget's right edge, where it would be
    // cut off (the genlock input's always is on a fitted panel), goes to
    // the connector's left instead.
    const Fit f = fit();
    // Undoes the paint's offset and scale to find the widget's edge in picture coordinates. The
    // full width counts, so the box may lie over the reserved strip.
    const double visibleRight = (width() - f.offsetX) / f.scale;
    if (right.right() <= visibleRight)
        return right;
    // Mirrors the gap of 20: the box from 1040 to 1260 moves by 220 + 40 + 20 = 280 to 760 to 980,
    // ending 20 before the connector.
    const QRectF left = right.translated(-(right.width() + 40 + area.width()), 0);
    const double visibleLeft = -f.offsetX / f.scale;
    if (left.left() >= visibleLeft)
        return left;
    // No room on either side: the box keeps within the right edge.
    return right.translated(std::max(visibleLeft, visibleRight - right.width()) - right.left(), 0);
}

void tr4cControlConnection::drawToolTip(QPainter& rPainter, int iConnector)
{
    const int alpha = m_toolTipAlpha;
    const QRectF area = m_connectorRects.value(iConnector);
    const double x = area.x();
    const double y = area.y();
    const double w = area.width();
    const double h = area.height();

    rPainter.setRenderHint(QPainter::Antialiasing, true);
    QColor blue = s_toolTipBlue;
    blue.setAlpha(alpha);
    QPen pen(blue, 3.0, Qt::SolidLine, Qt::FlatCap);
    rPainter.setPen(pen);
    rPainter.setBrush(Qt::NoBrush);
    rPainter.drawRect(int(x), int(y), int(w), int(h));

    const QRectF box = toolTipRect(iConnector);
    // The leader leaves on the side where the box's centre lies. Its last point is 20 from the
    // connector, which is the near edge of a box placed at the usual gap.
    if (box.center().x() >= x + w / 2) {
        const QPointF leader[] = {QPointF(x + w, y), QPointF(x + w + 10, y - 20), QPointF(x + w + 20, y - 20)};
        rPainter.drawPolyline(leader, 3);
    } else {
        const QPointF leader[] = {QPointF(x, y), QPointF(x - 10, y - 20), QPointF(x - 20, y - 20)};
        rPainter.drawPolyline(leader, 3);
    }

    rPainter.fillRect(box, QColor(0, 0, 0, int(alpha * 0.9)));
    rPainter.drawRect(box);

    // Text appears only in the upper half of the fade; below that the backend is not locked or
    // read at all.
    if (alpha <= 128)
        return;
    // Read anew at each paint, so a format that changes while the tool tip is up shows with the
    // next paint.
    const QStringList values = toolTipValues(iConnector);
    for (int row = 0; row < Rows; ++row)
        m_texts[row][1] = values.value(row);
    // Rows are 16 apart and columns 90: row 2, column 1 starts at 100 from the left, with its
    // baseline 52 below the top of the box.
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < 2; ++column)
            rPainter.drawText(int(box.left() + 10 + 90 * column), int(box.top() + 20 + 16 * row), m_texts[row][column]);
    }
}

} // namespace Vek
