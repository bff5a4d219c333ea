/*
 * Turns one received request into a single readable log line. The connection number decides where
 * the name comes from: above 0, toString() looks the command byte up through controlCommandName(),
 * otherwise it takes the ASCII name the entry already carries. The lookup walks a fixed table and
 * falls back to the number as text, so a control entry always gets a name.
 */
#include "tools/simulator/simRequestLogEntry.h"

#include <QStringList>

namespace Vek {

namespace {

struct CommandName
{
    int command;
    const char* name;
};

// Where a setting can be both written and read, the read code is the write code plus 128: 26 and
// 154, 47 and 175.
const CommandName ControlCommands[] = {
    { 25, "Preset" },
    { 26, "SetInputConfiguration" },
    { 27, "SetOutputsConfiguration" },
    { 28, "Discover" },
    { 29, "SetString" },
    { 32, "SetFrameRectangle" },
    { 33, "SetTrackRectangle" },
    { 34, "SetTrackSpeed" },
    { 35, "SetTrackReset" },
    { 36, "SetMultiviewerMode" },
    { 37, "GetInputsStatus" },
    { 38, "SetFrameRectangeColor" },
    { 39, "SetGenlockConfiguration" },
    { 40, "SetGenlockShift" },
    { 41, "GetGenlockStatus" },
    { 42, "DumpInput" },
    { 43, "GetTemperatureAndFanStatus" },
    { 44, "SetGpoConfiguration" },
    { 45, "SetTrackSelect" },
    { 46, "GetDeviceStatus" },
    { 47, "SetAnimationStatus" },
    { 64, "ResponseError" },
    { 128, "ResponseAccepted" },
    { 154, "GetInputConfiguration" },
    { 155, "GetOutputsConfiguration" },
    { 160, "GetFrameRectangle" },
    { 161, "GetTrackRectangle" },
    { 162, "GetTrackSpeed" },
    { 164, "GetMultiviewerMode" },
    { 166, "GetFrameRectangleColor" },
    { 167, "GetGenlockConfiguration" },
    { 168, "GetGenlockShift" },
    { 172, "GetGpoConfiguration" },
    { 173, "GetTrackSelect" },
    { 175, "GetAnimationStatus" },
};

} // namespace

QString simRequestLogEntry::toString() const
{
    QStringList values;
    for (int value : parameters)
        values.append(QString::number(value));
    const QString origin = connection > 0 ? QStringLiteral("tcp#%1").arg(connection) : QStringLiteral("udp");
    const QString name = connection > 0 ? controlCommandName(command) : QString::fromLatin1(commandName);
    // Each arg() call fills the lowest placeholders still open, so the calls must keep the order
    // of the text. The last three go in together, so a percent sign in a received name is not
    // taken for a placeholder.
    return QStringLiteral("%1 %2 %3:%4 command %5 %6 [%7] raw %8")
            .arg(time.toString(QStringLiteral("hh:mm:ss.zzz")), origin, peer.toString())
            .arg(peerPort)
            .arg(command)
            .arg(name.isEmpty() ? QStringLiteral("?") : name, values.join(QLatin1Char(' ')),
                 QString::fromLatin1(raw.toHex()));
}

QString simRequestLogEntry::controlCommandName(int iCommand)
{
    for (const CommandName& entry : ControlCommands) {
        if (entry.command == iCommand)
            return QLatin1String(entry.name);
    }
    return QString::number(iCommand);
}

} // namespace Vek
