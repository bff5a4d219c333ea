#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace Vek {

// Rows of variants: what a combo box shows and, in another column, the
// value it stands for.
class tcModelTableVariantList : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit tcModelTableVariantList(QObject* parent = nullptr);

    void appendRow(const QList<QVariant>& row);
    // Nothing, and no signal, when the model is already empty.
    void clear();
    // A copy of the row; empty past the end.
    QList<QVariant> row(int i) const;

    void setHeaderLabels(const QStringList& labels);
    void setColumnCount(int count);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display role only; invalid for a column beyond a short row.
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
