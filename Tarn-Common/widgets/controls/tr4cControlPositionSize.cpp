/*
 * Edits a position and a size in four spin boxes and reports each change to the host as a complete
 * point or size. The position boxes are independent of each other. Width and height are tied by
 * the ratio of the reference size: a change in one recomputes the other with its signals blocked,
 * then one signal carries both. A reference side of zero switches off the scaling that would
 * divide by it. Values and ranges come from the host, which can also mark all four boxes as not
 * read.
 */
#include "Tarn-Common/widgets/controls/tr4cControlPositionSize.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcHSpacerItem.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>

namespace Vek {

tr4cControlPositionSize::tr4cControlPositionSize(QWidget* parent) : QFrame(parent)
{
    // Fifteen pointers are registered while null and checked together once all are created, before
    // the layout uses them.
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_labelX);
    checker.add(m_labelY);
    checker.add(m_labelWidth);
    checker.add(m_labelHeight);
    checker.add(m_iconX);
    checker.add(m_iconY);
    checker.add(m_iconWidth);
    checker.add(m_iconHeight);
    checker.add(m_spinBoxX);
    checker.add(m_spinBoxY);
    checker.add(m_spinBoxWidth);
    checker.add(m_spinBoxHeight);
    checker.add(m_spacerLeft);
    checker.add(m_spacerRight);
    m_layout = new QGridLayout(this);
    m_labelX = new QLabel(this);
    m_labelY = new QLabel(this);
    m_labelWidth = new QLabel(this);
    m_labelHeight = new QLabel(this);
    m_iconX = new QLabel(this);
    m_iconY = new QLabel(this);
    m_iconWidth = new QLabel(this);
    m_iconHeight = new QLabel(this);
    m_spinBoxX = new QDoubleSpinBox(this);
    m_spinBoxY = new QDoubleSpinBox(this);
    m_spinBoxWidth = new QDoubleSpinBox(this);
    m_spinBoxHeight = new QDoubleSpinBox(this);
    // Spacers are not widgets and take no parent here; the layout owns them from addItem() on.
    m_spacerLeft = new tcHSpacerItem();
    m_spacerRight = new tcHSpacerItem();
    checker.check();

    m_layout->setContentsMargins(9, 0, 9, 0);
    m_layout->setSpacing(2);
    // Each caption sits in the row above its spin box and each icon to the left of it. Columns 0
    // and 5 hold only the spacers, one on either side of the block.
    m_layout->addWidget(m_labelX, 0, 2);
    m_layout->addWidget(m_labelY, 0, 4);
    m_layout->addWidget(m_iconX, 1, 1);
    m_layout->addWidget(m_spinBoxX, 1, 2);
    m_layout->addWidget(m_iconY, 1, 3);
    m_layout->addWidget(m_spinBoxY, 1, 4);
    m_layout->addItem(m_spacerLeft, 2, 0);
    m_layout->addWidget(m_labelWidth, 2, 2);
    m_layout->addWidget(m_labelHeight, 2, 4);
    m_layout->addItem(m_spacerRight, 2, 5);
    m_layout->addWidget(m_iconWidth, 3, 1);
    m_layout->addWidget(m_spinBoxWidth, 3, 2);
    m_layout->addWidget(m_iconHeight, 3, 3);
    m_layout->addWidget(m_spinBoxHeight, 3, 4);

    m_iconX->setPixmap(QPixmap(QStringLiteral(":/pixmaps/labels/icon_horizontal_position.png")));
    m_iconY->setPixmap(QPixmap(QStringLiteral(":/pixmaps/labels/icon_vertical_position.png")));
    m_iconWidth->setPixmap(QPixmap(QStringLiteral(":/pixmaps/labels/icon_width.png")));
    m_iconHeight->setPixmap(QPixmap(QStringLiteral(":/pixmaps/labels/icon_height.png")));

    // Width and height get their ranges from setWidthRange() and setHeightRange(). Until then Qt's
    // default of 0 to 99.99 applies, and a larger value is cut to it.
    m_spinBoxX->setRange(-100.0, 100.0);
    m_spinBoxY->setRange(-100.0, 100.0);
    tr4cManagerStyle* style = tr4cTrackerManagers::instance()->managerStyle();
    for (QLabel* label : {m_labelX, m_labelY, m_labelWidth, m_labelHeight})
        tcUtilsApplication::applyWidgetPalette(label, style->paletteLabel());
    for (QLabel* icon : {m_iconX, m_iconY, m_iconWidth, m_iconHeight})
        tcUtilsApplication::applyWidgetPalette(icon, style->paletteIconLabel());
    for (QDoubleSpinBox* spinBox : {m_spinBoxX, m_spinBoxY, m_spinBoxWidth, m_spinBoxHeight}) {
        // A typed value counts once editing finishes; arrows at once.
        spinBox->setKeyboardTracking(false);
    }
    // Set once here for the four boxes rather than on each of them.
    tcUtilsStyleSheetWidget::set(this, style->styleSheetQDoubleSpinBox());

