#pragma once

#include "common/utils/tcSingleton.h"

#include <QObject>

namespace Vek {

class klBuilderTrackerData;
class klBuilderTrackerManagers;
class klProjectConstants;

// The device manager's builders and project constants, registered by its
// start-up code. Nothing here is owned.
class klTrackerProject : public QObject, public tcSingleton<klTrackerProject>
{
    Q_OBJECT
public:
    // Null until registered.
    klBuilderTrackerData* builderData() const { return m_builderData; }
    // These two end the application when none is registered.
    klBuilderTrackerManagers* builderManagers() const;
    klProjectConstants* projectConstants() const;

    void setBuilderData(klBuilderTrackerData* pBuilder) { m_builderData = pBuilder; }
    void setBuilderManagers(klBuilderTrackerManagers* pBuilder) { m_builderManagers = pBuilder; }
    void setProjectConstants(klProjectConstants* pConstants) { m_projectConstants = pConstants; }

private:
    klBuilderTrackerData* m_builderData = nullptr;
    klBuilderTrackerManagers* m_builderManagers = nullptr;
    klProjectConstants* m_projectConstants = nullptr;
};

} // namespace Vek
