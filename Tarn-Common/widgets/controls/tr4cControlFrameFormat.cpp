/*
 * Pairs a caption with a drop-down of six aspect formats whose rows live in a table model, the
 * translated text first and the enum value beside it. Reading takes the box's current index as a
 * model row and returns the value found there, so callers do not depend on the wording or the
 * language. Writing hands the value to the box, which picks the row. A change of language rebuilds
 * the rows around the format that was selected, and the constructor uses the same path to fill the
 * list.
 */
#include "Tarn-Common/widgets/controls/tr4cControlFrameFormat.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxVariantList.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/models/tcModelTableVariantList.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace Vek {

namespace {
constexpr int ValueColumn = 1;
}

tr4cControlFrameFormat::tr4cControlFrameFormat(QWidget* parent) : QFrame(parent)
{
    // The members are registered while still null and checked after the last allocation, before
    // the first use. A new child belongs in both blocks above check().
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_label);
    checker.add(m_comboBox);
    checker.add(m_model);
    m_layout = new QHBoxLayout(this);
    m_label = new QLabel(this);
    m_comboBox = new tr4cComboBoxVariantList(this);
    m_model = new tcModelTableVariantList(this);
    checker.check();

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_label);
    m_layout->addWidget(m_comboBox);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_comboBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    tr4cManagerStyle* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(m_label, style->paletteLabel());
    tcUtilsStyleSheetWidget::set(m_comboBox, style->styleSheetQComboBox());
    // Needs the box and the model to exist. The model has no rows yet, so there is no earlier
    // format to keep and the row current after the fill stays.
    retranslate();
}

void tr4cControlFrameFormat::setFrameFormat(tr4cTypes::FrameFormat eFormat)
{
    // The converter prints an unknown value as the fallback's text, which
    // would select the fallback's row for a value no row holds.
    if (!tr4cTypes::names(eFormat).contains(eFormat))
        return;
    const QSignalBlocker blocker(m_comboBox);
    m_comboBox->setValue(QVariant::fromValue(eFormat));
}

tr4cTypes::FrameFormat tr4cControlFrameFormat::frameFormat() const
{
    const QVariant value = currentValue();
    if (!value.isValid())
        return tr4cTypes::fallback(tr4cTypes::FrameFormat());
    return tr4cTypes::fromVariant<tr4cTypes::FrameFormat>(value);
}

QVariant tr4cControlFrameFormat::currentValue() const
{
    const int index = m_comboBox->currentIndex();
    // Index -1 means no selection. An index is only good as a model row while the box lists the
    // rows in the model's order.
    if (index < 0 || index >= m_model->rowCount())
        return QVariant();
    return m_model->row(index).value(ValueColumn);
}

void tr4cControlFrameFormat::retranslate()
{
    m_label->setText(tr("Frame format:"));

    // Clearing the list leaves row 0 selected whatever the frame's format
    // is, so the format shown is taken along, and nothing is signalled.
    const QVariant current = currentValue();
    const QSignalBlocker blocker(m_comboBox);
    // Built anew on each call so that tr() uses the current language. The order here is the order
    // in the list: row 4 is 16:9 Anamorphic.
    const std::pair<QString, tr4cTypes::FrameFormat> rows[] = {
        {tr("4:3 Zoom"),         tr4cTypes::FrameFormat_43_Zoom},
        {tr("4:3 Anamorphic"),   tr4cTypes::FrameFormat_43_Anamorphic},
        {tr("4:3 Letter box"),   tr4cTypes::FrameFormat_43_LetterBox},
        {tr("16:9 Zoom"),        tr4cTypes::FrameFormat_169_Zoom},
        {tr("16:9 Anamorphic"),  tr4cTypes::FrameFormat_169_Anamorphic},
        {tr("16:9 Letter box"),  tr4cTypes::FrameFormat_169_LetterBox},
    };
    m_model->clear();
    for (const auto& row : rows)
        m_model->appendRow({row.first, QVariant::fromValue(row.second)});
    m_comboBox->setSourceModel(m_model);
    // Also keeps the pop-up's highlight on the row shown.
    m_comboBox->setValue(current.isValid() ? current : currentValue());
}

} // namespace Vek
