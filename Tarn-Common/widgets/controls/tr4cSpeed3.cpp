#include "Tarn-Common/widgets/controls/tr4cSpeed3.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcVSpacerItem.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolButton>

namespace Vek {

tr4cSpeed3::tr4cSpeed3(QWidget* parent) : QFrame(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_buttonSlow);
    checker.add(m_buttonMedium);
    checker.add(m_buttonFast);
    checker.add(m_gapTop);
    checker.add(m_slider);
    checker.add(m_gapBottom);
    checker.add(m_labelSpeed);
    checker.add(m_spinBox);
    checker.add(m_labelUnit);
    m_layout = new QGridLayout(this);
    m_buttonSlow = new QToolButton(this);
    m_buttonMedium = new QToolButton(this);
    m_buttonFast = new QToolButton(this);
    m_gapTop = new tcVSpacerItem(4);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_gapBottom = new tcVSpacerItem(4);
    m_labelSpeed = new QLabel(this);
    m_spinBox = new QSpinBox(this);
    m_labelUnit = new QLabel(this);
    checker.check();

    m_buttons = {{1, m_buttonSlow}, {8, m_buttonMedium}, {15, m_buttonFast}};

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(4);
    m_layout->addWidget(m_buttonSlow, 0, 0);
    m_layout->addWidget(m_buttonMedium, 0, 1);
    m_layout->addWidget(m_buttonFast, 0, 2);
    m_layout->addItem(m_gapTop, 1, 0);
    m_layout->addWidget(m_slider, 2, 0, 1, 3);
    m_layout->addItem(m_gapBottom, 3, 0);
    m_layout->addWidget(m_labelSpeed, 4, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_layout->addWidget(m_spinBox, 4, 1);
    m_layout->addWidget(m_labelUnit, 4, 2);
    setMinimumHeight(92);

    tr4cManagerStyle* style = tr4cTrackerManagers::instance()->managerStyle();
    // Set once here for the buttons and the box rather than on each of them.
    tcUtilsStyleSheetWidget::set(this, styleSheetText());
    for (QToolButton* button : m_buttons) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        connect(button, &QToolButton::clicked, this, &tr4cSpeed3::slotChangeSpeed);
    }
    m_slider->setFocusPolicy(Qt::NoFocus);
    // Hidden while the speed is not read, without moving the rest.
    QSizePolicy sliderPolicy = m_slider->sizePolicy();
    sliderPolicy.setRetainSizeWhenHidden(true);
    m_slider->setSizePolicy(sliderPolicy);
    tcUtilsApplication::applyWidgetPalette(m_slider, style->paletteSlider());
    tcUtilsApplication::applyWidgetPalette(m_labelSpeed, style->paletteLabel());
    tcUtilsApplication::applyWidgetPalette(m_labelUnit, style->paletteLabel());
    m_spinBox->setSingleStep(1);
    m_spinBox->setKeyboardTracking(false);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &tr4cSpeed3::slotSpeedChanged);
    connect(m_slider, &QSlider::valueChanged, this, &tr4cSpeed3::slotSpeedChanged);

    retranslate();
}

QString tr4cSpeed3::styleSheetText()
{
    tr4cManagerStyle* style = tr4cTrackerManagers::instance()->managerStyle();
    return style->styleSheetQToolButton() + QLatin1Char('\n') + style->styleSheetQSpinBox();
}

void tr4cSpeed3::setRange(int iMinimum, int iMaximum)
{
    m_slider->setRange(iMinimum, iMaximum);
    m_spinBox->setRange(iMinimum, iMaximum);
}

void tr4cSpeed3::setSpeed(int iSpeed)
{
    const QSignalBlocker blockSlider(m_slider);
    m_slider->setValue(iSpeed);
    if (m_slider->isHidden())
        m_slider->show();
    tr4cUtilsNotRead::setValue(m_spinBox, true, iSpeed);
}

void tr4cSpeed3::setNotRead()
{
    const QSignalBlocker blockSlider(m_slider);
    m_slider->setValue(m_slider->minimum());
    m_slider->hide();
    tr4cUtilsNotRead::setValue(m_spinBox, false, 0);
}

void tr4cSpeed3::retranslate()
{
    m_buttonSlow->setText(tr("Slow"));
    m_buttonMedium->setText(tr("Medium"));
    m_buttonFast->setText(tr("Fast"));
    m_buttonSlow->setToolTip(tr("Factor: %1").arg(1));
    m_buttonMedium->setToolTip(tr("Factor: %1").arg(8));
    m_buttonFast->setToolTip(tr("Factor: %1").arg(15));
    m_labelSpeed->setText(tr("Speed:"));
    m_labelUnit->clear();
}

void tr4cSpeed3::slotChangeSpeed()
{
    // The host moves the slider and the spin box when the model follows.
    emit signalSpeedChanged(m_buttons.key(qobject_cast<QToolButton*>(sender()), 0));
}

void tr4cSpeed3::slotSpeedChanged(int iSpeed)
{
    emit signalSpeedChanged(iSpeed);
}

} // namespace Vek
