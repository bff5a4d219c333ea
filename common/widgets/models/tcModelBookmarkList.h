#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QList>
#include <QUrl>

class QFileIconProvider;

namespace Vek {

// The side bar of a file dialog: one place (a URL) per row. A place that
// no longer exists shows a faded folder and cannot be selected.
class tcModelBookmarkList : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int PathRole = Qt::UserRole + 1;

    explicit tcModelBookmarkList(QObject* parent = nullptr);
    ~tcModelBookmarkList() override;

    void setUrls(const QList<QUrl>& urls);
    QList<QUrl> urls() const { return m_urls; }
    // Views read every row again (a place may have come or gone).
    void refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The cleaned local path of the row, or "Computer".
    QString path(int row) const;
    QString name(const QString& path) const;
    QIcon icon(const QString& path) const;

private:
    QList<QUrl> m_urls;
    QFileIconProvider* m_iconProvider = nullptr;
};

} // namespace Vek
