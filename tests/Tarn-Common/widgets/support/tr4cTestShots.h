#pragma once

// Screenshots for a person to look at: with TARN40_TEST_SHOTS naming a
// folder, a test saves the widget there as <name>.png; otherwise nothing.

#include <QDir>
#include <QWidget>

namespace Vek {

inline void saveShot(QWidget* pWidget, const QString& rName)
{
    const QString folder = qEnvironmentVariable("TARN40_TEST_SHOTS");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    pWidget->grab().save(QDir(folder).filePath(rName + QStringLiteral(".png")));
}

} // namespace Vek
