/*
 * Constructs the "Communication" item, whose one key defaults to 250, or four refreshes a second.
 */
#include "Tarn-Common/data/tr4cDataConfigurationCommunication.h"

namespace Vek {

tr4cDataConfigurationCommunication::tr4cDataConfigurationCommunication() : tcData(QStringLiteral("Communication"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_CONFIGURATION_COMMUNICATION_KEYS)
}

} // namespace Vek
