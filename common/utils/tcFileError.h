#pragma once

#include <QString>

namespace Vek {

// Why a file could not be read or written, in terms the user can act on:
// the kind of problem, the file, and for the log what the system said.
class tcFileError
{
public:
    enum Kind {
        Kind_None,
        // Reading: the file is not there.
        Kind_NotFound,
        // No permission: a file that cannot be read, a folder or file that
        // cannot be written, a read-only medium.
        Kind_AccessDenied,
        Kind_NameTooLong,
        Kind_NoDiskSpace,
        // Writing: the folder is missing and cannot be made (a file stands
        // in its way, say).
        Kind_FolderMissing,
        // Writing: the name, or the end of its links, is a pipe, a device,
        // a folder or a link to nothing, which a save neither writes into
        // nor replaces.
        Kind_NotRegularFile,
        // The name is a link, or a chain of links, that ends in nothing or
        // goes round.
        Kind_LinkBroken,
        // Reading: refused before it is parsed; for a file larger than its
        // kind allows, limit() is the bound in bytes.
        Kind_TooLarge,
        Kind_TooDeep,
        Kind_TooManyNodes,
        // Reading: an element with more attributes than any element of the
        // document's kind carries; line() says where it starts.
        Kind_TooManyAttributes,
        // Reading: the file defines entities, which none of these files do;
        // line() says where.
        Kind_EntityDefinitions,
        // Reading: not well-formed XML; line() says where.
        Kind_NotXml,
        // Reading: well-formed, but not a document of the kind asked for.
        Kind_WrongKind,
        // Reading: a document of the kind asked for that holds none of its
        // items.
        Kind_NoItems,
        // Reading: more items of the kind detail() names than the model
        // has places for; line() says where the first extra one starts.
        Kind_TooManyItems,
        // Reading: the file declares an encoding (detail()) that cannot be
        // decoded here.
        Kind_EncodingUnknown,
        // Reading: the bytes are not valid text in the encoding the file
        // declares or its byte order mark gives (detail()); line() says
        // where.
        Kind_EncodingInvalid,
        // Anything else; detail() holds the system's text.
        Kind_Other,
    };

    tcFileError() = default;
    tcFileError(Kind eKind, const QString& rPath, const QString& rDetail = QString(), int iLine = 0);

    Kind kind() const { return m_kind; }
    QString path() const { return m_path; }
    QString detail() const { return m_detail; }
    int line() const { return m_line; }
    // The most bytes a file of this kind may have (Kind_TooLarge), or 0.
    qint64 limit() const { return m_limit; }
    void setLimit(qint64 iBytes) { m_limit = iBytes; }
    bool isError() const { return m_kind != Kind_None; }

    // The kind an error number of the system stands for; Kind_Other for
    // one without a kind of its own (0 included).
    static Kind kindOfErrno(int iErrno);
    // The longest file name, in bytes, that the folder's file system takes.
    static int maximumNameBytes(const QString& rFolder);

private:
    Kind m_kind = Kind_None;
    QString m_path;
    QString m_detail;
    int m_line = 0;
    qint64 m_limit = 0;
};

} // namespace Vek
