#pragma once

#include "fuzz/vekFuzz.h"

#include <QString>

namespace Vek {

class tcAbstractModelData;

// The program's own start-up for documents: project constants with a data
// folder of the run's own, the meta types, the converters and the prototypes
// of every document scope. Once per process.
void vekFuzzProgramSetUp();

// Writes the input as the model's document file, loads it into the model,
// and when it loads, saves it and loads the saved file into the model again.
void vekFuzzModelDocument(tcAbstractModelData& model, const QString& scope, const uint8_t* data, size_t size);

} // namespace Vek
