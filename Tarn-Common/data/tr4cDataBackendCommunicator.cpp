/*
 * Names the node "Communicator" and sets up the connection keys from their list.
 */
#include "Tarn-Common/data/tr4cDataBackendCommunicator.h"

namespace Vek {

tr4cDataBackendCommunicator::tr4cDataBackendCommunicator() : tcData(QStringLiteral("Communicator"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_COMMUNICATOR_KEYS)
}

} // namespace Vek
