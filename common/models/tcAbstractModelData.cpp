#include "common/models/tcAbstractModelData.h"

#include "common/models/tcData.h"

#include <QStringList>

namespace Vek {

tcAbstractModelData::tcAbstractModelData(QObject* parent) : QObject(parent) {}

tcData* tcAbstractModelData::findData(const QString& path) const
{
    tcData* node = m_root;
    if (path.isEmpty())
        return node;

    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (!node)
            return nullptr;
        const QStringList pieces = part.split(QLatin1Char(':'));
        if (pieces.size() == 1) {
            node = node->child(pieces.at(0), 0);
        } else if (pieces.size() == 2) {
            // A piece that is no number counts as 0.
            const int index = pieces.at(1).toInt();
            node = node->child(pieces.at(0), index);
        } else {
            return nullptr;
        }
    }
    return node;
}

} // namespace Vek
