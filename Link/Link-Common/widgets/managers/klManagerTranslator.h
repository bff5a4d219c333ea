#pragma once

#include "common/managers/tcManagerTranslator.h"

namespace Vek {

// The device manager's translator: offers Chinese (China and Taiwan),
// Japanese and Polish; anything else is US English. After every change it
// keeps the locale in the settings model and has the main window and the
// host network table set their texts again.
class klManagerTranslator : public tcManagerTranslator
{
    Q_OBJECT
public:
    explicit klManagerTranslator(QObject* pParent = nullptr);
    ~klManagerTranslator() override;

protected:
    void retranslate() override;
};

} // namespace Vek
