#pragma once

#include <QFrame>
#include <QMap>

class QGridLayout;
class QLabel;
class QSlider;
class QSpacerItem;
class QSpinBox;
class QToolButton;

namespace Vek {

// The speed of a frame's animation: three preset buttons (factors 1, 8 and
// 15) and a slider and a spin box for any value in the host's range. It
// only emits; the host writes the model and shows its value with setSpeed.
class tr4cSpeed3 : public QFrame
{
    Q_OBJECT
public:
    explicit tr4cSpeed3(QWidget* parent = nullptr);

    // Its sheet, for its buttons and box.
    static QString styleSheetText();

    void setRange(int iMinimum, int iMaximum);
    // Shows the speed on the slider and the spin box without emitting.
    void setSpeed(int iSpeed);
    // A speed not read from the device: the box reads "---" and the slider
    // shows no handle (its place kept) until setSpeed shows one.
    void setNotRead();

    void retranslate();

    QSize minimumSizeHint() const override { return QSize(60, 30); }

    QToolButton* buttonSlow() const { return m_buttonSlow; }
    QToolButton* buttonMedium() const { return m_buttonMedium; }
    QToolButton* buttonFast() const { return m_buttonFast; }
    QSlider* slider() const { return m_slider; }
    QSpinBox* spinBox() const { return m_spinBox; }

signals:
    void signalSpeedChanged(int iSpeed);

public slots:
    // A preset button: emits its factor.
    void slotChangeSpeed();
    void slotSpeedChanged(int iSpeed);

private:
    QGridLayout* m_layout = nullptr;
    QToolButton* m_buttonSlow = nullptr;
    QToolButton* m_buttonMedium = nullptr;
    QToolButton* m_buttonFast = nullptr;
    QSpacerItem* m_gapTop = nullptr;
    QSlider* m_slider = nullptr;
    QSpacerItem* m_gapBottom = nullptr;
    QLabel* m_labelSpeed = nullptr;
    QSpinBox* m_spinBox = nullptr;
    QLabel* m_labelUnit = nullptr;
    QMap<int, QToolButton*> m_buttons;
};

} // namespace Vek
