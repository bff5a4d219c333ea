/*
 * Keeps a multiviewer command and one stored value per command, and sends only the value that the
 * current command selects. The setters for command and values store their field and call
 * rebuild(), so they may be called in any order.
 */
#include "Tarn-40/telegrams/tr40Telegram_SetMultiviewerMode.h"

namespace Vek {

tr40Telegram_SetMultiviewerMode::tr40Telegram_SetMultiviewerMode()
{
    // Must match the field initialisers in the header, because rebuild() does not run here.
    setUp(staticMetaObject, Command_SetMultiviewerMode,
          {MultiviewerIndex_1, MultiviewerCommand_Mode, MultiviewerMode_Split});
}

tr40Telegram_SetMultiviewerMode::~tr40Telegram_SetMultiviewerMode() = default;

void tr40Telegram_SetMultiviewerMode::setMultiviewer(int iMultiviewer)
{
    // Parameter 0 does not depend on the command, so no field and no rebuild() are needed.
    setParameter0(iMultiviewer);
}

void tr40Telegram_SetMultiviewerMode::setMvCommand(int iMvCommand)
{
    m_mvCommand = iMvCommand;
    rebuild();
}

void tr40Telegram_SetMultiviewerMode::setMode(int iMode)
{
    m_mode = iMode;
    rebuild();
}

void tr40Telegram_SetMultiviewerMode::setAssignment(int iAssignment)
{
    // While the command is MultiviewerCommand_Mode, an assignment of 1 is only stored; parameter 2
    // takes it once setMvCommand() selects MultiviewerCommand_OutputAssignment.
    m_assignment = iAssignment;
    rebuild();
}

void tr40Telegram_SetMultiviewerMode::setSdiOutput(int iSdiOutput)
{
    m_sdiOutput = iSdiOutput;
    rebuild();
}

void tr40Telegram_SetMultiviewerMode::rebuild()
{
    setParameter1(m_mvCommand);
    switch (m_mvCommand) {
    case MultiviewerCommand_Mode:
        setParameter2(m_mode);
        break;
    case MultiviewerCommand_OutputAssignment:
        setParameter2(m_assignment);
        break;
    case MultiviewerCommand_SdiOutputEnabled:
        setParameter2(m_sdiOutput);
        break;
    default:
        // An unknown command selects no value: parameter 2 stays as it was.
        break;
    }
}

} // namespace Vek
