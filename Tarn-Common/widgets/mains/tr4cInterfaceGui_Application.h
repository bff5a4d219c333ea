#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cInterfaceGui_Widgets.h"

namespace Vek {

// The user interface of the whole application: the dialogs' part and the
// main window, which the dialogs' layer cannot see.
class tr4cInterfaceGui_Application : public tr4cInterfaceGui_Widgets
{
public:
    // The first main window, then the dialogs and the firmware file dialog.
    void retranslate() override;
};

} // namespace Vek
