#pragma once

#include <QAbstractNativeEventFilter>
#include <QAbstractTableModel>
#include <QFile>
#include <QFileInfo>
#include <QFileInfoList>
#include <QStringList>
#include <QTimer>

class QFileIconProvider;

namespace Vek {

// One folder, or the drives under the pseudo-root "Computer", as a flat
// table of name, size, type and date. Shared by every file dialog; change
// notices of the root folder are coalesced into one repopulation.
class tcModelFileSystem : public QAbstractTableModel, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    enum Column { ColumnName, ColumnSize, ColumnType, ColumnDate, ColumnCount };
    enum Kind { KindDrive, KindDirectory, KindFile };
    static constexpr int KindRole = Qt::UserRole + 1;
    // Change notices within this time after the first are taken in one go.
    static constexpr int PopulateDelay = 100;

    explicit tcModelFileSystem(QObject* parent = nullptr);
    ~tcModelFileSystem() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Renames the entry on disk; true only when it was renamed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

    // A missing or unreadable folder becomes "Computer".
    void setRootPath(const QString& path);
    QString rootPath() const { return m_rootPath; }
    void setSuspended(bool bSuspended);
    bool isSuspended() const { return m_suspended; }

    QFileInfo fileInfo(const QModelIndex& index) const;
    QString filePath(const QModelIndex& index) const;
    bool isDir(const QModelIndex& index) const;
    bool isFile(const QModelIndex& index) const;
    bool isRoot(const QModelIndex& index) const;
    QFile::Permissions permissions(const QModelIndex& index) const;
    QModelIndex indexOf(const QString& absolutePath) const;

    QModelIndex mkdir(const QString& name);
    bool remove(const QModelIndex& index);

    QFileIconProvider* iconProvider() const { return m_iconProvider; }
    QVariant computerData(int role) const;
    void retranslate();

    static bool isRootName(const QString& name);
    static QString rootName();
    // The platform's display name of the computer.
    static QString computerName();
    // 0 drive root, 1 directory, 2 file.
    static int kindOf(const QFileInfo& info);

public slots:
    void slotPopulateModel();
    void slotDirectoryChanged(const QString& path);

signals:
    void signalFileRenamed(const QString& path, const QString& oldName, const QString& newName);
    void signalFileRenameFailed(const QString& path, const QString& oldName, const QString& newName);
    void signalRootPathChanged(const QString& newPath, const QString& oldPath);
    void signalPopulated();

private:
    bool isValidRow(const QModelIndex& index) const;
    QString sizeText(qint64 size) const;
    void schedulePopulation();

    QFileInfoList m_entries;
    QString m_rootPath;
    QStringList m_headerLabels;
    QFileIconProvider* m_iconProvider = nullptr;
    int m_pendingChanges = 0;
    bool m_suspended = false;
    QTimer m_populateTimer;
};

} // namespace Vek
