/*
 * Declares the concrete constants, which callers reach through the klProjectConstants interface,
 * and holds the settings builder that goes with them.
 */
#pragma once

#include "Link/Link-Common/mains/klProjectConstants.h"
#include "Link/Link-Common/mains/wlBuilderTrackerSettings.h"

namespace Vek {

// The names, files and folders of WnLink.
class wlProjectConstants : public klProjectConstants
{
public:
    QString applicationName() const override;
    QString displayName() const override;
    QString productName() const override;
    QString pluginFolderName() const override;
    QString configurationScope() const override;
    QString configurationFileName() const override;
    QString applicationFolder() const override;
    QString settingsScope() const override;
    QString settingsFileName() const override;
    QString settingsFolder() const override;
    klBuilderTrackerSettings* builderSettings() override;

private:
    // Held by value, so the pointer from builderSettings() is valid only as long as this object,
    // and callers must not delete it.
    wlBuilderTrackerSettings m_builderSettings;
};

} // namespace Vek
