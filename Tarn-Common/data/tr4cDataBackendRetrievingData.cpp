/*
 * Constructs the "RetrievingData" item, whose table defaults to inactive and input 0.
 */
#include "Tarn-Common/data/tr4cDataBackendRetrievingData.h"

namespace Vek {

tr4cDataBackendRetrievingData::tr4cDataBackendRetrievingData() : tcData(QStringLiteral("RetrievingData"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_RETRIEVING_DATA_KEYS)
}

} // namespace Vek
