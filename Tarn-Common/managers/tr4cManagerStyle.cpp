/*
 * Expands the shared style sheet list into resource paths, so paths and getters keep one order.
 */
#include "Tarn-Common/managers/tr4cManagerStyle.h"

namespace Vek {

QStringList tr4cManagerStyle::styleSheetPaths()
{
    return {
#define TR4C_STYLE_SHEET_PATH(name, file) QStringLiteral(":/stylesheets/" file),
        TR4C_STYLE_SHEETS(TR4C_STYLE_SHEET_PATH)
#undef TR4C_STYLE_SHEET_PATH
    };
}

} // namespace Vek
