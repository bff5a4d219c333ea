#include "common/serializers/tcSerializerDataDocument.h"

#include "common/models/tcData.h"
#include "common/serializers/tcSerializerData.h"
#include "common/utils/tcLog.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace Vek {

tcSerializerDataDocument::tcSerializerDataDocument(const QString& scope, const QString& filePath)
    : m_scope(scope), m_filePath(filePath)
{
    if (!filePath.isEmpty())
        m_file = std::make_unique<QFile>(filePath);
}

tcSerializerDataDocument::~tcSerializerDataDocument() = default;

bool tcSerializerDataDocument::load(tcData* root)
{
    m_error = tcStatus::Status_Ok;
    if (m_scope.isEmpty() || !m_file || !root)
        return fail(tcStatus::Status_ArgumentInvalid, QStringLiteral("nothing to load"));

    if (!m_file->open(QIODevice::ReadOnly))
        return fail(tcStatus::Status_OpenError, m_file->errorString());
    // At most one byte more than allowed, also from a file without a size.
    QByteArray bytes;
    bytes.reserve(int(qBound<qint64>(0, m_file->size(), MaxFileSize + 1)));
    while (bytes.size() <= MaxFileSize) {
        const QByteArray chunk = m_file->read(qMin(64 * 1024, MaxFileSize + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    const bool readFailed = m_file->error() != QFileDevice::NoError;
    const QString readError = m_file->errorString();
    m_file->close();
    if (readFailed)
        return fail(tcStatus::Status_ReadError, readError);
    if (bytes.size() > MaxFileSize)
        return fail(tcStatus::Status_InvalidData, QStringLiteral("larger than %1 bytes").arg(MaxFileSize));

    const QString text = QString::fromUtf8(bytes);
    // The DOM parser and the reading of the tree recurse per level and keep
    // every node, so the shape is checked first with a streaming reader.
    const QString shapeError = checkShape(text);
    if (!shapeError.isEmpty())
        return fail(tcStatus::Status_InvalidData, shapeError);

    QDomDocument document;
    QString parseError;
    int line = 0;
    if (!document.setContent(text, false, &parseError, &line))
        return fail(tcStatus::Status_InvalidData, QStringLiteral("%1 at line %2").arg(parseError).arg(line));
    const QDomElement element = document.firstChildElement();
    if (element.isNull())
        return fail(tcStatus::Status_InvalidData, QStringLiteral("no root element"));
    return tcSerializerData(root, m_scope).read(element);
}

QByteArray tcSerializerDataDocument::text(tcData* root, const QString& scope)
{
    QDomDocument document(scope);
    tcSerializerData(root, scope).write(document);
    return document.toByteArray(1);
}

bool tcSerializerDataDocument::save(tcData* root)
{
    m_error = tcStatus::Status_Ok;
    if (m_scope.isEmpty() || !m_file || !root)
        return true;
    return saveText(text(root, m_scope));
}

bool tcSerializerDataDocument::saveText(const QByteArray& rText)
{
    m_error = tcStatus::Status_Ok;
    if (m_scope.isEmpty() || !m_file)
        return true;

    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(tcStatus::Status_WriteError, QStringLiteral("cannot create %1").arg(folder));

    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(tcStatus::Status_OpenError, file.errorString());
    if (file.write(rText) != rText.size()) {
        file.cancelWriting();
        return fail(tcStatus::Status_WriteError, file.errorString());
    }
    if (!file.commit())
        return fail(tcStatus::Status_WriteError, file.errorString());
    return true;
}

QString tcSerializerDataDocument::checkShape(const QString& text)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    qint64 nodes = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > MaxDepth)
                return QStringLiteral("elements nested deeper than %1 levels at line %2")
                        .arg(MaxDepth)
                        .arg(reader.lineNumber());
            nodes += 1 + reader.attributes().size();
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            ++nodes;
            break;
        }
        if (nodes > MaxNodes)
            return QStringLiteral("more than %1 nodes at line %2").arg(MaxNodes).arg(reader.lineNumber());
    }
    if (reader.hasError())
        return QStringLiteral("%1 at line %2").arg(reader.errorString()).arg(reader.lineNumber());
    return QString();
}

bool tcSerializerDataDocument::fail(tcStatus::Status status, const QString& message)
{
    m_error = status;
    TC_DEBUG("misc") << "Error:" << message << m_filePath;
    return false;
}

} // namespace Vek
