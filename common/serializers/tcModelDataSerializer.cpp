/*
 * Ties one model to one document on disk and turns the document's results into status codes. The
 * root is fetched from the model on each call, so a load or save works on the tree the model holds
 * at that moment.
 */
#include "common/serializers/tcModelDataSerializer.h"

#include "common/models/tcAbstractModelData.h"
#include "common/serializers/tcSerializerDataDocument.h"

namespace Vek {

namespace {
// The code a failed save has always reported; it has no name of its own.
constexpr int SaveFailed = 6;
} // namespace

tcModelDataSerializer::tcModelDataSerializer(const QString& scope, const QString& filePath, tcAbstractModelData* model)
    : m_document(std::make_unique<tcSerializerDataDocument>(scope, filePath)), m_model(model)
{
}

// Defined here because deleting the document needs its complete type, which the header only
// forward declares.
tcModelDataSerializer::~tcModelDataSerializer() = default;

int tcModelDataSerializer::load()
{
    // Without a model the root is null, which the document refuses as an invalid argument.
    if (!m_document->load(m_model ? m_model->root() : nullptr))
        return m_document->error();
    return tcStatus::Status_Ok;
}

int tcModelDataSerializer::save()
{
    // A null root counts as success here: the document then writes nothing and returns true.
    return m_document->save(m_model ? m_model->root() : nullptr) ? tcStatus::Status_Ok : SaveFailed;
}

void tcModelDataSerializer::setFixedLayout(bool bFixed)
{
    m_document->setFixedLayout(bFixed);
}

void tcModelDataSerializer::setMaxFileSize(qint64 iBytes)
{
    m_document->setMaxFileSize(iBytes);
}

tcFileError tcModelDataSerializer::fileError() const
{
    return m_document->fileError();
}

int tcModelDataSerializer::unknownTexts() const
{
    return m_document->unknownTexts();
}

} // namespace Vek
