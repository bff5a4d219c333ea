#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QSpinBox>

namespace Vek {

namespace {

template <class Box, class Value>
void setBoxValue(Box* pBox, bool bKnown, Value value)
{
    const QSignalBlocker blocker(pBox);
    if (!bKnown) {
        pBox->setSpecialValueText(tr4cUtilsNotRead::text());
        pBox->setValue(pBox->minimum());
        return;
    }
    // The lowest value reads as a number again.
    pBox->setSpecialValueText(QString());
    pBox->setValue(value);
}

} // namespace

void tr4cUtilsNotRead::setChecked(QCheckBox* pBox, bool bKnown, bool bChecked)
{
    if (!bKnown) {
        pBox->setCheckState(Qt::PartiallyChecked);
        return;
    }
    // A value read is one of two states again.
    pBox->setTristate(false);
    pBox->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

void tr4cUtilsNotRead::setValue(QDoubleSpinBox* pBox, bool bKnown, double dValue)
{
    setBoxValue(pBox, bKnown, dValue);
}

void tr4cUtilsNotRead::setValue(QSpinBox* pBox, bool bKnown, int iValue)
{
    setBoxValue(pBox, bKnown, iValue);
}

void tr4cUtilsNotRead::setNoEntry(QComboBox* pBox)
{
    pBox->setCurrentIndex(-1);
    pBox->setPlaceholderText(text());
}

void tr4cUtilsNotRead::uncheckAll(QButtonGroup* pGroup)
{
    // An exclusive group keeps one button checked.
    const bool exclusive = pGroup->exclusive();
    pGroup->setExclusive(false);
    for (QAbstractButton* button : pGroup->buttons())
        button->setChecked(false);
    pGroup->setExclusive(exclusive);
}

} // namespace Vek
