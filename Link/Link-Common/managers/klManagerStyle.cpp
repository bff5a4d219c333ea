/*
 * Defines the style interface's constructor and destructor; the looks come from subclasses.
 */
#include "Link/Link-Common/managers/klManagerStyle.h"

namespace Vek {

klManagerStyle::klManagerStyle(QObject* pParent) : QObject(pParent) {}

klManagerStyle::~klManagerStyle() = default;

} // namespace Vek
