#pragma once

#include <QFileSystemModel>

namespace Vek {

// Folders and drives only, read-only: the model of the path completer.
class tcModelFileSystemDirectories : public QFileSystemModel
{
    Q_OBJECT
public:
    explicit tcModelFileSystemDirectories(QObject* parent = nullptr);
};

} // namespace Vek
