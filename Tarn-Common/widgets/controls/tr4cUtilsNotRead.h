#pragma once

#include <QString>

class QCheckBox;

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
};

} // namespace Vek
