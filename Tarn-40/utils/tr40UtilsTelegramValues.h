#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"
#include "Tarn-40/utils/tr4cTypes.h"

#include <QSize>

namespace Vek {

// The telegram speaks in its own numbers: inputs, frames and multiviewers
// count from 1, modes from 1, switches are 0 or 1, a signal is one video
// format code. The models use zero-based indices, the application's
// enumerations, booleans, a rate and a size. These fixed tables translate.
//
// Forward lookups (telegram to application) never fail: a value no row
// holds gives the table's default, -1 for the three indices so that the
// caller finds no item. Reverse lookups (application to telegram) give the
// smallest telegram value that maps to the application value, or their own
// default.
class tr40UtilsTelegramValues
{
public:
    // Telegram to application.
    static tr4cTypes::AnimationStatus animationStatus(tr40Telegram::AnimationStatus eStatus);
    static int frameIndex(tr40Telegram::FrameIndex eFrame);
    static int frameType(tr40Telegram::FrameType eType);
    static bool genlockLock(tr40Telegram::GenlockLock eLock);
    static bool genlockMode(tr40Telegram::GenlockMode eMode);
    static bool genlockSignal(tr40Telegram::GenlockSignal eSignal);
    static bool genlockTermination(tr40Telegram::GenlockTermination eTermination);
    static int inputIndex(tr40Telegram::InputIndex eInput);
    // 4 x SDI for VGA, automatic selection and unknown types.
    static tr4cTypes::InputType inputType(tr40Telegram::InputType eType);
    static tr4cTypes::AnimationMode movementMode(tr40Telegram::MovementMode eMode);
    static int multiviewerIndex(tr40Telegram::MultiviewerIndex eMultiviewer);
    static tr4cTypes::MultiviewerMode multiviewerMode(tr40Telegram::MultiviewerMode eMode);
    static int multiviewerOutputAssignment(tr40Telegram::MultiviewerOutputAssignment eAssignment);
    static bool multiviewerSdiOutput(tr40Telegram::MultiviewerSdiOutput eSdiOutput);
    // Frames per second; 0.0 without a fixed rate.
    static double videoFormatFrameRate(tr40Telegram::VideoFormat eFormat);
    // Pixels; the invalid size (-1, -1) without a fixed geometry.
    static QSize videoFormatSize(tr40Telegram::VideoFormat eFormat);
    static tr4cTypes::LedColor videoFormatLedColor(tr40Telegram::VideoFormat eFormat);
    // OutputFormat_Default for a code without a format the output can be
    // set to, known or not.
    static tr4cTypes::OutputFormat videoFormatOutputFormat(tr40Telegram::VideoFormat eFormat);
    static tr40Telegram::VideoMode videoFormatScanMode(tr40Telegram::VideoFormat eFormat);

    // Application to telegram.
    static tr40Telegram::AnimationStatus animationStatusKey(tr4cTypes::AnimationStatus eStatus);
    static tr40Telegram::FrameIndex frameIndexKey(int iFrame);
    static tr40Telegram::FrameType frameTypeKey(int iType);
    static tr40Telegram::GenlockMode genlockModeKey(bool bMode);
    static tr40Telegram::GenlockTermination genlockTerminationKey(bool bTermination);
    static tr40Telegram::InputIndex inputIndexKey(int iTrack);
    // 0, which no input type has, for a type outside the table: nothing
    // to send.
    static tr40Telegram::InputType inputTypeKey(tr4cTypes::InputType eType);
    static tr40Telegram::MovementMode movementModeKey(tr4cTypes::AnimationMode eMode);
    static tr40Telegram::MultiviewerIndex multiviewerIndexKey(int iTrack);
    static tr40Telegram::MultiviewerMode multiviewerModeKey(tr4cTypes::MultiviewerMode eMode);
    static tr40Telegram::MultiviewerOutputAssignment multiviewerOutputAssignmentKey(int iAssignment);
    static tr40Telegram::MultiviewerSdiOutput multiviewerSdiOutputKey(bool bSdiOutput);
    // The video format that sets the output to this format; for
    // OutputFormat_Default VideoFormat_NoSignal, for a format outside the
    // table VideoFormat_NotConnected, neither of which sets an output.
    static tr40Telegram::VideoFormat videoFormatKey(tr4cTypes::OutputFormat eFormat);
};

} // namespace Vek
