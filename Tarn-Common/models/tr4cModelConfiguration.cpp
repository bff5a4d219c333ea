/*
 * Builds the configuration tree with its default folders and frame limits, and gives typed access
 * to its nodes. The constructor needs the project constants to be registered in tr4cTrackerProject
 * beforehand. Lookups go by path through lookup(), and commit() replaces a root node. copyFrom()
 * combines the two for the communication values alone.
 */
#include "Tarn-Common/models/tr4cModelConfiguration.h"

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/mains/tr4cProjectConstants.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "common/utils/tcUtilsApplication.h"

namespace Vek {

namespace {

// Gives null both for a path that finds nothing and for a node of another type.
template <class Item>
Item* lookup(const tr4cModelConfiguration* model, const QString& path)
{
    return dynamic_cast<Item*>(model->findData(path));
}

} // namespace

tr4cModelConfiguration::tr4cModelConfiguration(QObject* parent) : tcAbstractModelData(parent)
{
    // Must precede the lookups below, which search from the model's root.
    setRoot(&m_root);
    m_root.appendChild(tr4cDataConfigurationCommunication());
    m_root.appendChild(tr4cDataConfigurationPaths());
    m_root.appendChild(tr4cDataConfigurationTrack());
    m_root.appendChild(tr4cDataConfigurationTrack());
    // The Track nodes have to exist by now, since the result of track(t) is used without a null
    // check.
    for (int t = 0; t < tr4cTypes::TrackCount; ++t) {
        for (int i = 0; i < tr4cTypes::FrameCount; ++i)
            track(t)->appendChild(tr4cDataConfigurationFrame());
    }

    // With a data directory of "/data" the defaults become "/data/Sessions" and "/data/Pictures",
    // while media uses "/data" itself.
    const QString dataDirectory = tr4cTrackerProject::instance()->projectConstants()->dataDirectory();
    tr4cDataConfigurationPaths* pathsNode = paths();
    pathsNode->setSessions(dataDirectory + QStringLiteral("/Sessions"));
    pathsNode->setPictures(dataDirectory + QStringLiteral("/Pictures"));
    pathsNode->setMedia(dataDirectory);

    // Only the first frame of a track may take the full 8K input.
    for (int t = 0; t < tr4cTypes::TrackCount; ++t)
        frame(t, 0)->setMaxResolution(QSize(tr4cTypes::CanvasWidth, tr4cTypes::CanvasHeight));
}

tr4cDataConfigurationCommunication* tr4cModelConfiguration::communication() const
{
    return lookup<tr4cDataConfigurationCommunication>(this, QStringLiteral("Communication"));
}

tr4cDataConfigurationPaths* tr4cModelConfiguration::paths() const
{
    return lookup<tr4cDataConfigurationPaths>(this, QStringLiteral("Paths"));
}

tr4cDataConfigurationTrack* tr4cModelConfiguration::track(int track) const
{
    return lookup<tr4cDataConfigurationTrack>(this, tr4cUtilsModel::trackPath(track));
}

tr4cDataConfigurationFrame* tr4cModelConfiguration::frame(int track, int index) const
{
    return lookup<tr4cDataConfigurationFrame>(this, tr4cUtilsModel::trackChildPath(track, QStringLiteral("Frame"), index));
}

// The name must occur once below the root, which holds for Communication and Paths but not for
// Track.
void tr4cModelConfiguration::commit(const tcData& item)
{
    tr4cUtilsModel::replaceChild(root(), item);
}

void tr4cModelConfiguration::copyFrom(const tr4cModelConfiguration& other)
{
    // Both nodes are looked up before anything is written, so a missing one on either side leaves
    // this model unchanged.
    tr4cDataConfigurationCommunication* target = communication();
    const tr4cDataConfigurationCommunication* source = other.communication();
    if (!target || !source)
        return;
    tcUtilsApplication::copyValues(target, source);
    // The values are already in the tree at this point; the commit replaces the node by a copy,
    // after which target must not be used.
    commit(*target);
}

} // namespace Vek
