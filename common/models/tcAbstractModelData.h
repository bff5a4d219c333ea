#pragma once

#include <QObject>
#include <QString>

namespace Vek {

class tcData;

// Base of the models: one root node, owned by the derived model, and paths
// below it such as "Track:1/Frame:2".
class tcAbstractModelData : public QObject
{
    Q_OBJECT
public:
    explicit tcAbstractModelData(QObject* parent = nullptr);

    tcData* root() const { return m_root; }
    tcData* findData(const QString& path) const;

protected:
    void setRoot(tcData* root) { m_root = root; }

private:
    tcData* m_root = nullptr;
};

} // namespace Vek
