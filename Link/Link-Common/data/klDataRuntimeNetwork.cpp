/*
 * Builds a network item; the klTypes meta types are registered before the keys.
 */
#include "Link/Link-Common/data/klDataRuntimeNetwork.h"

namespace Vek {

klDataRuntimeNetwork::klDataRuntimeNetwork() : tcData(QStringLiteral("Network"))
{
    klTypes::registerMetaTypes();
    TC_DATA_CONSTRUCT(KL_DATA_RUNTIME_NETWORK_KEYS)
}

} // namespace Vek
