// A configuration file, loaded into a fresh configuration model with the program's
// own prototypes and converters, saved and loaded again.
#include "fuzz/vekFuzzModel.h"

#include "Tarn-Common/models/tr4cModelConfiguration.h"

using namespace Vek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vekFuzzProgramSetUp();
    tr4cModelConfiguration model;
    vekFuzzModelDocument(model, QStringLiteral("Tarn40Configuration"), data, size);
    return 0;
}
