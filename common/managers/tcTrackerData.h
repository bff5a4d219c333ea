#pragma once

#include "common/utils/tcSingleton.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>

namespace Vek {

class tcData;

// Prototypes of the nodes the XML reader creates, by element name and
// document scope. Holds them without owning them.
class tcTrackerData : public QObject, public tcSingleton<tcTrackerData>
{
    Q_OBJECT
public:
    void registerData(tcData* data, const QString& scope);
    tcData* find(const QString& elementName, const QString& scope) const;
    // The most values that a prototype of the scope, or a node below one,
    // holds: what the largest element of such a document carries.
    int mostValues(const QString& scope) const;
    // The same for one node and the nodes below it.
    static int mostValues(const tcData& rNode);

private:
    QHash<QPair<QString, QString>, tcData*> m_prototypes;
};

} // namespace Vek
