#pragma once

#include "Tarn-40/utils/tr4cTypes.h"

#include <QFrame>

class QHBoxLayout;
class QLabel;

namespace Vek {

class tcModelTableVariantList;
class tr4cComboBoxVariantList;

// The choice of a frame's aspect format. Passive: the host sets it, and a
// choice made in its list is passed on to nobody.
class tr4cControlFrameFormat : public QFrame
{
    Q_OBJECT
public:
    explicit tr4cControlFrameFormat(QWidget* parent = nullptr);

    // Selects the row of the format without a signal; a value that no row
    // holds changes nothing.
    void setFrameFormat(tr4cTypes::FrameFormat eFormat);
    // The format of the selected row; the fallback when none is selected.
    tr4cTypes::FrameFormat frameFormat() const;

    // Rebuilds the list in the current language and keeps the format shown.
    void retranslate();

    QLabel* label() const { return m_label; }
    tr4cComboBoxVariantList* comboBox() const { return m_comboBox; }
    tcModelTableVariantList* model() const { return m_model; }

private:
    // The value of the selected row; invalid when none is selected.
    QVariant currentValue() const;

    QHBoxLayout* m_layout = nullptr;
    QLabel* m_label = nullptr;
    tr4cComboBoxVariantList* m_comboBox = nullptr;
    tcModelTableVariantList* m_model = nullptr;
};

} // namespace Vek
