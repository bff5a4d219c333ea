#pragma once

#include "Tarn-40/mains/tr40BuilderTrackerSettings.h"
#include "Tarn-Common/mains/tr4cProjectConstants.h"

namespace Vek {

// Names, files and folders of the Tarn-40 configuration application.
class tr40ProjectConstants : public tr4cProjectConstants
{
public:
    // Overrides the data folder when set (tests point it at a temporary one).
    static const char* const DataDirectoryVariable;

    QString applicationName() const override;
    QString applicationDisplayName() const override;
    QString configurationScope() const override;
    QString configurationFileName() const override;
    QString configurationDirectory() const override;
    // "D:/Tarn-40 Data" on Windows, "Tarn-40 Data" in the documents folder
    // elsewhere, unless the variable names another.
    QString dataDirectory() const override;
    QString dumpInputDirectory() const override;
    QString settingsScope() const override;
    QString settingsFileName() const override;
    QString settingsDirectory() const override;
    tr4cBuilderTrackerSettings* builderSettings() override;

private:
    tr40BuilderTrackerSettings m_builderSettings;
};

} // namespace Vek
