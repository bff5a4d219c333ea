/*
 * Joins a combo box for choosing a signal to a block of read-only texts that describe it. A pick
 * goes out through signalValueChanged, while the texts come in separately through setValues(), so
 * a pick alone does not change the readout.
 */
#include "Tarn-Common/widgets/controls/tr4cControlSignal.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxVariantList.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace Vek {

tr4cControlSignal::tr4cControlSignal(QWidget* parent) : QGroupBox(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_comboBox);
    m_layout = new QGridLayout(this);
    m_comboBox = new tr4cComboBoxVariantList(this);
    checker.check();

    m_comboBox->setFixedWidth(120);
    m_layout->addWidget(m_comboBox, 0, 0, 1, 2);
    // The combo box takes row 0 across both columns, since the readout fills the grid from row 1
    // down.
    m_readout.build(this, m_layout);

    tr4cManagerStyle* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsStyleSheetWidget::set(m_comboBox, style->styleSheetQComboBox());
    m_readout.applyPalette(style->paletteLabel());

    connect(m_comboBox, &tcComboBoxVariantList::signalValueChanged, this, &tr4cControlSignal::signalValueChanged);
    retranslate();
}

void tr4cControlSignal::setSelectionToolTip(const QString& rToolTip)
{
    m_comboBox->setToolTip(rToolTip);
}

void tr4cControlSignal::setModel(QAbstractItemModel* model)
{
    m_comboBox->setSourceModel(model);
}

void tr4cControlSignal::setValue(const QVariant& rValue)
{
    m_comboBox->setValue(rValue);
}

// The blocker is on this control, not on the combo box: what the combo box emits while its index
// changes still reaches the relay set up in the constructor, but the relayed signal is dropped.
// With index -1 Qt draws the placeholder text.
void tr4cControlSignal::setNoValue(const QString& rShown)
{
    const QSignalBlocker blocker(this);
    m_comboBox->setCurrentIndex(-1);
    m_comboBox->setPlaceholderText(rShown);
}

void tr4cControlSignal::setValues(const QString& rFormat, const QString& rResolution, const QString& rMode,
                                  const QString& rFps)
{
    m_readout.setValues(rFormat, rResolution, rMode, rFps);
}

void tr4cControlSignal::retranslate()
{
    m_readout.setCaptions(tr("Format:"), tr("Resolution:"), tr("FPS:"), tr("Mode:"));
}

} // namespace Vek
