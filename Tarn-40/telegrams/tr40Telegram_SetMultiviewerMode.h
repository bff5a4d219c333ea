#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Sets one value of a multiviewer. Parameters: multiviewer,
// MultiviewerCommand, then the value that the command selects: the
// MultiviewerMode (1), the MultiviewerOutputAssignment (2) or the
// MultiviewerSdiOutput (3). Parameters 1 and 2 follow the fields on every change.
class tr40Telegram_SetMultiviewerMode : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_SetMultiviewerMode();
    ~tr40Telegram_SetMultiviewerMode() override;

    void setMultiviewer(int iMultiviewer);
    void setMvCommand(int iMvCommand);
    void setMode(int iMode);
    void setAssignment(int iAssignment);
    void setSdiOutput(int iSdiOutput);
    int mode() const { return m_mode; }

private:
    void rebuild();

    int m_mvCommand = MultiviewerCommand_Mode;
    int m_mode = MultiviewerMode_Split;
    int m_assignment = 0;
    int m_sdiOutput = 0;
};

} // namespace Vek
