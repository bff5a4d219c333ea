#pragma once

#include <QString>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace Vek {

// How a control shows a value the device has not reported yet
// (tr4cManagerCommunicator::isValueKnown): a text "---", a choice without a
// current entry, a check box partly checked, a picture left out.
class tr4cUtilsNotRead
{
public:
    static QString text() { return QStringLiteral("---"); }
    // Checked or unchecked for a known value, partly checked for one not
    // read; a click on a partly checked box checks it. Signals are the
    // caller's to block.
    static void setChecked(QCheckBox* pBox, bool bKnown, bool bChecked);
    // A number box shows "---" for a value not read: it stands at its
    // lowest value, which then reads "---". Its signals are blocked here.
    static void setValue(QDoubleSpinBox* pBox, bool bKnown, double dValue);
    static void setValue(QSpinBox* pBox, bool bKnown, int iValue);
    // A choice not read: no entry current, "---" in its place. Signals are
    // the caller's to block.
    static void setNoEntry(QComboBox* pBox);
    // None of the group's buttons checked (a group is exclusive again
    // afterwards). Signals are the caller's to block.
    static void uncheckAll(QButtonGroup* pGroup);
};

} // namespace Vek
