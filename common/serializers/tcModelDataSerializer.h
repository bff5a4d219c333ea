#pragma once

#include "common/utils/tcFileError.h"

#include <QString>

#include <memory>

namespace Vek {

class tcAbstractModelData;
class tcSerializerDataDocument;

// Loads or saves the tree of a model; results are status codes.
class tcModelDataSerializer
{
public:
    tcModelDataSerializer(const QString& scope, const QString& filePath, tcAbstractModelData* model);
    virtual ~tcModelDataSerializer();

    // 0, or why the file could not be read (the tree is then unchanged).
    int load();
    // 0, or 6 when the file could not be written (the old file is kept).
    int save();
    // Load refuses a file with more items at one place than the model has
    // (tcSerializerDataDocument::setFixedLayout).
    void setFixedLayout(bool bFixed);
    // Load refuses a larger file from its size
    // (tcSerializerDataDocument::setMaxFileSize).
    void setMaxFileSize(qint64 iBytes);
    // Why the last load or save failed, for the user.
    tcFileError fileError() const;
    // Values of the last load whose text was not known, so the fallback
    // stands in for them (tcSerializerData::unknownTexts).
    int unknownTexts() const;

private:
    std::unique_ptr<tcSerializerDataDocument> m_document;
    tcAbstractModelData* m_model;
};

} // namespace Vek
