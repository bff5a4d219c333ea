/*
 * Turns a numeric status into its enumerator's name by looking it up in a constant table that is
 * filled once and then only read. The table and the enum in the header are maintained by hand side
 * by side, and nothing at compile time ties them together. A number without a row is no failure
 * for the caller: it is logged as a warning and returned as a readable placeholder.
 */
#include "common/utils/tcStatus.h"

#include "common/utils/tcLog.h"
#include "common/utils/tcMap.h"

namespace Vek {

namespace {

// Has a row for each of the 35 enumerators; a new one needs its row here too, or toString reports
// it as unknown. The map is filled during static initialisation, so constructors of static objects
// in other source files cannot count on it.
const tcMap<int, QString> s_statusNames = {
    {tcStatus::Status_Undefined, QStringLiteral("Status_Undefined")},
    {tcStatus::Status_Ok, QStringLiteral("Status_Ok")},
    {tcStatus::Status_Timeout, QStringLiteral("Status_Timeout")},
    {tcStatus::Status_Waiting, QStringLiteral("Status_Waiting")},
    {tcStatus::Status_NotFound, QStringLiteral("Status_NotFound")},
    {tcStatus::Status_InUse, QStringLiteral("Status_InUse")},
    {tcStatus::Status_InvalidParameter, QStringLiteral("Status_InvalidParameter")},
    {tcStatus::Status_InvalidAnswer, QStringLiteral("Status_InvalidAnswer")},
    {tcStatus::Status_InvalidAnswerSize, QStringLiteral("Status_InvalidAnswerSize")},
    {tcStatus::Status_Error, QStringLiteral("Status_Error")},
    {tcStatus::Status_NoResources, QStringLiteral("Status_NoResources")},
    {tcStatus::Status_MissingData, QStringLiteral("Status_MissingData")},
    {tcStatus::Status_InvalidData, QStringLiteral("Status_InvalidData")},
    {tcStatus::Status_IOError, QStringLiteral("Status_IOError")},
    {tcStatus::Status_DownloadFailed, QStringLiteral("Status_DownloadFailed")},
    {tcStatus::Status_DownloadCanceled, QStringLiteral("Status_DownloadCanceled")},
    {tcStatus::Status_ArgumentInvalid, QStringLiteral("Status_ArgumentInvalid")},
    {tcStatus::Status_OperationError, QStringLiteral("Status_OperationError")},
    {tcStatus::Status_Busy, QStringLiteral("Status_Busy")},
    {tcStatus::Status_AccessDenied, QStringLiteral("Status_AccessDenied")},
    {tcStatus::Status_AlreadyExists, QStringLiteral("Status_AlreadyExists")},
    {tcStatus::Status_ReadError, QStringLiteral("Status_ReadError")},
    {tcStatus::Status_OpenError, QStringLiteral("Status_OpenError")},
    {tcStatus::Status_WriteError, QStringLiteral("Status_WriteError")},
    {tcStatus::Status_RemoveError, QStringLiteral("Status_RemoveError")},
    {tcStatus::Status_NoDiskSpace, QStringLiteral("Status_NoDiskSpace")},
    {tcStatus::Status_NoMatch, QStringLiteral("Status_NoMatch")},
    {tcStatus::Status_Terminated, QStringLiteral("Status_Terminated")},
    {tcStatus::Status_Rejected, QStringLiteral("Status_Rejected")},
    {tcStatus::Status_ModuleLoadError, QStringLiteral("Status_ModuleLoadError")},
    {tcStatus::Status_DeviceInitError, QStringLiteral("Status_DeviceInitError")},
    {tcStatus::Status_DeviceSecurityError, QStringLiteral("Status_DeviceSecurityError")},
    {tcStatus::Status_WrongDriverVersionError, QStringLiteral("Status_WrongDriverVersionError")},
    {tcStatus::Status_WrongFPGAVersionError, QStringLiteral("Status_WrongFPGAVersionError")},
    {tcStatus::Status_ObtainError, QStringLiteral("Status_ObtainError")},
};

} // namespace

QString tcStatus::toString(int status)
{
    // One lookup serves both the test and the result, and constFind adds no row for an unknown
    // code.
    const auto it = s_statusNames.constFind(status);
    if (it != s_statusNames.constEnd())
        return it.value();
    TC_WARNING() << "Unknown status identifier:" << status;
    return QStringLiteral("??? [%1]").arg(status);
}

} // namespace Vek
