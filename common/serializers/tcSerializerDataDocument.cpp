#include "common/serializers/tcSerializerDataDocument.h"

#include "common/managers/tcTrackerData.h"
#include "common/models/tcData.h"
#include "common/serializers/tcSerializerData.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcUtilsSafeRead.h"
#include "common/utils/tcUtilsSafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTextCodec>
#include <QVector>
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

    // Only a regular file, never waiting on a pipe; one larger than the
    // bound is refused from its size before it is read.
    tcFileError refused;
    if (!tcUtilsSafeRead::open(*m_file, m_filePath, m_maxFileSize, &refused)) {
        m_error = refused.kind() == tcFileError::Kind_TooLarge ? tcStatus::Status_InvalidData
                                                               : tcStatus::Status_OpenError;
        m_fileError = refused;
        TC_DEBUG("misc") << "not read:" << m_filePath << refused.detail();
        return false;
    }
    QByteArray bytes;
    bytes.reserve(int(m_file->size()));
    errno = 0;
    const int maxFileSize = int(m_maxFileSize);
    const auto next = [&]() {
        if (bytes.size() > maxFileSize)
            return QByteArray();
        const QByteArray block = m_file->read(qMin(ReadBlock, maxFileSize + 1 - bytes.size()));
        bytes += block;
        return block;
    };
    // The DOM parser and the reading of the tree recurse per level and keep
    // every node, so the shape is checked first with a streaming reader, as
    // the file is read: a file refused by it is not read any further. Both
    // get the bytes, not a text decoded here: they decode them as the byte
    // order mark or the declaration says.
    QString shapeError;
    int shapeLine = 0;
    const tcFileError::Kind shape = checkShape(next, m_fixedLayout ? root : nullptr, m_scope, &shapeError, &shapeLine);
    if (shape == tcFileError::Kind_None) {
        while (!next().isEmpty()) {
        }
    }
    const int readErrno = errno;
    const bool readFailed = m_file->error() != QFileDevice::NoError;
    const QString readError = m_file->errorString();
    m_file->close();
    if (readFailed)
        return failSystem(tcStatus::Status_ReadError, readErrno, readError, false);
    if (bytes.size() > maxFileSize) {
        m_error = tcStatus::Status_InvalidData;
        m_fileError = tcUtilsSafeRead::tooLarge(m_filePath, m_maxFileSize);
        return false;
    }
    if (shape != tcFileError::Kind_None)
        return fail(tcStatus::Status_InvalidData, shape, shapeError, shapeLine);

    QDomDocument document;
    QString parseError;
    int line = 0;
    if (!document.setContent(bytes, false, &parseError, &line))
        return fail(tcStatus::Status_InvalidData, tcFileError::Kind_NotXml,
                    QStringLiteral("%1 at line %2").arg(parseError).arg(line), line);
    const QDomElement element = document.firstChildElement();
    if (element.isNull())
        return fail(tcStatus::Status_InvalidData, tcFileError::Kind_NotXml, QStringLiteral("no root element"));
    return tcSerializerData(root, m_scope).read(element);
}

