#pragma once

#include <QFrame>
#include <QPointF>
#include <QSizeF>

class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QSpacerItem;

namespace Vek {

// Numeric position and size of a frame. Changing the width changes the
// height (and the reverse) so that the size keeps the 16:9 reference
// aspect. The control only edits numbers; the host converts them.
class tr4cControlPositionSize : public QFrame
{
    Q_OBJECT
public:
    explicit tr4cControlPositionSize(QWidget* parent = nullptr);

    // Emits each coordinate that changes, as an edit would.
    void setPosition(const QPointF& rPosition);
    // Shows the size without emitting and without the aspect rule.
    void setSize(const QSizeF& rSize);
    void setWidthRange(double dMinimum, double dMaximum);
    void setHeightRange(double dMinimum, double dMaximum);
    // Position and size not read from the device: each box reads "---"
    // until one of the setters above shows a value. Emits nothing.
    void setNotRead();

    void retranslate();

    QDoubleSpinBox* spinBoxX() const { return m_spinBoxX; }
    QDoubleSpinBox* spinBoxY() const { return m_spinBoxY; }
    QDoubleSpinBox* spinBoxWidth() const { return m_spinBoxWidth; }
    QDoubleSpinBox* spinBoxHeight() const { return m_spinBoxHeight; }

signals:
    void signalPositionChanged(const QPointF& rPosition);
    void signalSizeChanged(const QSizeF& rSize);

public slots:
    void slotXChanged(double dX);
    void slotYChanged(double dY);
    void slotWidthChanged(double dWidth);
    void slotHeightChanged(double dHeight);

private:
    QGridLayout* m_layout = nullptr;
    QLabel* m_labelX = nullptr;
    QLabel* m_labelY = nullptr;
    QLabel* m_labelWidth = nullptr;
    QLabel* m_labelHeight = nullptr;
    QLabel* m_iconX = nullptr;
    QLabel* m_iconY = nullptr;
    QLabel* m_iconWidth = nullptr;
    QLabel* m_iconHeight = nullptr;
    QDoubleSpinBox* m_spinBoxX = nullptr;
    QDoubleSpinBox* m_spinBoxY = nullptr;
    QDoubleSpinBox* m_spinBoxWidth = nullptr;
    QDoubleSpinBox* m_spinBoxHeight = nullptr;
    QSpacerItem* m_spacerLeft = nullptr;
    QSpacerItem* m_spacerRight = nullptr;
    const QSizeF m_referenceSize{16.0, 9.0};
};

} // namespace Vek
