#pragma once

#include "common/managers/tcManagerTranslator.h"

namespace Vek {

// The configuration application's translator: offers Chinese (China and
// Taiwan), Japanese and Polish; anything else is US English.
class tr40ManagerTranslator : public tcManagerTranslator
{
    Q_OBJECT
public:
    explicit tr40ManagerTranslator(QObject* parent);

    // Keeps the locale now in use in the settings model.
    void storeLocale();

protected:
    // Stores the locale, then has the user interface retranslate the main
    // window, the dialogs and the firmware file dialog.
    void retranslate() override;
};

} // namespace Vek
