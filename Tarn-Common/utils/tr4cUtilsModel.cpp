/*
 * Builds the paths that address track nodes in the data tree, writes changed items back into it
 * and attaches observers to its nodes. Both replace functions check that the target exists before
 * they touch the parent, and report a refusal by returning false.
 */
#include "Tarn-Common/utils/tr4cUtilsModel.h"

#include "common/models/tcAbstractModelData.h"
#include "common/models/tcData.h"
#include "common/utils/tcLog.h"

namespace Vek {

QString tr4cUtilsModel::trackPath(int track)
{
    return QStringLiteral("Track:%1").arg(track);
}

QString tr4cUtilsModel::trackChildPath(int track, const QString& elementName, int index)
{
    // Track 1, name "Color" and index 2 give "Track:1/Color:2".
    return QStringLiteral("Track:%1/%2:%3").arg(track).arg(elementName).arg(index);
}

QString tr4cUtilsModel::trackChildPath(int track, const QString& elementName)
{
    return QStringLiteral("Track:%1/%2").arg(track).arg(elementName);
}

bool tr4cUtilsModel::replaceChild(tcData* parent, const tcData& item)
{
    if (!parent)
        return false;
    // Replacing a name that occurs more than once would drop its siblings.
    const int count = parent->children(item.name()).size();
    // Zero is refused as well, so a commit never adds a new child.
    if (count != 1) {
        TC_WARNING() << "commit of" << item.name() << "refused:" << count << "nodes of that name";
        return false;
    }
    parent->setChild(item);
    return true;
}

bool tr4cUtilsModel::replaceChildAt(tcData* parent, int index, const tcData& item)
{
    if (!parent || !parent->child(item.name(), index)) {
        TC_WARNING() << "commit of" << item.name() << index << "refused: no such node";
        return false;
    }
    parent->setChildAt(index, item);
    return true;
}

void tr4cUtilsModel::attach(const tcAbstractModelData* model, const QString& path, tcObserverDataSignal* observer)
{
    // A path that leads to no node leaves the observer unattached, without a warning.
    if (tcData* node = model->findData(path))
        node->addObserver(observer);
}

} // namespace Vek
