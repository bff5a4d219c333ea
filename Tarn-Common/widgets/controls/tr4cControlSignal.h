#pragma once

#include "Tarn-Common/widgets/controls/tr4cControlReadout.h"

#include <QGroupBox>
#include <QVariant>

class QAbstractItemModel;
class QGridLayout;

namespace Vek {

class tr4cComboBoxVariantList;

// The choice of an input or output signal with the readout of its format.
// Passive: the host gives it its list and values and listens to its signal.
class tr4cControlSignal : public QGroupBox
{
    Q_OBJECT
public:
    explicit tr4cControlSignal(QWidget* parent = nullptr);

    void setSelectionToolTip(const QString& rToolTip);
    // The host's list of entries and values; not owned.
    void setModel(QAbstractItemModel* model);
    // Selects the entry with the value; a change of entry emits
    // signalValueChanged unless the host blocks the control's signals.
    void setValue(const QVariant& rValue);
    // No entry is current; the box shows the text instead (the value not
    // read, or one the list does not offer). No signal.
    void setNoValue(const QString& rShown);
    // Argument order format, resolution, mode, rate.
    void setValues(const QString& rFormat, const QString& rResolution, const QString& rMode, const QString& rFps);

    void retranslate();

    tr4cComboBoxVariantList* comboBox() const { return m_comboBox; }
    const tr4cControlReadout& readout() const { return m_readout; }

signals:
    // The value of the entry picked.
    void signalValueChanged(const QVariant& rValue);

private:
    QGridLayout* m_layout = nullptr;
    tr4cComboBoxVariantList* m_comboBox = nullptr;
    tr4cControlReadout m_readout;
};

} // namespace Vek
