/*
 * Turns a list of URLs into side-bar rows and stores nothing per row but the URL. data() and
 * flags() first map the row to a path with path(); name() and icon() then work from that string
 * alone. Because the disk is asked on each call, refresh() only has to make the views ask again.
 */
#include "common/widgets/models/tcModelBookmarkList.h"

#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/models/tcModelFileSystem.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>

namespace Vek {

tcModelBookmarkList::tcModelBookmarkList(QObject* parent)
    : QAbstractListModel(parent), m_iconProvider(new QFileIconProvider)
{
}

tcModelBookmarkList::~tcModelBookmarkList()
{
    delete m_iconProvider;
}

void tcModelBookmarkList::setUrls(const QList<QUrl>& urls)
{
    // The reset runs even for an equal list, since a place may have appeared or vanished on disk
    // in the meantime.
    beginResetModel();
    if (urls != m_urls)
        m_urls = urls;
    endResetModel();
}

void tcModelBookmarkList::refresh()
{
    beginResetModel();
    endResetModel();
}

int tcModelBookmarkList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_urls.size();
}

QString tcModelBookmarkList::path(int row) const
{
    // value() gives an empty URL for a row out of range, which ends as the root name below, so no
    // bounds check is needed.
    const QUrl url = m_urls.value(row);
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::PreferLocalFile);
    return path.isEmpty() ? tcModelFileSystem::rootName() : QDir::cleanPath(path);
}

QString tcModelBookmarkList::name(const QString& path) const
{
    if (tcModelFileSystem::isRootName(path))
        return tcModelFileSystem::computerName();
    // A root path ends in its slash, so the cut below would leave an empty name; "/" is shown
    // whole.
    if (QFileInfo(path).isRoot())
        return path;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // "/srv/data" gives "data"; in "/srv" the only slash is at 0, so the path stays whole.
    return slash > 0 ? path.mid(slash + 1) : path;
}

QIcon tcModelBookmarkList::icon(const QString& path) const
{
    if (path.isEmpty())
        return QIcon();
    if (tcModelFileSystem::isRootName(path))
        return m_iconProvider->icon(QFileIconProvider::Computer);
    const QFileInfo info(path);
    if (!info.exists()) {
        const QPixmap folder = m_iconProvider->icon(QFileIconProvider::Folder).pixmap(256);
        const QPixmap faded = QPixmap::fromImage(tcUtilsApplication::setImageOpacity(folder.toImage(), 0.8));
        QIcon icon;
        // flags() disables a missing place, so the Disabled pixmap is set as well; otherwise Qt
        // would derive its own greyed one.
        icon.addPixmap(faded, QIcon::Normal);
        icon.addPixmap(faded, QIcon::Disabled);
        return icon;
    }
    if (info.isRoot())
        return m_iconProvider->icon(QFileIconProvider::Drive);
    return m_iconProvider->icon(info.isDir() ? QFileIconProvider::Folder : QFileIconProvider::File);
}

QVariant tcModelBookmarkList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const QString rowPath = path(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return name(rowPath);
    case Qt::DecorationRole:
        return icon(rowPath);
    case PathRole:
        return rowPath;
    default:
        return QVariant();
    }
}

Qt::ItemFlags tcModelBookmarkList::flags(const QModelIndex& index) const
{
    const QString rowPath = path(index.row());
    if (!tcModelFileSystem::isRootName(rowPath) && !QFileInfo::exists(rowPath))
        return Qt::NoItemFlags;
    return QAbstractListModel::flags(index);
}

} // namespace Vek
