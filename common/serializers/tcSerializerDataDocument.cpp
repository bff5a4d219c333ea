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
#include <QTextDecoder>
#include <QVector>
#include <QXmlStreamReader>

#include <cerrno>

#include <unistd.h>

namespace Vek {

namespace {

// Counts the attributes of each start tag in the text before the XML reader
// gets it: the reader compares each attribute's name with every one before
// it, so one element of many attributes would hold it for minutes.
class AttributeCounter
{
public:
    explicit AttributeCounter(int iMost) : m_most(iMost) {}

    // False once a start tag holds more than the most attributes; line()
    // is then the line where that tag starts.
    bool feed(const QString& rText);
    int line() const { return m_tagLine; }

private:
    enum State {
        State_Text,
        State_Open,        // after "<"
        State_Tag,         // in a start tag
        State_Quoted,      // in a quoted value of a start tag
        State_Bang,        // after "<!", until it tells what it opens
        State_Declaration, // a document type, with its internal subset
        State_SubsetOpen,  // after "<" in the internal subset
        State_Skip,        // until m_end, then m_after
    };

    void skip(const char* pEnd, State eAfter)
    {
        m_state = State_Skip;
        m_end = QLatin1String(pEnd);
        m_matched = 0;
        m_after = eAfter;
    }

    int m_most;
    State m_state = State_Text;
    int m_line = 1;
    int m_tagLine = 0;
    int m_count = 0;
    QChar m_quote;
    QString m_bang;
    // Where "<!" stood: the text or the internal subset.
    State m_bangIn = State_Text;
    int m_brackets = 0;
    QLatin1String m_end;
    int m_matched = 0;
    State m_after = State_Text;
};

bool AttributeCounter::feed(const QString& rText)
{
    static const QString s_comment = QStringLiteral("--");
    static const QString s_data = QStringLiteral("[CDATA[");
    for (const QChar c : rText) {
        if (c == QLatin1Char('\n'))
            ++m_line;
        switch (m_state) {
        case State_Text:
            if (c == QLatin1Char('<'))
                m_state = State_Open;
            break;
        case State_Open:
            if (c == QLatin1Char('!')) {
                m_state = State_Bang;
                m_bangIn = State_Text;
                m_bang.clear();
            } else if (c == QLatin1Char('?')) {
                skip("?>", State_Text);
            } else if (c == QLatin1Char('/')) {
                skip(">", State_Text);
            } else {
                m_state = State_Tag;
                m_count = 0;
                m_tagLine = m_line;
            }
            break;
        case State_Tag:
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                m_quote = c;
                m_state = State_Quoted;
            } else if (c == QLatin1Char('=')) {
                if (++m_count > m_most)
                    return false;
            } else if (c == QLatin1Char('>')) {
                m_state = State_Text;
            }
            break;
        case State_Quoted:
            if (c == m_quote)
                m_state = State_Tag;
            break;
        case State_Bang:
            m_bang += c;
            if (m_bang == s_comment) {
                skip("-->", m_bangIn);
            } else if (m_bang == s_data && m_bangIn == State_Text) {
                skip("]]>", State_Text);
            } else if (!s_comment.startsWith(m_bang) && !s_data.startsWith(m_bang)) {
                // A declaration: its quotes and brackets from here on.
                if (m_bangIn == State_Text) {
                    m_brackets = 0;
                    m_quote = QChar();
                }
                m_state = State_Declaration;
                for (const QChar d : m_bang) {
                    if (m_quote.isNull() && (d == QLatin1Char('"') || d == QLatin1Char('\'')))
                        m_quote = d;
                    else if (d == m_quote)
                        m_quote = QChar();
                }
            }
            break;
        case State_Declaration:
            if (!m_quote.isNull()) {
                if (c == m_quote)
                    m_quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                m_quote = c;
            } else if (c == QLatin1Char('[')) {
                ++m_brackets;
            } else if (c == QLatin1Char(']')) {
                m_brackets = qMax(0, m_brackets - 1);
            } else if (c == QLatin1Char('<') && m_brackets > 0) {
                m_state = State_SubsetOpen;
            } else if (c == QLatin1Char('>') && m_brackets == 0) {
                m_state = State_Text;
            }
            break;
        case State_SubsetOpen:
            if (c == QLatin1Char('!')) {
                m_state = State_Bang;
                m_bangIn = State_Declaration;
                m_bang.clear();
            } else if (c == QLatin1Char('?')) {
                skip("?>", State_Declaration);
            } else {
                m_state = State_Declaration;
            }
            break;
        case State_Skip:
            // Each end is one character repeated, then another: a mismatch
            // on the first character keeps what was matched.
            if (c == m_end.at(m_matched)) {
                if (++m_matched == m_end.size())
                    m_state = m_after;
            } else if (c != m_end.at(0)) {
                m_matched = 0;
            }
            break;
        }
    }
    return true;
}

} // namespace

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
    m_unknownTexts = 0;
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
    const tcFileError::Kind shape = checkShape(next, m_fixedLayout ? root : nullptr, m_scope,
                                               maxAttributes(root, m_scope), &shapeError, &shapeLine);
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

    // The tree is read straight from the checked text, without a document
    // of every node in between. Names are taken as written, prefixes too.
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    if (!reader.isStartElement())
        return fail(tcStatus::Status_InvalidData, tcFileError::Kind_NotXml, QStringLiteral("no root element"));
    tcSerializerData data(root, m_scope);
    const bool read = data.read(reader);
    m_unknownTexts = data.unknownTexts();
    if (!read)
        return fail(tcStatus::Status_InvalidData, tcFileError::Kind_NotXml,
                    QStringLiteral("%1 at line %2").arg(reader.errorString()).arg(reader.lineNumber()),
                    int(reader.lineNumber()));
    return true;
}

