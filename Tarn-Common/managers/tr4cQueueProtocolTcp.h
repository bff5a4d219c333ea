#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"
#include "Tarn-Common/managers/tr4cTelegramPackage.h"

#include <QByteArray>
#include <QList>

namespace Vek {

// The rules of the engine's queue: the telegrams waiting behind the one in
// flight and the settings kept across a lost exchange. Every telegram gets
// a request id here, so that a caller can follow it to its answer. A newer
// setting of a target takes the place of a waiting one; a setting goes
// ahead of the reads waiting behind the last setting, and takes the reads
// of its own target out of the queue; an answer that reports a value a
// waiting setting is about to change is older than the user's edit.
// Settings that had not reached the device when an exchange ended are
// kept, the newest of each target, in the order they were made, and so are
// preset saves and recalls among them: a save stores what was set before
// it, a recall replaces it.
class tr4cQueueProtocolTcp
{
public:
    // The telegram with the next request id (never 0).
    tr4cTelegramPackage make(tr40Telegram::Command eCommand, const QByteArray& rPackage);
    // True for a request that changes nothing on the device.
    static bool isRead(tr40Telegram::Command eCommand);

    // Queues the telegram behind the others: in the place of a waiting
    // setting of its target, else ahead of the reads behind the last
    // setting (a read at the end). rLeft gets what left the queue unsent
    // meanwhile: the setting replaced, the reads of the setting's target.
    void enqueue(const tr4cTelegramPackage& rTelegram, QList<tr4cTelegramPackage>& rLeft);
    bool isEmpty() const { return m_waiting.isEmpty(); }
    int size() const { return m_waiting.size(); }
    const QList<tr4cTelegramPackage>& waiting() const { return m_waiting; }
    tr4cTelegramPackage takeFirst() { return m_waiting.takeFirst(); }
    // Empties the queue; the kept settings stay.
    QList<tr4cTelegramPackage> takeWaiting();
    bool contains(tr40Telegram::Command eCommand) const;
    // True when the answer reports a value that a waiting setting is about
    // to change.
    bool predatesWaitingSetting(const tr40Telegram& rAnswer) const;

    // Adds a telegram that did not reach the device to the kept ones; false
    // for one that is not kept (a read).
    bool keep(const tr4cTelegramPackage& rTelegram);
    bool hasKept() const { return !m_kept.isEmpty(); }
    int keptCount() const { return m_kept.size(); }
    QList<tr4cTelegramPackage> takeKept();
    void clearKept() { m_kept.clear(); }

private:
    QList<tr4cTelegramPackage> m_waiting;
    QList<tr4cTelegramPackage> m_kept;
    quint64 m_lastId = 0;
};

} // namespace Vek
