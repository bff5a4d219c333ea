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
#include <QMetaMethod>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace Vek {

namespace {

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
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("input.xml"));
    const QString saved = folder.filePath(QStringLiteral("saved.xml"));
};

const Program& program()
{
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
        QFile file(files.input);
        VEK_FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(vekFuzzBytes(data, size)) == qint64(size));
    }
    if (tcModelDataSerializer(scope, files.input, &model).load() != 0)
        return;
    // What the program saves, it reads back.
    VEK_FUZZ_CHECK(tcModelDataSerializer(scope, files.saved, &model).save() == 0);
    VEK_FUZZ_CHECK(tcModelDataSerializer(scope, files.saved, &model).load() == 0);
}

void vekFuzzSignalCount::watch(QObject* pObject)
{
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("slotCount()"));
    const QMetaObject* type = pObject->metaObject();
    for (int i = 0; i < type->methodCount(); ++i) {
        const QMetaMethod method = type->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() != "destroyed")
            connect(pObject, method, this, slot);
    }
}

void vekFuzzSignalCount::slotCount()
{
    if (sender())
        m_emitted.insert(sender()->metaObject()->method(senderSignalIndex()).name());
}

namespace {

// The element's children of both, pairwise.
bool sameChildren(const tcData& rFirst, const tcData& rSecond, const QString& rElement)
{
    const QList<tcData*> first = rFirst.children(rElement);
    const QList<tcData*> second = rSecond.children(rElement);
    if (first.size() != second.size())
        return false;
    for (int i = 0; i < first.size(); ++i) {
        if (!vekFuzzSameData(*first.at(i), *second.at(i)))
            return false;
    }
    return true;
}

} // namespace

bool vekFuzzSameData(const tcData& rFirst, const tcData& rSecond)
{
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

bool vekFuzzSameSignalled(const tcAbstractModelData& rModel, const tcAbstractModelData& rOther,
                          const QSet<QByteArray>& rSignals)
{
    static const QByteArray prefix("signalNotify");
    for (const QByteArray& name : rSignals) {
        const QString element = QString::fromLatin1(name.mid(prefix.size()));
        if (!name.startsWith(prefix) || !rModel.root()->childNames().contains(element))
            return vekFuzzSameData(*rModel.root(), *rOther.root());
        if (!sameChildren(*rModel.root(), *rOther.root(), element))
            return false;
    }
    return true;
}

} // namespace Vek