int tcSerializerDataDocument::maxAttributes(const tcData* pRoot, const QString& rScope)
{
    int most = tcTrackerData::instance()->mostValues(rScope);
    if (pRoot)
        most = qMax(most, tcTrackerData::mostValues(*pRoot));
    return 2 * most;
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
                                                      int iMaxAttributes, QString* pDetail, int* pLine)
{
    QXmlStreamReader reader;
    // The first block, for the encoding the file names.
    const QByteArray head = rNext();
    // The attributes are counted in the text as the reader will decode it;
    // an encoding it cannot decode fails it at the start.
    const QString encoding = declaredEncoding(head);
    QTextCodec* codec = encoding.isEmpty() ? QTextCodec::codecForName("UTF-8")
                                           : QTextCodec::codecForName(encoding.toLatin1());
    const std::unique_ptr<QTextDecoder> decoder(codec ? codec->makeDecoder() : nullptr);
    AttributeCounter attributes(iMaxAttributes);
    // Whether a block may go to the reader.
    const auto counted = [&](const QByteArray& rBlock) {
        return !decoder || attributes.feed(decoder->toUnicode(rBlock));
    };
    auto refuseAttributes = [&]() {
        *pLine = attributes.line();
        *pDetail = QStringLiteral("more than %1 attributes in an element at line %2")
                           .arg(iMaxAttributes)
                           .arg(attributes.line());
        return tcFileError::Kind_TooManyAttributes;
    };
    if (!counted(head))
        return refuseAttributes();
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
            if (!counted(block))
                return refuseAttributes();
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
        case QXmlStreamReader::DTD:
            // These files never define entities; one that does is refused
            // before a reference to them is expanded.
            if (!reader.entityDeclarations().isEmpty() || reader.text().contains(QLatin1String("<!ENTITY")))
                return refuse(tcFileError::Kind_EntityDefinitions,
                              QStringLiteral("entity definitions at line %1").arg(reader.lineNumber()));
            ++nodes;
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
    if (!encoding.isEmpty() && !codec) {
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
