#pragma once

#include "Tarn-Common/widgets/controls/tr4cManagerPictures.h"
#include "Tarn-Common/widgets/controls/tr4cViewPacing.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;
class QPropertyAnimation;

namespace Vek {

// The device's rear panel painted from layers: the panel, the genlock,
// input and output layers chosen by their states, and one LED per input
// connector in the colour of the signal found. Resting the pointer on a
// connector fades in a box with that signal's format, read from the
// backend model. Positions and areas are in pixels of the panel picture;
// a widget smaller than the picture shrinks it, a larger one centres it.
//
// Connectors 0 to 5 are input 1 (DisplayPort, HDMI, SDI 1 to 4), 6 to 10
// input 2 (HDMI, SDI 1 to 4), 11 the genlock input.
class tr4cControlConnection : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int toolTipAlpha READ toolTipAlpha WRITE setToolTipAlpha)
public:
    static constexpr int ConnectorCount = 12;
    static constexpr int GenlockConnector = 11;
    static constexpr int FadeDuration = 250;

    explicit tr4cControlConnection(QWidget* parent = nullptr);
    ~tr4cControlConnection() override;

    // Every picture is copied; the copy it replaces is freed. A picture
    // given by its file instead is decoded ahead by tr4cManagerPictures,
    // handed to the first paint that shows it, and kept only at the size it
    // shows at.
    void setBackgroundPixmap(const QPixmap& rPixmap);
    void setBackgroundPicture(const QString& rPath);
    void setGenlockPicture(bool bState, const QString& rPath);
    void setInput1Picture(int iState, const QString& rPath);
    void setInput2Picture(int iState, const QString& rPath);
    void setOutputsPicture(int iState, const QString& rPath);
    void setGenlockPixmap(bool bState, const QPixmap& rPixmap);
    void setGenlockEnabled(bool bEnabled);
    // Without it the genlock layer is left out (its state not read).
    void setGenlockShown(bool bShown);
    void setGenlockPosition(const QPoint& rPosition);
    void setInput1Pixmap(int iState, const QPixmap& rPixmap);
    void setInput2Pixmap(int iState, const QPixmap& rPixmap);
    void setInput1State(int iState);
    void setInput2State(int iState);
    void setInputsPosition(const QPoint& rPosition);
    // Shared by the outputs layer and the overlay drawn over it.
    void setOutputsPixmap(int iState, const QPixmap& rPixmap);
    void setOutputsState(int iState);
    void setOutputsOverlayState(int iState);
    void setOutputsPosition(const QPoint& rPosition);
    void setLedPixmap(int iColor, const QPixmap& rPixmap);
    void setLedPosition(int iLed, const QPoint& rPosition);
    // The LED is no longer drawn, whatever its colour.
    void removeLedPosition(int iLed);
    void setLedColor(int iLed, int iColor);
    void setConnectorRect(int iConnector, const QRectF& rRect);

    int toolTipAlpha() const { return m_toolTipAlpha; }
    void setToolTipAlpha(int iAlpha);

    void retranslate();

    // What the control shows, for its host and tests.
    bool genlockEnabled() const { return m_genlockEnabled; }
    bool genlockShown() const { return m_genlockShown; }
    int input1State() const { return m_input1State; }
    int input2State() const { return m_input2State; }
    int outputsState() const { return m_outputsState; }
    int outputsOverlayState() const { return m_outputsOverlayState; }
    // -1 for an LED without a colour.
    int ledColor(int iLed) const { return m_ledColors.value(iLed, -1); }
    bool hasLedPosition(int iLed) const { return m_ledPositions.contains(iLed); }
    QPoint ledPosition(int iLed) const { return m_ledPositions.value(iLed); }
    QPoint genlockPosition() const { return m_genlockPosition; }
    QPoint inputsPosition() const { return m_inputsPosition; }
    QPoint outputsPosition() const { return m_outputsPosition; }
    // In panel pixels, as set; a null rectangle for a connector never set.
    QRectF connectorRect(int iConnector) const { return m_connectorRects.value(iConnector); }
    // The pictures held, decoded where given by file; null where none was set.
    QPixmap backgroundPixmap() const { return m_background.decoded(); }
    QPixmap genlockPixmap(bool bState) const { return m_genlockPixmaps.value(bState).decoded(); }
    QPixmap input1Pixmap(int iState) const { return m_input1Pixmaps.value(iState).decoded(); }
    QPixmap input2Pixmap(int iState) const { return m_input2Pixmaps.value(iState).decoded(); }
    QPixmap outputsPixmap(int iState) const { return m_outputsPixmaps.value(iState).decoded(); }
    // The pictures drawn by the last paint, at the size they show at.
    int shownPictureCount() const { return m_shown.size(); }
    // Their pixels, for tests.
    qint64 shownPictureBytes() const;
    // Changes of state are painted at the pace of tr4cViewPacing::PacedWidget.
    int paintCount() const;
    QPixmap ledPixmap(int iColor) const { return m_ledPixmaps.value(iColor).decoded(); }
    int hoveredConnector() const { return m_hoveredConnector; }
    int previousConnector() const { return m_previousConnector; }
    QPropertyAnimation* fadeAnimation() const { return m_fade; }
    // Row 0 to 3 (format, resolution, frame rate, mode); column 0 the
    // caption, 1 the value as last painted.
    QString toolTipText(int iRow, int iColumn) const;
    // The connector's box in panel pixels: right of the connector, or left
    // of it where the widget would cut it off.
    QRectF toolTipRect(int iConnector) const;
    // The four values of the connector's box, read from the backend now.
    QStringList toolTipValues(int iConnector) const;

    // The fit of the panel into the widget: a picture point p lands on
    // the screen at p * scale + offset.
    double scale() const;
    QPointF offset() const;
    // The connector's hover area on the screen; empty when it has none.
    QRectF connectorScreenRect(int iConnector) const;
    // A strip at the right edge the picture keeps clear of (the legend's):
    // the picture moves left of it, and shrinks when the rest is too narrow.
    void setReservedRight(int iPixels);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int Rows = 4;

    struct Fit
    {
        double scale = 1.0;
        double offsetX = 0.0;
        double offsetY = 0.0;
    };
    Fit fit() const;
    int connectorAt(const QPointF& rPosition) const;
    void fadeTo(int iEnd);
    void schedulePaint();
    void drawToolTip(QPainter& rPainter, int iConnector);

    // A layer's picture: a pixmap, or the file it is decoded from.
    struct Picture
    {
        QPixmap pixmap;
        QString path;
        // The picture's size in device-independent pixels.
        QSize size;

        static Picture fromPixmap(const QPixmap& rPixmap);
        static Picture fromPath(const QString& rPath);
        bool isNull() const { return pixmap.isNull() && path.isEmpty(); }
        QPixmap decoded() const;
    };
    // The picture's size on the screen, in device pixels.
    QSize shownSize(const Picture& rPicture, const Fit& rFit) const;
    // The layers the next paint shows, in their order.
    QList<QPair<QPoint, const Picture*>> shownLayers() const;
    // Has the reader scale the pictures given by file that the next paint
    // shows and nobody has made at that size yet.
    void prepareShownPictures();
    void draw(QPainter& rPainter, const QPoint& rPosition, const Picture* pPicture, const Fit& rFit,
              QHash<QString, tr4cManagerPictures::Made>& rShown);

    Picture m_background;
    int m_reservedRight = 0;
    QMap<int, Picture> m_input1Pixmaps;
    QMap<int, Picture> m_input2Pixmaps;
    QMap<int, Picture> m_outputsPixmaps;
    QMap<bool, Picture> m_genlockPixmaps;
    int m_input1State = 0;
    int m_input2State = 0;
    int m_outputsState = 0;
    int m_outputsOverlayState = 0;
    bool m_genlockEnabled = false;
    bool m_genlockShown = true;
    QPoint m_genlockPosition;
    QPoint m_inputsPosition;
    QPoint m_outputsPosition;
    QMap<int, Picture> m_ledPixmaps;
    QMap<int, QPoint> m_ledPositions;
    QMap<int, int> m_ledColors;
    QMap<int, QRectF> m_connectorRects;
    // The pictures as last painted, by their source and the size and
    // device pixel ratio they were made for.
    QHash<QString, tr4cManagerPictures::Made> m_shown;
    tr4cViewPacing::PacedWidget* m_paints = nullptr;
    int m_hoveredConnector = -1;
    int m_previousConnector = -1;
    QString m_texts[Rows][2];
    int m_toolTipAlpha = 0;
    bool m_painting = false;
    QPropertyAnimation* m_fade = nullptr;
};

} // namespace Vek
