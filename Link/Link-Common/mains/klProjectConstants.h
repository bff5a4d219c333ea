#pragma once

#include <QString>

namespace Vek {

class klBuilderTrackerSettings;

// The device manager's names, files and folders; the branded build
// implements them.
class klProjectConstants
{
public:
    virtual ~klProjectConstants();

    // Also the prefix of the translation files.
    virtual QString applicationName() const = 0;
    // Translated.
    virtual QString displayName() const = 0;
    virtual QString productName() const = 0;
    // The name of the folder the plug-ins are loaded from.
    virtual QString pluginFolderName() const = 0;
    virtual QString configurationScope() const = 0;
    virtual QString configurationFileName() const = 0;
    virtual QString applicationFolder() const = 0;
    virtual QString settingsScope() const = 0;
    virtual QString settingsFileName() const = 0;
    virtual QString settingsFolder() const = 0;
    // Owned by the constants.
    virtual klBuilderTrackerSettings* builderSettings() = 0;
};

} // namespace Vek
