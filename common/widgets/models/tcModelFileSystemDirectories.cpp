/*
 * Restricts Qt's file system model to folders and drives and refuses changes through it.
 */
#include "common/widgets/models/tcModelFileSystemDirectories.h"

namespace Vek {

tcModelFileSystemDirectories::tcModelFileSystemDirectories(QObject* parent) : QFileSystemModel(parent)
{
    setFilter(QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
    setReadOnly(true);
}

} // namespace Vek
