/*
 * Loads, saves and reloads model documents with the program's own serializer, and puts a model
 * back to its defaults between inputs. The set-up runs once per process and owns the folder in
 * which each input and its saved copy are written. The keeper clones the default tree, maps each
 * signal to the part of the tree it speaks for, and collects the signals an input causes. Its
 * restore then mends only those parts, so it has to be called after each input, and a false result
 * means the model can't be used further.
 */
#include "fuzz/vekFuzzModel.h"

#include "Tarn-40/mains/tr40ProjectConstants.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerData.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "common/models/tcAbstractModelData.h"
#include "common/models/tcData.h"
#include "common/serializers/tcModelDataSerializer.h"

#include <QFile>
#include <QAbstractEventDispatcher>
#include <QMetaMethod>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <typeinfo>

namespace Vek {

namespace {

// The constructor is the start-up itself, and its order matters: the environment is redirected
// before program code runs, and the prototypes are built last, when constants, meta types and
// converters are in place.
struct Program
{
    Program()
    {
        // Whatever the program writes (pictures, test-mode folders) stays
        // in the run's own folder.
        for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(variable, folder.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        qputenv(tr40ProjectConstants::DataDirectoryVariable, folder.filePath(QStringLiteral("data")).toLocal8Bit());
        tr4cTrackerProject::instance()->setProjectConstants(new tr40ProjectConstants());
        tr4cTypes::registerMetaTypes();
        tr4cUtilsApplication::registerConverters();
        tr4cBuilderTrackerData().build();
    }
    // Must stay declared before the two paths: members are initialised in order of declaration,
    // and both paths are made from it. The folder is removed when the object is destroyed at exit.
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("input.xml"));
    const QString saved = folder.filePath(QStringLiteral("saved.xml"));
};

const Program& program()
{
    // Whichever function asks first triggers the start-up; later calls only return the instance.
    static const Program instance;
    return instance;
}

} // namespace

void vekFuzzProgramSetUp()
{
    program();
}

void vekFuzzModelDocument(tcAbstractModelData& model, const QString& scope, const uint8_t* data, size_t size)
{
    const Program& files = program();
    {
        // The block closes the file, and so flushes it, before the serializer opens the same path.
        // WriteOnly truncates, so no tail of a longer earlier input remains.
        QFile file(files.input);
        VEK_FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(vekFuzzBytes(data, size)) == qint64(size));
    }
    // A refused input is an ordinary outcome, not a finding.
    if (tcModelDataSerializer(scope, files.input, &model).load() != 0)
        return;
    // What the program saves, it reads back.
    VEK_FUZZ_CHECK(tcModelDataSerializer(scope, files.saved, &model).save() == 0);
    // Only the return code is checked; the reloaded values are not compared with the saved ones.
    VEK_FUZZ_CHECK(tcModelDataSerializer(scope, files.saved, &model).load() == 0);
}

namespace {

// The element's children of both, pairwise.
bool sameChildren(const tcData& rFirst, const tcData& rSecond, const QString& rElement)
{
    const QList<tcData*> first = rFirst.children(rElement);
    const QList<tcData*> second = rSecond.children(rElement);
    // Equal sizes make each index below valid in both lists. Children are paired by position, so
    // their order counts.
    if (first.size() != second.size())
        return false;
    for (int i = 0; i < first.size(); ++i) {
        if (!vekFuzzSameData(*first.at(i), *second.at(i)))
            return false;
    }
    return true;
}

// Declared ahead because restoreNode and restoreChildren call each other, one level deeper each
// time.
bool restoreNode(tcData& rNode, const tcData& rDefault, bool bTop);

// The element's children of the node as they are in the default node.
bool restoreChildren(tcData& rNode, const tcData& rDefault, const QString& rElement)
{
    const QList<tcData*> nodes = rNode.children(rElement);
    const QList<tcData*> defaults = rDefault.children(rElement);
    if (nodes.size() != defaults.size())
        return false;
    for (int i = 0; i < nodes.size(); ++i) {
        // Siblings already mended stay mended on failure; the false travels up to restore(), which
        // reports the whole model as not restored.
        if (!restoreNode(*nodes.at(i), *defaults.at(i), false))
            return false;
    }
    return true;
}

// Values set back one by one: only the root and the tracks carry observers,
// and those hear of element names, never of a value's key. A node that
// gained keys is copied whole, which tells no observer; not the root, whose
// copy would be the whole tree.
bool restoreNode(tcData& rNode, const tcData& rDefault, bool bTop)
{
    // Copying values cannot turn a node into one of another class, so this is settled before
    // anything is written.
    if (typeid(rNode) != typeid(rDefault) || rNode.name() != rDefault.name())
        return false;
    const QStringList keys = rDefault.keys();
    const QStringList elements = rDefault.childNames();
    if (rNode.childNames() != elements)
        return false;
    // The lists are compared in order, so a lost or moved key also leads to the whole copy.
    if (rNode.keys() != keys) {
        if (bTop)
            return false;
        rNode = rDefault;
        return true;
    }
    for (const QString& key : keys) {
        const QVariant value = rDefault.value(key);
        // Values that already match are not set again.
        if (rNode.value(key) != value)
            rNode.setValue(key, value);
    }
    for (const QString& element : elements) {
        if (!restoreChildren(rNode, rDefault, element))
            return false;
    }
    return true;
}

int registeredTimers(QObject* pObject)
{
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher ? dispatcher->registeredTimers(pObject).size() : 0;
}

} // namespace

