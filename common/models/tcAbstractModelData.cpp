/*
 * Walks slash-separated paths from the root node down to children, and counts or searches the
 * children a path names. Two readings of a path exist: findData resolves every part and keeps
 * empty ones, while childCount and childIndex drop empty parts, stop at the parent and treat the
 * last part as a plain element name. childIndex relies on childCount for the range and on matches
 * for the test of each child.
 */
#include "common/models/tcAbstractModelData.h"

#include "common/converters/tcAbstractConverter.h"
#include "common/managers/tcTrackerConverter.h"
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
        // A leading or doubled slash gives an empty part here, which is looked up as a child
        // without a name. Since tcData refuses to add unnamed children, such a path ends in null.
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

namespace {

// One step of a child path: "name" (first child), "name:i", or ":" (first
// child of the first name); null for anything else or a missing child.
tcData* step(const tcData* node, const QString& part)
{
    // Dropping empty pieces makes "Track:" the same as "Track", and leaves nothing at all of ":".
    const QStringList pieces = part.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (pieces.isEmpty()) {
        const QStringList names = node->childNames();
        return names.isEmpty() ? nullptr : node->child(names.first(), 0);
    }
    if (pieces.size() == 1)
        return node->child(pieces.at(0), 0);
    if (pieces.size() == 2) {
        const int index = pieces.at(1).toInt();
        return index < 0 ? nullptr : node->child(pieces.at(0), index);
    }
    return nullptr;
}

} // namespace

// A failed step is noticed only when the next one starts. For "A/B/C", a missing A is seen at the
// second step and sets failedEarly, so childCount gives 0; a missing B ends the loop with a plain
// null, so childCount gives -1.
tcData* tcAbstractModelData::parentOf(const QStringList& parts, bool* failedEarly) const
{
    tcData* node = m_root;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        if (!node) {
            *failedEarly = true;
            return nullptr;
        }
        node = step(node, parts.at(i));
    }
    return node;
}

int tcAbstractModelData::childCount(const QString& path) const
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool failedEarly = false;
    const tcData* node = parentOf(parts, &failedEarly);
    if (failedEarly)
        return 0;
    if (!node || parts.isEmpty())
        return -1;
    return node->children(parts.last()).size();
}

int tcAbstractModelData::childIndex(const QString& path, const FilterList& filters, int from) const
{
    const int count = childCount(path);
    if (from >= count)
        return -1;
    // A positive count means the walk reached the parent.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool failedEarly = false;
    const QList<tcData*> children = parentOf(parts, &failedEarly)->children(parts.last());
    for (int i = qMax(from, 0); i < count; ++i) {
        // The first match wins, so passing the last result plus one as from continues the search.
        if (matches(*children.at(i), filters))
            return i;
    }
    return -1;
}

bool tcAbstractModelData::matches(const tcData& item, const FilterList& filters)
{
    // An empty filter list matches every child.
    for (const auto& filter : filters) {
        const QVariant value = item.value(filter.first);
        // QVariant may convert numbers when comparing, so an int 1 and a double 1.0 already match
        // here and never reach the type test.
        if (value == filter.second)
            continue;
        if (value.userType() != filter.second.userType())
            return false;
        // One converter serves both sides, which is why the types had to agree first. Without a
        // converter for the type, unequal values simply do not match.
        const tcAbstractConverter* converter =
                tcTrackerConverter::instance()->find(QString::fromLatin1(filter.second.typeName()));
        if (!converter || converter->toString(value) != converter->toString(filter.second))
            return false;
    }
    return true;
}

} // namespace Vek
