#pragma once

#include "fuzz/vekFuzz.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>

namespace Vek {

class tcAbstractModelData;
class tcData;

// The program's own start-up for documents: project constants with a data
// folder of the run's own, the meta types, the converters and the prototypes
// of every document scope. Once per process.
void vekFuzzProgramSetUp();

// Writes the input as the model's document file, loads it into the model,
// and when it loads, saves it and loads the saved file into the model again.
void vekFuzzModelDocument(tcAbstractModelData& model, const QString& scope, const uint8_t* data, size_t size);

// Notes every signal the watched objects emit, so that a target can keep a
// model across inputs and build it again only when an input changed it
// (every change of a model is a commit, and every commit signals).
class vekFuzzSignalCount : public QObject
{
    Q_OBJECT
public:
    void watch(QObject* pObject);
    // The names of the signals emitted since the last clear.
    const QSet<QByteArray>& emitted() const { return m_emitted; }
    void clear() { m_emitted.clear(); }

public slots:
    void slotCount();

private:
    QSet<QByteArray> m_emitted;
};

// The same values and children, deeply. Values that cannot be compared
// count as different.
bool vekFuzzSameData(const tcData& rFirst, const tcData& rSecond);
// Whether what the model signalled is as in the other model: the element
// "<name>" below the root for a signal "signalNotify<name>", the whole tree
// for any other signal.
bool vekFuzzSameSignalled(const tcAbstractModelData& rModel, const tcAbstractModelData& rOther,
                          const QSet<QByteArray>& rSignals);

} // namespace Vek
