/*
 * Lists one folder, or the readable drives at the top level, as a table with one QFileInfo per
 * row. setRootPath() picks the folder and slotPopulateModel() replaces all rows;
 * slotDirectoryChanged() leads there too, but through a single-shot timer, so a burst of changes
 * costs one listing. The suspended flag and the count of pending changes decide whether that timer
 * starts. setData() and remove() change only the disk and leave the rows to the next population,
 * while mkdir() inserts its row at once.
 */
#include "common/widgets/models/tcModelFileSystem.h"

#include "common/utils/tcByteSizeFormatter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>

namespace Vek {

namespace {

// Marks the level above the drives wherever a path is expected. It is not translated, unlike
// computerName(), so comparisons hold in any language.
const QString s_rootName = QStringLiteral("Computer");

} // namespace

tcModelFileSystem::tcModelFileSystem(QObject* parent)
    : QAbstractTableModel(parent), m_rootPath(s_rootName), m_iconProvider(new QFileIconProvider)
{
    m_populateTimer.setSingleShot(true);
    m_populateTimer.setInterval(PopulateDelay);
    connect(&m_populateTimer, &QTimer::timeout, this, &tcModelFileSystem::slotPopulateModel);
    retranslate();
}

tcModelFileSystem::~tcModelFileSystem()
{
    delete m_iconProvider;
}

void tcModelFileSystem::retranslate()
{
    m_headerLabels = QStringList{tr("Name"), tr("Size"), tr("Type"), tr("Date Modified")};
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int tcModelFileSystem::rowCount(const QModelIndex&) const
{
    return m_entries.size();
}

int tcModelFileSystem::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QModelIndex tcModelFileSystem::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= m_entries.size() || column < 0 || column >= ColumnCount)
        return QModelIndex();
    return createIndex(row, column);
}

bool tcModelFileSystem::isValidRow(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() >= 0 && index.column() >= 0
            && index.row() < m_entries.size();
}

int tcModelFileSystem::kindOf(const QFileInfo& info)
{
    // A root is a directory as well, so it has to be tested first.
    if (info.isRoot())
        return KindDrive;
    return info.isDir() ? KindDirectory : KindFile;
}

QString tcModelFileSystem::sizeText(qint64 size) const
{
    // The formatter has no unit for 0 bytes; an empty file still reads "0 B".
    if (size <= 0)
        return QStringLiteral("0 ") + tcByteSizeFormatter::unit(1);
    return tcByteSizeFormatter::value(size, size > 1024 ? 1 : 0) + QLatin1Char(' ')
            + tcByteSizeFormatter::unit(size);
}

QVariant tcModelFileSystem::data(const QModelIndex& index, int role) const
{
    if (!isValidRow(index))
        return QVariant();
    const QFileInfo& info = m_entries.at(index.row());
    const int kind = kindOf(info);
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColumnName:
            // fileName() is empty for a root, so a drive shows its full path.
            return kind == KindDrive ? info.absoluteFilePath() : info.fileName();
        case ColumnSize:
            return kind == KindFile ? sizeText(info.size()) : QString();
        case ColumnType:
            return m_iconProvider->type(info);
        case ColumnDate:
            return info.lastModified().toLocalTime();
        default:
            return QVariant();
        }
    // Raw values where the display role formats: the size is a number, so 900 sorts before 1100,
    // and folders have one too.
    case Qt::EditRole:
        switch (index.column()) {
        case ColumnName:
            return info.fileName();
        case ColumnSize:
            return info.size();
        case ColumnType:
            return m_iconProvider->type(info);
        case ColumnDate:
            return info.lastModified();
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        if (index.column() != ColumnName)
            return QVariant();
        if (kind == KindDrive)
            return m_iconProvider->icon(QFileIconProvider::Drive);
        return m_iconProvider->icon(kind == KindDirectory ? QFileIconProvider::Folder : QFileIconProvider::File);
    case Qt::TextAlignmentRole:
        return int(index.column() == ColumnSize ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    case KindRole:
        return kind;
    default:
        return QVariant();
    }
}

QVariant tcModelFileSystem::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_headerLabels.value(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft);
    return QVariant();
}

Qt::ItemFlags tcModelFileSystem::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool tcModelFileSystem::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isValidRow(index) || index.column() != ColumnName || role != Qt::EditRole
        || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString newName = value.toString();
    const QString oldName = index.data(Qt::DisplayRole).toString();
    // Closing the editor without a change is no failure, so no signal is sent.
    if (newName == oldName)
        return false;
    // A slash would make the rename a move into another folder, and the entries of the top level
    // are drives, which have no name to change here.
    const bool refused = isRootName(m_rootPath) || newName.isEmpty() || newName.contains(QLatin1Char('/'));
    if (refused || !QDir(m_rootPath).rename(oldName, newName)) {
        emit signalFileRenameFailed(m_rootPath, oldName, newName);
        return false;
    }
    // The watcher's notice brings the new name with the next population.
    emit signalFileRenamed(m_rootPath, oldName, newName);
    return true;
}

bool tcModelFileSystem::nativeEventFilter(const QByteArray&, void*, long*)
{
    // False tells Qt to go on handling the event.
    return false;
}

void tcModelFileSystem::setRootPath(const QString& path)
{
    const QString oldPath = m_rootPath;
    const QFileInfo info(path);
    // Anything but a readable directory, including an empty path, falls back to the top level
    // instead of failing.
    if (!isRootName(path) && !path.isEmpty() && info.isDir() && info.isReadable())
        m_rootPath = QDir::cleanPath(info.absoluteFilePath());
    else
        m_rootPath = s_rootName;
    // The suspension is lifted first because slotPopulateModel() does nothing while it lasts. The
    // signal comes last, so receivers find the new rows, and it is sent even if the path stayed
    // the same.
    setSuspended(false);
    slotPopulateModel();
    emit signalRootPathChanged(m_rootPath, oldPath);
}

