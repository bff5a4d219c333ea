/*
 * Puts two check boxes above the readout of a signal and forwards their toggles to the host,
 * without acting on them itself. The single setters go through the boxes, so a change made by the
 * host takes the same way out as a click. setGenlock() sets both boxes at once and can also show
 * that their values are unknown. Texts and captions come from retranslate(), which the constructor
 * calls last, when the widgets and the readout are built.
 */
#include "Tarn-Common/widgets/controls/tr4cControlGenlock.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QCheckBox>
#include <QGridLayout>

namespace Vek {

tr4cControlGenlock::tr4cControlGenlock(QWidget* parent) : QGroupBox(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_enabled);
    checker.add(m_termination);
    m_layout = new QGridLayout(this);
    m_enabled = new QCheckBox(this);
    m_termination = new QCheckBox(this);
    checker.check();

    m_enabled->setFixedWidth(95);
    m_termination->setFixedWidth(95);
    m_layout->addWidget(m_enabled, 0, 0);
    m_layout->addWidget(m_termination, 0, 1);
    // The readout is given the same grid, in which row 0, columns 0 and 1, is already taken by the
    // boxes.
    m_readout.build(this, m_layout);

    tr4cManagerStyle* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsStyleSheetWidget::set(m_enabled, style->styleSheetQCheckBox());
    tcUtilsStyleSheetWidget::set(m_termination, style->styleSheetQCheckBox());
    m_readout.applyPalette(style->paletteLabel());

    // Signal to signal, with no slot between: toggled fires on a change only, so setting a box to
    // the state it has emits nothing.
    connect(m_enabled, &QCheckBox::toggled, this, &tr4cControlGenlock::signalGenlockModeChanged);
    connect(m_termination, &QCheckBox::toggled, this, &tr4cControlGenlock::signalGenlockTerminationChanged);
    retranslate();
}

void tr4cControlGenlock::setValues(const QString& rFormat, const QString& rResolution, const QString& rMode,
                                   const QString& rFps)
{
    m_readout.setValues(rFormat, rResolution, rMode, rFps);
}

void tr4cControlGenlock::setGenlockMode(bool bEnabled)
{
    m_enabled->setChecked(bEnabled);
}

void tr4cControlGenlock::setGenlockTermination(bool bEnabled)
{
    m_termination->setChecked(bEnabled);
}

void tr4cControlGenlock::setGenlock(bool bKnown, bool bMode, bool bTermination)
{
    tr4cUtilsNotRead::setChecked(m_enabled, bKnown, bMode);
    tr4cUtilsNotRead::setChecked(m_termination, bKnown, bTermination);
}

void tr4cControlGenlock::retranslate()
{
    m_enabled->setText(tr("Enabled"));
    m_enabled->setToolTip(tr("Enable genlock"));
    m_termination->setText(tr("Termination"));
    m_termination->setToolTip(tr("Enable genlock termination"));
    // The captions go in as format, resolution, rate, mode, while setValues() takes the mode
    // before the rate.
    m_readout.setCaptions(tr("Format:"), tr("Resolution:"), tr("FPS:"), tr("Mode:"));
}

} // namespace Vek
