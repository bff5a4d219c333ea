#include "common/serializers/tcSerializerDataDocument.h"

#include "common/models/tcData.h"
#include "common/serializers/tcSerializerData.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcUtilsSafeWrite.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QXmlStreamReader>

#include <cerrno>

#include <unistd.h>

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
    m_fileError = tcFileError();
    if (m_scope.isEmpty() || !m_file || !root)
        return fail(tcStatus::Status_ArgumentInvalid, tcFileError::Kind_Other, QStringLiteral("nothing to load"));

    errno = 0;
    if (!m_file->open(QIODevice::ReadOnly)) {
        const int error = errno;
        return failSystem(tcStatus::Status_OpenError, error, m_file->errorString(), false);
    }
    // At most one byte more than allowed, also from a file without a size.
    QByteArray bytes;
    bytes.reserve(int(qBound<qint64>(0, m_file->size(), MaxFileSize + 1)));
    errno = 0;
    while (bytes.size() <= MaxFileSize) {
        const QByteArray chunk = m_file->read(qMin(64 * 1024, MaxFileSize + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    const int readErrno = errno;
    const bool readFailed = m_file->error() != QFileDevice::NoError;
    const QString readError = m_file->errorString();
    m_file->close();
    if (readFailed)
        return failSystem(tcStatus::Status_ReadError, readErrno, readError, false);
    if (bytes.size() > MaxFileSize)
        return fail(tcStatus::Status_InvalidData, tcFileError::Kind_TooLarge,
                    QStringLiteral("larger than %1 bytes").arg(MaxFileSize));

    const QString text = QString::fromUtf8(bytes);
    // The DOM parser and the reading of the tree recurse per level and keep
    // every node, so the shape is checked first with a streaming reader.
    QString shapeError;
    int shapeLine = 0;
    const tcFileError::Kind shape = checkShape(text, &shapeError, &shapeLine);
    if (shape != tcFileError::Kind_None)
        return fail(tcStatus::Status_InvalidData, shape, shapeError, shapeLine);

    QDomDocument document;
    QString parseError;
    int line = 0;
    if (!document.setContent(text, false, &parseError, &line))
        return fail(tcStatus::Status_InvalidData, tcFileError::Kind_NotXml,
                    QStringLiteral("%1 at line %2").arg(parseError).arg(line), line);
    const QDomElement element = document.firstChildElement();
    if (element.isNull())
        return fail(tcStatus::Status_InvalidData, tcFileError::Kind_NotXml, QStringLiteral("no root element"));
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
    m_fileError = tcFileError();
    if (m_scope.isEmpty() || !m_file || !root)
        return true;
    return saveText(text(root, m_scope));
}

bool tcSerializerDataDocument::saveText(const QByteArray& rText)
{
    m_error = tcStatus::Status_Ok;
    m_fileError = tcFileError();
    if (m_scope.isEmpty() || !m_file)
        return true;

    // A link is written through only to a regular file; a pipe or a device
    // is neither written into nor replaced.
    tcFileError refused;
    const QString path = tcUtilsSafeWrite::target(m_filePath, &refused);
    if (path.isEmpty())
        return fail(tcStatus::Status_WriteError, refused.kind(), refused.detail());
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    // The file is written under a temporary name of seven bytes more.
    if (target.fileName().toUtf8().size() + 7 > tcFileError::maximumNameBytes(folder))
        return fail(tcStatus::Status_WriteError, tcFileError::Kind_NameTooLong,
                    QStringLiteral("name of %1 bytes").arg(target.fileName().toUtf8().size()));

    errno = 0;
    if (!QDir().mkpath(folder)) {
        const int error = errno;
        // A file in the way of a folder, or a folder that cannot be made.
        const bool blocked = error == EEXIST || error == ENOENT || error == ENOTDIR || error == 0;
        return blocked ? fail(tcStatus::Status_WriteError, tcFileError::Kind_FolderMissing,
                              QStringLiteral("cannot create %1").arg(folder))
                       : failSystem(tcStatus::Status_WriteError, error, QStringLiteral("cannot create %1").arg(folder), true);
    }

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        int error = errno;
        // The error number may be gone by now; the folder says it again.
        const tcFileError::Kind kind = tcFileError::kindOfErrno(error);
        if (kind == tcFileError::Kind_Other || kind == tcFileError::Kind_NotFound) {
            errno = 0;
            if (access(QFile::encodeName(folder).constData(), W_OK) != 0)
                error = errno;
        }
        return failSystem(tcStatus::Status_OpenError, error, file.errorString(), true);
    }
    errno = 0;
    // Flushed here and checked: a write that fails while commit() flushes
    // is not reported by it, and an empty file would replace the old one.
    bool written = file.write(rText) == rText.size() && file.flush();
    if (written)
        written = file.commit();
    else
        file.cancelWriting();
    if (!written) {
        const int error = errno;
        if (tcFileError::kindOfErrno(error) == tcFileError::Kind_Other) {
            const QStorageInfo storage(folder);
            if (storage.isValid() && storage.bytesAvailable() < rText.size())
                return fail(tcStatus::Status_WriteError, tcFileError::Kind_NoDiskSpace, file.errorString());
        }
        return failSystem(tcStatus::Status_WriteError, error, file.errorString(), true);
    }
    return true;
}

tcFileError::Kind tcSerializerDataDocument::checkShape(const QString& text, QString* pMessage, int* pLine)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    qint64 nodes = 0;
    auto refuse = [&](tcFileError::Kind eKind, const QString& rMessage) {
        *pLine = int(reader.lineNumber());
        *pMessage = rMessage + QStringLiteral(" at line %1").arg(*pLine);
        return eKind;
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > MaxDepth)
                return refuse(tcFileError::Kind_TooDeep,
                              QStringLiteral("elements nested deeper than %1 levels").arg(MaxDepth));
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
            return refuse(tcFileError::Kind_TooManyNodes, QStringLiteral("more than %1 nodes").arg(MaxNodes));
    }
    if (reader.hasError())
        return refuse(tcFileError::Kind_NotXml, reader.errorString());
    return tcFileError::Kind_None;
}

bool tcSerializerDataDocument::fail(tcStatus::Status status, tcFileError::Kind eKind, const QString& message,
                                    int iLine)
{
    m_error = status;
    m_fileError = tcFileError(eKind, m_filePath, message, iLine);
    TC_DEBUG("misc") << "Error:" << message << m_filePath;
    return false;
}

bool tcSerializerDataDocument::failSystem(tcStatus::Status status, int iErrno, const QString& message,
                                          bool bWriting)
{
    tcFileError::Kind kind = tcFileError::kindOfErrno(iErrno);
    // Writing: a missing part of the path is a missing folder.
    if (bWriting && kind == tcFileError::Kind_NotFound)
        kind = tcFileError::Kind_FolderMissing;
    return fail(status, kind, message);
}

} // namespace Vek
