#pragma once

#include "fuzz/vekFuzz.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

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

// The same values and children, deeply. Values that cannot be compared
// count as different.
bool vekFuzzSameData(const tcData& rFirst, const tcData& rSecond);

// Keeps a model at its defaults over many inputs without building it again:
// made while the model is at its defaults, it copies the tree and notes
// every signal the model emits (every change of a model is a commit, and
// every commit signals). restore() puts back in place what the signalled
// elements changed: the element "<name>" below the root, or below track n
// for "<name><n>", of a signal "signalNotify<name>"; the whole tree for any
// other signal.
class vekFuzzModelKeeper : public QObject
{
    Q_OBJECT
public:
    explicit vekFuzzModelKeeper(tcAbstractModelData& rModel);
    ~vekFuzzModelKeeper() override;

    // False when the model could not be put back (a node added, removed or
    // of another class, a timer of the model running, or the putting back
    // signalled): it must be built again.
    bool restore();

public slots:
    void slotSignalled();

private:
    // Below the root (track -1) or below a track; the whole tree for an
    // empty element.
    struct Place
    {
        QString element;
        int track = -1;
    };

    tcAbstractModelData& m_model;
    std::unique_ptr<tcData> m_defaults;
    int m_timers = 0;
    // By signal index of the model's class.
    QVector<Place> m_places;
    QVector<int> m_signalled;
};
} // namespace Vek
