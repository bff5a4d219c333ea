#pragma once

#include <QString>

namespace Vek {

// The file dialogs keep away from the system drive "C:". The rule is about
// path text only, so it holds (and is tested) on every platform.
class tcSystemDrive
{
public:
    // The path lies on the system drive: it starts with "C:" (the letter's
    // case as given).
    static bool holds(const QString& absolutePath, Qt::CaseSensitivity eCase = Qt::CaseSensitive);
    // The entry sits directly in "C:/", where nothing may be renamed or deleted.
    static bool holdsDirectly(const QString& absolutePath);
    // A typed path may be navigated to: neither the system drive nor the
    // resource system (":") in any letter case.
    static bool isNavigable(const QString& absolutePath);
};

} // namespace Vek