    connect(m_spinBoxX, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &tr4cControlPositionSize::slotXChanged);
    connect(m_spinBoxY, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &tr4cControlPositionSize::slotYChanged);
    connect(m_spinBoxWidth, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &tr4cControlPositionSize::slotWidthChanged);
    connect(m_spinBoxHeight, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &tr4cControlPositionSize::slotHeightChanged);

    retranslate();
}

void tr4cControlPositionSize::setPosition(const QPointF& rPosition)
{
    // A spin box shows its special text instead of the number while it stands at its minimum.
    // Cleared first, so that a real -100 appears as a number.
    for (QDoubleSpinBox* box : {m_spinBoxX, m_spinBoxY})
        box->setSpecialValueText(QString());
    // A changed value runs the slots below: going from (0, 0) to (10, 20) the host hears (10, 0)
    // and then (10, 20).
    m_spinBoxX->setValue(rPosition.x());
    m_spinBoxY->setValue(rPosition.y());
}

void tr4cControlPositionSize::setSize(const QSizeF& rSize)
{
    // Both boxes are blocked because each would otherwise rescale the other. With a reference of
    // 16 by 9 and a size of 40 by 40, the width would set the height to 22.5, then the height of
    // 40 would set the width to 71.11.
    const QSignalBlocker blockWidth(m_spinBoxWidth);
    const QSignalBlocker blockHeight(m_spinBoxHeight);
    for (QDoubleSpinBox* box : {m_spinBoxWidth, m_spinBoxHeight})
        box->setSpecialValueText(QString());
    m_spinBoxWidth->setValue(rSize.width());
    m_spinBoxHeight->setValue(rSize.height());
}

void tr4cControlPositionSize::setNotRead()
{
    // The false marks the value as not read, and 0.0 only fills the argument.
    for (QDoubleSpinBox* box : {m_spinBoxX, m_spinBoxY, m_spinBoxWidth, m_spinBoxHeight})
        tr4cUtilsNotRead::setValue(box, false, 0.0);
}

void tr4cControlPositionSize::setWidthRange(double dMinimum, double dMaximum)
{
    // A current value outside the new range is moved to the nearest limit, which counts as a
    // change: at width 80, a maximum of 50 runs slotWidthChanged(50), and the height follows the
    // ratio.
    m_spinBoxWidth->setRange(dMinimum, dMaximum);
}

void tr4cControlPositionSize::setHeightRange(double dMinimum, double dMaximum)
{
    m_spinBoxHeight->setRange(dMinimum, dMaximum);
}

void tr4cControlPositionSize::retranslate()
{
    m_labelX->setText(tr("Horizontal position"));
    m_labelY->setText(tr("Vertical position"));
    m_labelWidth->setText(tr("Width"));
    m_labelHeight->setText(tr("Height"));
}

void tr4cControlPositionSize::slotXChanged(double dX)
{
    // The changed coordinate comes from the argument, the other from its box, so the host gets a
    // whole point each time.
    emit signalPositionChanged(QPointF(dX, m_spinBoxY->value()));
}

void tr4cControlPositionSize::slotYChanged(double dY)
{
    emit signalPositionChanged(QPointF(m_spinBoxX->value(), dY));
}

void tr4cControlPositionSize::slotWidthChanged(double dWidth)
{
    // With a reference of 16 by 9, a width of 40 gives a height of 9 * 40 / 16 = 22.5. With a
    // reference width of 0 the height stays as it is.
    if (m_referenceSize.width() != 0.0) {
        // Keeps the new height from running slotHeightChanged(), which would set the width again
        // and emit a second size.
        const QSignalBlocker block(m_spinBoxHeight);
        m_spinBoxHeight->setValue(m_referenceSize.height() * dWidth / m_referenceSize.width());
    }
    // The height is read back from its box, so the size reported has the rounding and range limit
    // of what is shown.
    const QSizeF size(dWidth, m_spinBoxHeight->value());
    TC_DEBUG("area") << "slotWidthChanged" << size;
    emit signalSizeChanged(size);
}

void tr4cControlPositionSize::slotHeightChanged(double dHeight)
{
    // The mirror of slotWidthChanged(): with 16 by 9, a height of 18 gives a width of 16 * 18 / 9
    // = 32. The test is on the height because that is the divisor here.
    if (m_referenceSize.height() != 0.0) {
        const QSignalBlocker block(m_spinBoxWidth);
        m_spinBoxWidth->setValue(m_referenceSize.width() * dHeight / m_referenceSize.height());
    }
    emit signalSizeChanged(QSizeF(m_spinBoxWidth->value(), dHeight));
}

} // namespace Vek
