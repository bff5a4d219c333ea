/*
 * Declares a singleton through which start-up code shares the builders and the project constants.
 * The setters store a raw pointer and the inline getters return it as it is, so a builder that was
 * not set comes back as null. The constants are the exception, as their getter checks the pointer
 * first.
 */
#pragma once

#include "common/utils/tcSingleton.h"

#include <QObject>

namespace Vek {

// Only pointers are handled here, so the builders' headers need not be included.
class tr4cBuilderTrackerBackend;
class tr4cBuilderTrackerConfiguration;
class tr4cBuilderTrackerData;
class tr4cBuilderTrackerManagers;
class tr4cBuilderTrackerRuntime;
class tr4cProjectConstants;

// The builders and the device's project constants, registered by the
// start-up code. Nothing here is owned.
class tr4cTrackerProject : public QObject, public tcSingleton<tr4cTrackerProject>
{
    Q_OBJECT
public:
    // Unlike projectConstants(), the builder getters do not check; test the result for null before
    // using it.
    tr4cBuilderTrackerBackend* builderBackend() const { return m_builderBackend; }
    tr4cBuilderTrackerConfiguration* builderConfiguration() const { return m_builderConfiguration; }
    tr4cBuilderTrackerData* builderData() const { return m_builderData; }
    tr4cBuilderTrackerManagers* builderManagers() const { return m_builderManagers; }
    tr4cBuilderTrackerRuntime* builderRuntime() const { return m_builderRuntime; }
    // Ends the application when none is registered.
    tr4cProjectConstants* projectConstants() const;

    void setBuilderBackend(tr4cBuilderTrackerBackend* builder) { m_builderBackend = builder; }
    void setBuilderConfiguration(tr4cBuilderTrackerConfiguration* builder) { m_builderConfiguration = builder; }
    void setBuilderData(tr4cBuilderTrackerData* builder) { m_builderData = builder; }
    void setBuilderManagers(tr4cBuilderTrackerManagers* builder) { m_builderManagers = builder; }
    void setBuilderRuntime(tr4cBuilderTrackerRuntime* builder) { m_builderRuntime = builder; }
    // Has to run before a tr4cModelConfiguration is built, as its constructor reads the data
    // directory from here.
    void setProjectConstants(tr4cProjectConstants* constants) { m_projectConstants = constants; }

private:
    tr4cBuilderTrackerBackend* m_builderBackend = nullptr;
    tr4cBuilderTrackerConfiguration* m_builderConfiguration = nullptr;
    tr4cBuilderTrackerData* m_builderData = nullptr;
    tr4cBuilderTrackerManagers* m_builderManagers = nullptr;
    tr4cBuilderTrackerRuntime* m_builderRuntime = nullptr;
    tr4cProjectConstants* m_projectConstants = nullptr;
};

} // namespace Vek
