#pragma once

#include "Tarn-Common/data/tr4cDataConfigurationCommunication.h"
#include "Tarn-Common/data/tr4cDataConfigurationFrame.h"
#include "Tarn-Common/data/tr4cDataConfigurationPaths.h"
#include "Tarn-Common/data/tr4cDataConfigurationTrack.h"
#include "common/models/tcAbstractModelData.h"
#include "common/models/tcDataConfiguration.h"

namespace Vek {

// The application configuration: polling period, default folders (below
// the project's data folder) and frame size limits per track and frame.
class tr4cModelConfiguration : public tcAbstractModelData
{
    Q_OBJECT
public:
    // Ends the application when no project constants are registered.
    explicit tr4cModelConfiguration(QObject* parent = nullptr);

    tr4cDataConfigurationCommunication* communication() const;
    tr4cDataConfigurationPaths* paths() const;
    tr4cDataConfigurationTrack* track(int track) const;
    tr4cDataConfigurationFrame* frame(int track, int index) const;

    // Replaces the only root-level node of the item's name by a copy.
    void commit(const tcData& item);

    // Takes over the other model's "Communication" values; the folders and
    // frame limits stay.
    virtual void copyFrom(const tr4cModelConfiguration& other);

private:
    tcDataConfiguration m_root;
};

} // namespace Vek
