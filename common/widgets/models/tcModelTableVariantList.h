#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace Vek {

// Rows of values for combo boxes and small tables; a row may be shorter
// than the column count.
class tcModelTableVariantList : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit tcModelTableVariantList(QObject* parent = nullptr);

    void appendRow(const QList<QVariant>& row);
    void clear();
    // A copy; empty past the end.
    QList<QVariant> row(int i) const;

    void setHeaderLabels(const QStringList& labels) { m_headerLabels = labels; }
    void setColumnCount(int count) { m_columnCount = count; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void signalModelChanged();

private:
    QList<QList<QVariant>> m_rows;
    QStringList m_headerLabels;
    int m_columnCount = 1;
};

} // namespace Vek
