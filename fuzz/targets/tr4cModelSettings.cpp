// A settings file, loaded into a fresh settings model with the program's
// own prototypes and converters, saved and loaded again.
#include "fuzz/vekFuzzModel.h"

#include "Tarn-Common/models/tr4cModelSettings.h"

using namespace Vek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vekFuzzProgramSetUp();
    tr4cModelSettings model;
    vekFuzzModelDocument(model, QStringLiteral("Tarn40Settings"), data, size);
    return 0;
}