void tcModelFileSystem::setSuspended(bool bSuspended)
{
    m_suspended = bSuspended;
    // Changes during a suspension are only counted. If the timer fires meanwhile, the population
    // returns without clearing the count, so it is made up for here.
    if (!m_suspended && m_pendingChanges > 0)
        schedulePopulation();
}

void tcModelFileSystem::schedulePopulation()
{
    // A running timer is not restarted, so a steady stream of changes cannot put the listing off
    // for ever.
    if (!m_populateTimer.isActive())
        m_populateTimer.start();
}

void tcModelFileSystem::slotPopulateModel()
{
    if (m_suspended)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt's row notifications need a last row not below the first, so an empty list must skip them,
    // here and at the insertion.
    if (!m_entries.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_entries.size() - 1);
        m_entries.clear();
        endRemoveRows();
    }
    // Cleared before the disk is read: a change reported from here on counts anew and leads to
    // another pass.
    m_pendingChanges = 0;
    QFileInfoList entries;
    if (isRootName(m_rootPath)) {
        for (const QFileInfo& drive : QDir::drives()) {
            if (drive.isReadable())
                entries.append(drive);
        }
    } else {
        // Hidden entries are left out, as the filter does not ask for them, and the order is
        // unspecified; whoever needs one has to sort.
        entries = QDir(m_rootPath).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
    }
    if (!entries.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, entries.size() - 1);
        m_entries = entries;
        endInsertRows();
    }
    if (m_pendingChanges > 0 && !m_suspended)
        schedulePopulation();
    // Sent for an empty folder too. The wait cursor stays until the directly connected receivers
    // are done.
    emit signalPopulated();
    QApplication::restoreOverrideCursor();
}

void tcModelFileSystem::slotDirectoryChanged(const QString& path)
{
    // Drops late notices about a folder that is no longer shown; the paths must match exactly.
    if (path != m_rootPath)
        return;
    // Only the first change starts the timer: of three in a row, the second and third just raise
    // the count, and one population sets it back to 0.
    if (++m_pendingChanges == 1 && !m_suspended)
        schedulePopulation();
}

QFileInfo tcModelFileSystem::fileInfo(const QModelIndex& index) const
{
    return isValidRow(index) ? m_entries.at(index.row()) : QFileInfo();
}

QString tcModelFileSystem::filePath(const QModelIndex& index) const
{
    return isValidRow(index) ? m_entries.at(index.row()).absoluteFilePath() : QString();
}

bool tcModelFileSystem::isDir(const QModelIndex& index) const
{
    return isValidRow(index) && m_entries.at(index.row()).isDir();
}

bool tcModelFileSystem::isFile(const QModelIndex& index) const
{
    return isValidRow(index) && m_entries.at(index.row()).isFile();
}

bool tcModelFileSystem::isRoot(const QModelIndex& index) const
{
    return isValidRow(index) && m_entries.at(index.row()).isRoot();
}

QFile::Permissions tcModelFileSystem::permissions(const QModelIndex& index) const
{
    return isValidRow(index) ? m_entries.at(index.row()).permissions() : QFile::Permissions();
}

QModelIndex tcModelFileSystem::indexOf(const QString& absolutePath) const
{
    if (absolutePath.isEmpty())
        return QModelIndex();
    // A linear search with an exact, case-sensitive match; the path has to be absolute and written
    // as QFileInfo returns it.
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).absoluteFilePath() == absolutePath)
            return index(row, ColumnName);
    }
    return QModelIndex();
}

QModelIndex tcModelFileSystem::mkdir(const QString& name)
{
    if (isRootName(m_rootPath) || name.isEmpty())
        return QModelIndex();
    const QDir root(m_rootPath);
    // Fails as well when the name already exists, so an invalid index does not mean that nothing
    // is there.
    if (!root.mkdir(name))
        return QModelIndex();
    QCoreApplication::processEvents();
    // The row goes in at the top without waiting for the watcher, so the caller gets an index to
    // use right away. The next population replaces all rows, so keep it no longer than that.
    beginInsertRows(QModelIndex(), 0, 0);
    m_entries.prepend(QFileInfo(root.filePath(name)));
    endInsertRows();
    return index(0, ColumnName);
}

bool tcModelFileSystem::remove(const QModelIndex& index)
{
    if (!isValidRow(index))
        return false;
    const QFileInfo& info = m_entries.at(index.row());
    // isDir() follows links, so a link to a folder is excluded here; it is removed below as a
    // single entry and the contents of its target stay.
    if (info.isDir() && !info.isSymLink())
        return QDir(info.absoluteFilePath()).removeRecursively();
    return QDir(m_rootPath).remove(info.fileName());
}

QVariant tcModelFileSystem::computerData(int role) const
{
    if (role == Qt::DisplayRole)
        return computerName();
    if (role == Qt::DecorationRole)
        return m_iconProvider->icon(QFileIconProvider::Computer);
    return QVariant();
}

bool tcModelFileSystem::isRootName(const QString& name)
{
    return name == s_rootName;
}

QString tcModelFileSystem::rootName()
{
    return s_rootName;
}

QString tcModelFileSystem::computerName()
{
    // The display name of the level above the drives.
    return tr("Computer");
}

} // namespace Vek
