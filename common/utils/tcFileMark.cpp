/*
 * Stores a path with its number as given, checking neither.
 */
#include "common/utils/tcFileMark.h"

namespace Vek {

tcFileMark::tcFileMark(const QString& path, qint64 mark) : m_path(path), m_mark(mark) {}

} // namespace Vek
