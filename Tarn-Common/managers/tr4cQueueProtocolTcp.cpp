#include "Tarn-Common/managers/tr4cQueueProtocolTcp.h"

namespace Vek {

namespace {

// How the queue treats a waiting setting when a newer one comes: a row
// gives the command, the read whose answer reports the value it sets, how
// many leading parameters name its target (output, input and frame,
// multiviewer and sub-command, GPO; none for a setting of the whole
// device), the same in the read's answer, and whether other settings may
// overtake it. Commands missing here and from the reads are never
// replaced nor overtaken.
struct MergeRow
{
    tr40Telegram::Command command;
    tr40Telegram::Command read;
    int targetParameters;
    bool overtakable;
};

const MergeRow MergeTable[] = {
    // The device reconfigures its outputs or inputs: nothing moves before it.
    {tr40Telegram::Command_SetOutputsConfiguration, tr40Telegram::Command_GetOutputsConfiguration, 1, false},
    {tr40Telegram::Command_SetInputConfiguration,   tr40Telegram::Command_GetInputConfiguration,   1, false},
    {tr40Telegram::Command_SetTrackRectangle,       tr40Telegram::Command_GetTrackRectangle,       2, true},
    {tr40Telegram::Command_SetTrackSpeed,           tr40Telegram::Command_GetTrackSpeed,           2, true},
    {tr40Telegram::Command_SetMultiviewerMode,      tr40Telegram::Command_GetMultiviewerMode,      2, true},
    {tr40Telegram::Command_SetGenlockConfiguration, tr40Telegram::Command_GetGenlockConfiguration, 0, true},
    {tr40Telegram::Command_SetGpoConfiguration,     tr40Telegram::Command_GetGpoConfiguration,     1, true},
    {tr40Telegram::Command_SetTrackSelect,          tr40Telegram::Command_GetTrackSelect,          0, true},
    {tr40Telegram::Command_SetAnimationStatus,      tr40Telegram::Command_GetAnimationStatus,      2, true},
    // A name's type is the discover parameter that reads it.
    {tr40Telegram::Command_SetString,               tr40Telegram::Command_Discover,                1, true},
    // Stops the frame and puts it back to its start; nothing reads it.
    {tr40Telegram::Command_SetTrackReset,           tr40Telegram::Command_Invalid,                 2, true},
};

// Requests that change nothing on the device: settings may pass them.
bool isReadCommand(tr40Telegram::Command eCommand)
{
    switch (eCommand) {
    case tr40Telegram::Command_Discover:
    case tr40Telegram::Command_GetInputsStatus:
    case tr40Telegram::Command_GetGenlockStatus:
    case tr40Telegram::Command_DumpInput:
    case tr40Telegram::Command_GetTemperatureAndFanStatus:
    case tr40Telegram::Command_GetDeviceStatus:
        return true;
    default:
        return eCommand >= tr40Telegram::Command_GetInputConfiguration
                && eCommand <= tr40Telegram::Command_LastValid;
    }
}

// The target of a setting: its command and the parameters that name what
// it sets, as they stand in the envelope. Empty for anything else.
struct MergeTarget
{
    QByteArray key;
    bool overtakable = false;
};

MergeTarget mergeTarget(tr40Telegram::Command eCommand, const QByteArray& rPackage)
{
    MergeTarget target;
    for (const MergeRow& row : MergeTable) {
        if (row.command != eCommand)
            continue;
        // The envelope's two length bytes, then the frame.
        tr40Telegram telegram;
        if (telegram.parse(rPackage.mid(2)) != tr40Telegram::Status_Ok || telegram.command() != eCommand
            || telegram.parameters().size() < row.targetParameters)
            return target;
        target.key.append(char(eCommand));
        for (int i = 0; i < row.targetParameters; ++i)
            target.key.append(char(telegram.parameter(i)));
        target.overtakable = row.overtakable;
        return target;
    }
    return target;
}

// A reset stops its frame: a status of that frame keeps its place before
// or after it. Any other two settings of different targets end the same in
// either order (a rectangle's reset follows it all the same: the reset
// never moves forward).
bool mayPass(const MergeTarget& rTarget, const MergeTarget& rOther)
{
    if (!rTarget.overtakable || !rOther.overtakable)
        return false;
    const char reset = char(tr40Telegram::Command_SetTrackReset);
    const char status = char(tr40Telegram::Command_SetAnimationStatus);
    const char first = rTarget.key.at(0);
    const char second = rOther.key.at(0);
    const bool resetAndStatus = (first == reset && second == status) || (first == status && second == reset);
    return !resetAndStatus || rTarget.key.mid(1) != rOther.key.mid(1);
}

// The target whose value a read (or its answer: the target leads in both)
// reports, keyed as the setting of that target is (mergeTarget). Empty for
// anything else.
QByteArray reportedTarget(const tr40Telegram& rRead)
{
    for (const MergeRow& row : MergeTable) {
        if (row.read != rRead.command())
            continue;
        if (rRead.parameters().size() < row.targetParameters)
            return QByteArray();
        QByteArray key(1, char(row.command));
        for (int i = 0; i < row.targetParameters; ++i)
            key.append(char(rRead.parameter(i)));
        return key;
    }
    return QByteArray();
}

QByteArray reportedTarget(tr40Telegram::Command eCommand, const QByteArray& rPackage)
{
    if (!isReadCommand(eCommand))
        return QByteArray();
    tr40Telegram telegram;
    if (telegram.parse(rPackage.mid(2)) != tr40Telegram::Status_Ok || telegram.command() != eCommand)
        return QByteArray();
    return reportedTarget(telegram);
}

// A reset repeated while the older one waits: the newer goes to the end,
// behind whatever its frame got since, and takes the older one and the
// waiting statuses of its frame with it (it stops the frame whatever they
// said). False when no older one waits.
bool mergeReset(QList<tr4cTelegramPackage>& rWaiting, const MergeTarget& rTarget, const tr4cTelegramPackage& rReset,
                QList<tr4cTelegramPackage>& rLeft)
{
    const QByteArray status = char(tr40Telegram::Command_SetAnimationStatus) + rTarget.key.mid(1);
    QList<int> needless;
    bool older = false;
    for (int i = rWaiting.size() - 1; i >= 0; --i) {
        const tr4cTelegramPackage& waiting = rWaiting.at(i);
        if (isReadCommand(waiting.command))
            continue;
        const QByteArray other = mergeTarget(waiting.command, waiting.package).key;
        // Nothing is taken from before a setting of no known target.
        if (other.isEmpty())
            break;
        if (other == rTarget.key)
            older = true;
        if (other == rTarget.key || other == status)
            needless.append(i);
    }
    if (!older)
        return false;
    for (int i : qAsConst(needless))
        rLeft.append(rWaiting.takeAt(i));
    rWaiting.append(rReset);
    return true;
}

// Puts a setting into the place of a waiting one of the same target;
// false when there is none it may take the place of. rLeft gets what it
// replaced.
bool mergeSetting(QList<tr4cTelegramPackage>& rWaiting, const tr4cTelegramPackage& rSetting,
                  QList<tr4cTelegramPackage>& rLeft)
{
    const MergeTarget target = mergeTarget(rSetting.command, rSetting.package);
    if (target.key.isEmpty())
        return false;
    if (rSetting.command == tr40Telegram::Command_SetTrackReset)
        return mergeReset(rWaiting, target, rSetting, rLeft);
    // From the newest back: the setting may move forward past reads and
    // past settings of other targets, never past anything else.
    for (int i = rWaiting.size() - 1; i >= 0; --i) {
        const tr4cTelegramPackage& waiting = rWaiting.at(i);
        if (isReadCommand(waiting.command))
            continue;
        const MergeTarget other = mergeTarget(waiting.command, waiting.package);
        if (other.key.isEmpty())
            return false;
        if (other.key == target.key) {
            rLeft.append(rWaiting.at(i));
            rWaiting[i] = rSetting;
            return true;
        }
        if (!mayPass(target, other))
            return false;
    }
    return false;
}

} // namespace

tr4cTelegramPackage tr4cQueueProtocolTcp::make(tr40Telegram::Command eCommand, const QByteArray& rPackage)
{
    return tr4cTelegramPackage{eCommand, rPackage, ++m_lastId};
}

bool tr4cQueueProtocolTcp::isRead(tr40Telegram::Command eCommand)
{
    return isReadCommand(eCommand);
}

void tr4cQueueProtocolTcp::enqueue(const tr4cTelegramPackage& rTelegram, QList<tr4cTelegramPackage>& rLeft)
{
    // A drag commits faster than the device answers: only the newest
    // value of a target needs to wait.
    if (mergeSetting(m_waiting, rTelegram, rLeft))
        return;
    const QByteArray target = mergeTarget(rTelegram.command, rTelegram.package).key;
    if (!target.isEmpty()) {
        // Their answers would come before the setting goes out, and be
        // dropped: they would only hold the setting back.
        for (int i = m_waiting.size() - 1; i >= 0; --i) {
            const tr4cTelegramPackage& waiting = m_waiting.at(i);
            if (reportedTarget(waiting.command, waiting.package) == target)
                rLeft.prepend(m_waiting.takeAt(i));
        }
    }
    // A setting goes ahead of the reads waiting behind the last setting:
    // they change nothing, and it reaches the device a round trip sooner
    // for each. Reads keep their order.
    int place = m_waiting.size();
    if (!isReadCommand(rTelegram.command)) {
        while (place > 0 && isReadCommand(m_waiting.at(place - 1).command))
            --place;
    }
    m_waiting.insert(place, rTelegram);
}

QList<tr4cTelegramPackage> tr4cQueueProtocolTcp::takeWaiting()
{
    QList<tr4cTelegramPackage> waiting;
    waiting.swap(m_waiting);
    return waiting;
}

bool tr4cQueueProtocolTcp::contains(tr40Telegram::Command eCommand) const
{
    for (const tr4cTelegramPackage& waiting : m_waiting) {
        if (waiting.command == eCommand)
            return true;
    }
    return false;
}

bool tr4cQueueProtocolTcp::predatesWaitingSetting(const tr40Telegram& rAnswer) const
{
    const QByteArray target = reportedTarget(rAnswer);
    if (target.isEmpty())
        return false;
    // Only the read itself was in flight: every setting in the queue goes
    // out after the device made this answer.
    for (const tr4cTelegramPackage& waiting : m_waiting) {
        if (!isReadCommand(waiting.command) && mergeTarget(waiting.command, waiting.package).key == target)
            return true;
    }
    return false;
}

bool tr4cQueueProtocolTcp::keep(const tr4cTelegramPackage& rTelegram)
{
    if (rTelegram.command == tr40Telegram::Command_Preset) {
        // A preset recalled replaces what was set before it; one saved
        // stores it. Either is kept in its place: a setting made after it
        // never merges with one made before it (the setting stops there).
        tr40Telegram preset;
        if (preset.parse(rTelegram.package.mid(2)) == tr40Telegram::Status_Ok && !preset.parameters().isEmpty()
            && preset.parameter0() == tr40Telegram::PresetParameter_Load)
            m_kept.clear();
        m_kept.append(rTelegram);
        return true;
    }
    if (isReadCommand(rTelegram.command) || mergeTarget(rTelegram.command, rTelegram.package).key.isEmpty())
        return false;
    QList<tr4cTelegramPackage> replaced;
    if (!mergeSetting(m_kept, rTelegram, replaced))
        m_kept.append(rTelegram);
    return true;
}

QList<tr4cTelegramPackage> tr4cQueueProtocolTcp::takeKept()
{
    QList<tr4cTelegramPackage> kept;
    kept.swap(m_kept);
    return kept;
}

} // namespace Vek
