#pragma once

#include <QPointer>
#include <QStringListModel>

namespace Vek {

class tcModelFileSystem;

// The folders of a file dialog's path combo box, down to "Computer", with
// the icons and the computer entry of the shared file-system model.
class tcModelStringListDialogFile : public QStringListModel
{
    Q_OBJECT
public:
    static constexpr int PathRole = Qt::UserRole + 1;

    explicit tcModelStringListDialogFile(QObject* parent = nullptr);

    void setFileSystemModel(tcModelFileSystem* model) { m_model = model; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QPointer<tcModelFileSystem> m_model;
};

} // namespace Vek