qint64 tcSerializerDataDocument::largestDocument(const tcData* pRoot, int iMaxTextBytes)
{
    // Every byte of a text as "&#x10ffff;" at worst for four bytes, "&quot;"
    // for one: six bytes each is the most.
    const qint64 text = qint64(qMax(0, iMaxTextBytes)) * 6;
    const qint64 other = 64;
    qint64 bytes = 0;
    std::function<void(const tcData*, int)> add = [&](const tcData* pNode, int iDepth) {
        // Start and end tag on lines of their own, indented.
        bytes += 2 * (pNode->name().size() + iDepth + 4);
        for (const QString& key : pNode->keys()) {
            const QString type = pNode->typeName(key);
            if (!type.isEmpty())
                bytes += key.size() + 4 + (type == QLatin1String("QString") ? text : other);
        }
        for (const QString& name : pNode->childNames()) {
            for (const tcData* child : pNode->children(name))
                add(child, iDepth + 1);
        }
    };
    if (pRoot)
        add(pRoot, 0);
    // And a block for comments, spacing and the prologue.
    return qMin<qint64>(MaxFileSize, bytes + ReadBlock);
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

tcFileError::Kind tcSerializerDataDocument::checkShape(const std::function<QByteArray()>& rNext,
                                                      const tcData* pLayout, const QString& rScope,
                                                      QString* pDetail, int* pLine)
{
    QXmlStreamReader reader;
    // The first block, for the encoding the file names.
    const QByteArray head = rNext();
    reader.addData(head);
    bool allRead = head.isEmpty();
    bool rootClosed = false;
    qint64 nodes = 0;
    // Per open element: its place in the layout (none outside it, or
    // without a layout) and how many children of each name it had so far.
    struct Level
    {
        const tcData* layout = nullptr;
        QHash<QString, int> children;
    };
    QVector<Level> open;
    const tcTrackerData* prototypes = tcTrackerData::instance();
    auto refuse = [&](tcFileError::Kind eKind, const QString& rDetail) {
        *pLine = int(reader.lineNumber());
        *pDetail = rDetail;
        return eKind;
    };
    for (;;) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid) {
            // The reader waits for more: give it the next block.
            if (reader.error() != QXmlStreamReader::PrematureEndOfDocumentError || allRead)
                break;
            const QByteArray block = rNext();
            allRead = block.isEmpty();
            reader.addData(block);
            continue;
        }
        if (token == QXmlStreamReader::EndDocument)
            break;
        switch (token) {
        case QXmlStreamReader::StartElement: {
            if (open.size() >= MaxDepth)
                return refuse(tcFileError::Kind_TooDeep,
                              QStringLiteral("elements nested deeper than %1 levels at line %2")
                                      .arg(MaxDepth)
                                      .arg(reader.lineNumber()));
            nodes += 1 + reader.attributes().size();
            Level level;
            if (open.isEmpty()) {
                level.layout = pLayout;
            } else if (const tcData* parent = open.last().layout) {
                const QString name = reader.name().toString();
                // Elements the scope does not read are skipped, whatever
                // their number.
                if (prototypes->find(name, rScope)) {
                    const int index = open.last().children[name]++;
                    level.layout = parent->child(name, index);
                    if (!level.layout)
                        return refuse(tcFileError::Kind_TooManyItems, name);
                }
            }
            open.append(level);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.removeLast();
            rootClosed = open.isEmpty();
            break;
        default:
            ++nodes;
            break;
        }
        if (nodes > MaxNodes)
            return refuse(tcFileError::Kind_TooManyNodes,
                          QStringLiteral("more than %1 nodes at line %2").arg(MaxNodes).arg(reader.lineNumber()));
    }
    // Fed block by block, the reader cannot know that nothing follows the
    // root element.
    if (!reader.hasError() || (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && rootClosed))
        return tcFileError::Kind_None;

    // The reader names neither an encoding it does not know nor the one
    // whose bytes it found broken; both come from the file's start.
    const QString encoding = declaredEncoding(head);
    if (!encoding.isEmpty() && !QTextCodec::codecForName(encoding.toLatin1())) {
        // Shown to the user: a name made up to fill the box is cut.
        constexpr int Shown = 40;
        return refuse(tcFileError::Kind_EncodingUnknown,
                      encoding.size() > Shown ? encoding.left(Shown - 1) + QChar(0x2026) : encoding);
    }
    // Broken text in what starts as XML; anything else (a picture, say) is
    // no XML file at all.
    // The reader's own text for broken bytes, in whatever language it speaks.
    static const char s_readerContext[] = "QXmlStream";
    static const char s_brokenText[] = "Encountered incorrectly encoded content.";
    if (startsAsXml(head) && reader.errorString() == QCoreApplication::translate(s_readerContext, s_brokenText))
        return refuse(tcFileError::Kind_EncodingInvalid, encoding.isEmpty() ? QStringLiteral("UTF-8") : encoding);
    return refuse(tcFileError::Kind_NotXml,
                  QStringLiteral("%1 at line %2").arg(reader.errorString()).arg(reader.lineNumber()));
}

QByteArray tcSerializerDataDocument::asciiStart(const QByteArray& rBytes)
{
    QByteArray start = rBytes.left(512);
    start.replace('\0', QByteArray());
    // What is left of a byte order mark.
    for (const char* mark : {"\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE"}) {
        if (start.startsWith(mark))
            return start.mid(int(qstrlen(mark)));
    }
    return start;
}

bool tcSerializerDataDocument::startsAsXml(const QByteArray& rBytes)
{
    return asciiStart(rBytes).trimmed().startsWith('<');
}

QString tcSerializerDataDocument::declaredEncoding(const QByteArray& rBytes)
{
    static const struct
    {
        QByteArray mark;
        const char* name;
    } s_marks[] = {{QByteArray("\x00\x00\xFE\xFF", 4), "UTF-32"}, {QByteArray("\xFF\xFE\x00\x00", 4), "UTF-32"},
                   {QByteArray("\xEF\xBB\xBF"), "UTF-8"},         {QByteArray("\xFE\xFF"), "UTF-16"},
                   {QByteArray("\xFF\xFE"), "UTF-16"}};
    QString marked;
    for (const auto& mark : s_marks) {
        if (rBytes.startsWith(mark.mark)) {
            marked = QLatin1String(mark.name);
            break;
        }
    }
    // The reader follows the declaration once it has read it.
    const QByteArray start = asciiStart(rBytes);
    static const QRegularExpression s_declaration(
            QStringLiteral("^<\\?xml\\s[^>]*\\bencoding\\s*=\\s*[\"']([A-Za-z][A-Za-z0-9._-]*)[\"']"));
    const QRegularExpressionMatch match = s_declaration.match(QString::fromLatin1(start));
    return match.hasMatch() ? match.captured(1) : marked;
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
