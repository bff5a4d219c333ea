#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Vek {

class tcData;

// Base of the models: one root node, owned by the derived model, and paths
// below it such as "Track:1/Frame:2".
class tcAbstractModelData : public QObject
{
    Q_OBJECT
public:
    explicit tcAbstractModelData(QObject* parent = nullptr);

    // Ordered (key, value) pairs that a child must match, all of them.
    using FilterList = QList<QPair<QString, QVariant>>;

    tcData* root() const { return m_root; }
    tcData* findData(const QString& path) const;

    // The number of children named by the path's last part below the node
    // the parts before it reach ("Network:1/Device": the devices of network
    // 1). Empty parts are dropped. -1 when the path is empty or its last
    // step before the final part fails, 0 when an earlier step fails.
    int childCount(const QString& path) const;
    // The first index at or after from among the children named by the
    // path whose values match every filter; -1 when none does. A value
    // matches when it equals the filter's as a variant or, for two variants
    // of the same type, when the registered converter of that type gives
    // the same text for both (so addresses match across their forms).
    int childIndex(const QString& path, const FilterList& filters, int from) const;

protected:
    void setRoot(tcData* root) { m_root = root; }

private:
    // The node the parts but the last lead to; failedEarly when a step
    // before the last one found no node.
    tcData* parentOf(const QStringList& parts, bool* failedEarly) const;
    static bool matches(const tcData& item, const FilterList& filters);

    tcData* m_root = nullptr;
};

} // namespace Vek
