/*
 * Defines only construction and destruction; the plug-in emits the notifier's signals.
 */
#include "plugins/devices/klEngineInterfaceNotifier.h"

namespace Vek {

klEngineInterfaceNotifier::klEngineInterfaceNotifier(QObject* parent) : QObject(parent) {}

klEngineInterfaceNotifier::~klEngineInterfaceNotifier() = default;

} // namespace Vek