bool vekFuzzSameData(const tcData& rFirst, const tcData& rSecond)
{
    // With equal key and child names, looping over the first node's names covers the second's too.
    if (rFirst.name() != rSecond.name() || rFirst.keys() != rSecond.keys()
        || rFirst.childNames() != rSecond.childNames())
        return false;
    for (const QString& key : rFirst.keys()) {
        if (rFirst.value(key) != rSecond.value(key))
            return false;
    }
    for (const QString& element : rFirst.childNames()) {
        if (!sameChildren(rFirst, rSecond, element))
            return false;
    }
    return true;
}

// The model is held by reference and must outlive the restore() calls. The timer count taken here
// is the baseline that restore() compares with.
vekFuzzModelKeeper::vekFuzzModelKeeper(tcAbstractModelData& rModel)
    : m_model(rModel), m_defaults(rModel.root()->clone()), m_timers(registeredTimers(&rModel))
{
    static const QByteArray prefix("signalNotify");
    const tcData* root = rModel.root();
    // The first track stands for all of them when names are matched; without a track, numbered
    // signals fall back to the whole tree.
    const tcData* firstTrack = root->child(QStringLiteral("Track"), 0);
    // The slot is looked up by its text signature, so renaming it would break the connections at
    // run time, not at compile time.
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("slotSignalled()"));
    const QMetaObject* type = rModel.metaObject();
    // One entry per method, inherited ones included, because senderSignalIndex() counts the same
    // way.
    m_places.resize(type->methodCount());
    for (int i = 0; i < type->methodCount(); ++i) {
        const QMetaMethod method = type->method(i);
        if (method.methodType() != QMetaMethod::Signal || method.name() == "destroyed")
            continue;
        // Connected before the prefix test: a signal with another name keeps its empty place and
        // so restores the whole tree.
        connect(&rModel, method, this, slot);
        const QByteArray name = method.name();
        if (!name.startsWith(prefix))
            continue;
        // "Frame1": the frames of track 1.
        const QString element = QString::fromLatin1(name.mid(prefix.size()));
        Place& place = m_places[i];
        // The full name is tried first, so an element whose own name ends in digits is not split.
        if (root->childNames().contains(element)) {
            place.element = element;
            continue;
        }
        // "Frame12" has two trailing digits, which leaves "Frame" and track 12. The number is used
        // unchanged as the child index, so 0 is the first track.
        int digits = 0;
        while (digits < element.size() && element.at(element.size() - 1 - digits).isDigit())
            ++digits;
        const QString base = element.left(element.size() - digits);
        if (digits > 0 && firstTrack && firstTrack->childNames().contains(base)) {
            place.element = base;
            place.track = element.right(digits).toInt();
        }
    }
}

// Defined here, where tcData is a complete type, as the unique_ptr needs to delete it.
vekFuzzModelKeeper::~vekFuzzModelKeeper() = default;

void vekFuzzModelKeeper::slotSignalled()
{
    // Valid only while a signal is calling this slot. An element signalled repeatedly is recorded
    // once.
    const int index = senderSignalIndex();
    if (!m_signalled.contains(index))
        m_signalled.append(index);
}

bool vekFuzzModelKeeper::restore()
{
    QVector<int> signalled;
    // Empties the member, so whatever is recorded from here on was caused by the restoring itself.
    signalled.swap(m_signalled);
    tcData& root = *m_model.root();
    bool restored = true;
    for (int index : qAsConst(signalled)) {
        // An index out of range yields a default Place, which means the whole tree.
        const Place& place = m_places.value(index);
        if (place.element.isEmpty()) {
            restored = restoreNode(root, *m_defaults, true);
            // The whole tree includes what the remaining signals stand for.
            break;
        }
        tcData* parent = &root;
        const tcData* defaults = m_defaults.get();
        if (place.track >= 0) {
            parent = root.child(QStringLiteral("Track"), place.track);
            defaults = m_defaults->child(QStringLiteral("Track"), place.track);
        }
        // Either pointer is null when that tree lacks the track.
        if (!parent || !defaults || !restoreChildren(*parent, *defaults, place.element)) {
            restored = false;
            break;
        }
    }
    // Putting back must not have changed anything the model signals.
    restored = restored && m_signalled.isEmpty() && registeredTimers(&m_model) == m_timers;
    // Cleared after a failure too, so that nothing carries over to the next call.
    m_signalled.clear();
#ifdef VEK_FUZZ_REPLAY
    // What was put back is the whole change: a node changed without a
    // signal would let one input's change reach the next.
    if (restored)
        VEK_FUZZ_CHECK(vekFuzzSameData(root, *m_defaults));
#endif
    return restored;
}

} // namespace Vek
