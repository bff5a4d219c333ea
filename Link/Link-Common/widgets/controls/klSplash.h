#pragma once

#include "common/widgets/controls/tcSplash.h"

namespace Vek {

// The start-up splash screen with the orange progress bar.
class klSplash : public tcSplash
{
    Q_OBJECT
public:
    explicit klSplash(QWidget* pParent = nullptr);
    ~klSplash() override;
};

} // namespace Vek
