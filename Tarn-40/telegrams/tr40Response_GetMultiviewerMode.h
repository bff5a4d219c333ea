#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: multiviewer, MultiviewerCommand, then the value it selects:
// MultiviewerMode (1), MultiviewerOutputAssignment (2) or MultiviewerSdiOutput (3).
class tr40Response_GetMultiviewerMode : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetMultiviewerMode();
    ~tr40Response_GetMultiviewerMode() override;
};

} // namespace Vek
