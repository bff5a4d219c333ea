#pragma once

namespace Vek {

// Widgets take their locale when they are made; a language change puts
// the new default locale on every window that has none of its own, so
// spin boxes and other locale-aware widgets format numbers anew.
class tcUtilsLocale
{
public:
    static void followDefaultLocale();
};

} // namespace Vek
