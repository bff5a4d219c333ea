#pragma once

#include <QMetaType>
#include <QString>

namespace Vek {

// A path paired with a number that the file dialogs give a meaning; carried
// in queued signals and variants.
class tcFileMark
{
public:
    tcFileMark() = default;
    explicit tcFileMark(const QString& path, qint64 mark = -1);

    QString path() const { return m_path; }

private:
    QString m_path;
    qint64 m_mark = -1;
};

} // namespace Vek

Q_DECLARE_METATYPE(Vek::tcFileMark)
