#pragma once

#include "common/utils/tcFileError.h"
#include "common/utils/tcStatus.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QFile;

namespace Vek {

class tcData;

// A whole tree as an XML file of one scope (the document type name).
class tcSerializerDataDocument
{
public:
    // Limits of a file that load reads; a file beyond them is refused as
    // invalid data. Real documents are a few kilobytes, three levels deep.
    static constexpr int MaxFileSize = 16 * 1024 * 1024;
    static constexpr int MaxDepth = 64;
    // Elements, attributes, texts and comments together.
    static constexpr int MaxNodes = 200000;
    // Files are read and checked in blocks of this size.
    static constexpr int ReadBlock = 64 * 1024;
    // The most attributes load takes on one element of a tree read into
    // the root under the scope: twice what the largest of its elements
    // carries, room for the keys of other versions.
    static int maxAttributes(const tcData* pRoot, const QString& rScope);

    tcSerializerDataDocument(const QString& scope, const QString& filePath);
    virtual ~tcSerializerDataDocument();

    // The tree is changed only when the whole file could be read and parsed.
    bool load(tcData* root);
    // Writes through a temporary file that replaces the old one only once
    // everything was written, so a failed save keeps the previous file.
    bool save(tcData* root);
    // The same in two steps, the second free of the tree, so it can run on
    // another thread: the file's text, then the text written as save() does.
    static QByteArray text(tcData* root, const QString& scope);
    bool saveText(const QByteArray& rText);

    // With a fixed layout, load takes the tree's children as the only
    // places there are: a file with more elements of one name at one place
    // than the tree has children there (of a kind the scope reads) is
    // refused before it is parsed, however large it is.
    void setFixedLayout(bool bFixed) { m_fixedLayout = bFixed; }
    // A tighter bound than MaxFileSize for the file load reads: a larger
    // one is refused from its size before a byte is read.
    void setMaxFileSize(qint64 iBytes) { m_maxFileSize = qBound<qint64>(0, iBytes, MaxFileSize); }
    qint64 maxFileSize() const { return m_maxFileSize; }
    // The most bytes a document of the tree's layout can take, however its
    // values are set and written, with room for a hand's edits: every
    // element and declared key of the tree, a number or a name of at most
    // 64 characters in each value, or for a text iMaxTextBytes written
    // with every byte as a character reference.
    static qint64 largestDocument(const tcData* pRoot, int iMaxTextBytes);

    // Values of the last load whose text was not known (tcSerializerData).
    int unknownTexts() const { return m_unknownTexts; }

    // Why the last load or save failed (Status_Ok after a success).
    tcStatus::Status error() const { return m_error; }
    // The same for the user: what kind of problem, which file.
    tcFileError fileError() const { return m_fileError; }

private:
    // Kind_None when the bytes are well-formed XML in the encoding they
    // declare and within the limits (and the layout, when given), else why
    // not, with the detail and line for the error.
    // rNext gives the file block by block, an empty block at its end; the
    // check stops taking blocks once it has refused the file.
    static tcFileError::Kind checkShape(const std::function<QByteArray()>& rNext, const tcData* pLayout,
                                        const QString& rScope, int iMaxAttributes, QString* pDetail, int* pLine);
    // The first bytes after a byte order mark, without the zero bytes of
    // UTF-16 or UTF-32: the ASCII of an XML file's start in any encoding
    // the reader can start in.
    static QByteArray asciiStart(const QByteArray& rBytes);
    static bool startsAsXml(const QByteArray& rBytes);
    // The encoding the XML declaration or else the byte order mark names;
    // empty when there is neither (UTF-8 then).
    static QString declaredEncoding(const QByteArray& rBytes);
    bool fail(tcStatus::Status status, tcFileError::Kind eKind, const QString& message, int iLine = 0);
    // A failed system call: the kind its error number stands for.
    bool failSystem(tcStatus::Status status, int iErrno, const QString& message, bool bWriting);

    QString m_scope;
    QString m_filePath;
    std::unique_ptr<QFile> m_file;
    bool m_fixedLayout = false;
    qint64 m_maxFileSize = MaxFileSize;
    int m_unknownTexts = 0;
    tcStatus::Status m_error = tcStatus::Status_Ok;
    tcFileError m_fileError;
};

} // namespace Vek
