/*
 * Defines the destructor out of line; the constants themselves come from subclasses.
 */
#include "Link/Link-Common/mains/klProjectConstants.h"

namespace Vek {

klProjectConstants::~klProjectConstants() = default;

} // namespace Vek
