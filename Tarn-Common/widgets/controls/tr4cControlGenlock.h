#pragma once

#include "Tarn-Common/widgets/controls/tr4cControlReadout.h"

#include <QGroupBox>

class QCheckBox;
class QGridLayout;

namespace Vek {

// The genlock switches with the readout of the genlock signal. Passive:
// the host sets it and listens to its signals.
class tr4cControlGenlock : public QGroupBox
{
    Q_OBJECT
public:
    explicit tr4cControlGenlock(QWidget* parent = nullptr);

    // Argument order format, resolution, mode, rate.
    void setValues(const QString& rFormat, const QString& rResolution, const QString& rMode, const QString& rFps);
    // A change of state emits the matching signal unless the host blocks
    // the control's signals.
    void setGenlockMode(bool bEnabled);
    void setGenlockTermination(bool bEnabled);
    // Both switches, or partly checked while their value is not read.
    void setGenlock(bool bKnown, bool bMode, bool bTermination);

    void retranslate();

    QCheckBox* checkBoxEnabled() const { return m_enabled; }
    QCheckBox* checkBoxTermination() const { return m_termination; }
    const tr4cControlReadout& readout() const { return m_readout; }

signals:
    void signalGenlockModeChanged(bool bEnabled);
    void signalGenlockTerminationChanged(bool bEnabled);

private:
    QGridLayout* m_layout = nullptr;
    QCheckBox* m_enabled = nullptr;
    QCheckBox* m_termination = nullptr;
    tr4cControlReadout m_readout;
};

} // namespace Vek
