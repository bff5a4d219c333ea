/*
 * Defines the status numbers that functions such as tcUtilsApplication::createDirectory return as
 * plain int, and the conversion of such an int to text. The class has no data and serves as a
 * scope for the enum.
 */
#pragma once

#include <QObject>
#include <QString>

namespace Vek {

// Status codes shared by every operation that can fail; 0 is success.
class tcStatus
{
    // Gives the class a meta-object without making it a QObject; Q_ENUM below needs one.
    Q_GADGET
public:
    // The values have gaps (3, 6, 35 and 36 are unused), so a code cannot serve as an index.
    enum Status {
        // The one negative code, so a test for "above 0" misses it.
        Status_Undefined = -255,
        Status_Ok = 0,
        Status_Timeout = 1,
        Status_Waiting = 2,
        Status_NotFound = 4,
        Status_InUse = 5,
        Status_InvalidParameter = 7,
        Status_InvalidAnswer = 8,
        Status_InvalidAnswerSize = 9,
        Status_Error = 10,
        Status_NoResources = 11,
        Status_MissingData = 12,
        Status_InvalidData = 13,
        Status_IOError = 14,
        Status_DownloadFailed = 15,
        Status_DownloadCanceled = 16,
        Status_ArgumentInvalid = 17,
        Status_OperationError = 18,
        Status_Busy = 19,
        Status_AccessDenied = 20,
        Status_AlreadyExists = 21,
        Status_ReadError = 22,
        Status_OpenError = 23,
        Status_WriteError = 24,
        Status_RemoveError = 25,
        Status_NoDiskSpace = 26,
        Status_NoMatch = 27,
        Status_Terminated = 28,
        Status_Rejected = 29,
        Status_ModuleLoadError = 30,
        Status_DeviceInitError = 31,
        Status_DeviceSecurityError = 32,
        Status_WrongDriverVersionError = 33,
        Status_WrongFPGAVersionError = 34,
        Status_ObtainError = 37,
    };
    Q_ENUM(Status)

    // The code's name, or "??? [code]" (with a warning) for an unnamed code.
    static QString toString(int status);
};

} // namespace Vek
