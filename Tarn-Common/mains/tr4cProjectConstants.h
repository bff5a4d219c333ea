#pragma once

#include <QString>

namespace Vek {

class tr4cBuilderTrackerSettings;

// The device-specific names, files and folders of the configuration
// application; the device layer implements them.
class tr4cProjectConstants
{
public:
    virtual ~tr4cProjectConstants();

    virtual QString applicationName() const = 0;
    // Translated.
    virtual QString applicationDisplayName() const = 0;
    virtual QString configurationScope() const = 0;
    virtual QString configurationFileName() const = 0;
    virtual QString configurationDirectory() const = 0;
    // Default home of sessions, pictures and media.
    virtual QString dataDirectory() const = 0;
    // Where input snapshots are written.
    virtual QString dumpInputDirectory() const = 0;
    virtual QString settingsScope() const = 0;
    virtual QString settingsFileName() const = 0;
    virtual QString settingsDirectory() const = 0;
    // Owned by the constants.
    virtual tr4cBuilderTrackerSettings* builderSettings() = 0;
};

} // namespace Vek
