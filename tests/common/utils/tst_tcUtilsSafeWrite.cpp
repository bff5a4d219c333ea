// Saves never write into a pipe, a device or whatever a link leads to but a
// regular file, and never replace such a node with a file of their own. The
// nodes are made in a scratch folder: pipes and links, never a device.

#include "common/serializers/tcSerializerDataDocument.h"
#include "common/utils/tcFileError.h"
#include "common/utils/tcUtilsLogStream.h"
#include "common/utils/tcUtilsSafeWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Vek;

namespace {

enum Node {
    Node_None,
    Node_Regular,
    Node_Pipe,
    Node_LinkToPipe,
    Node_LinkToLinkToPipe,
    Node_LinkToNothing,
    Node_Folder,
    Node_LinkToFolder,
    Node_LinkToRegular,
    Node_RelativeLinkToRegular,
    Node_LinkLoop,
};

const QByteArray OldContent("old content\n");

bool makePipe(const QString& rPath)
{
    return mkfifo(QFile::encodeName(rPath).constData(), 0600) == 0;
}

bool makeLink(const QString& rDestination, const QString& rLink)
{
    return symlink(QFile::encodeName(rDestination).constData(), QFile::encodeName(rLink).constData()) == 0;
}

bool writeFile(const QString& rPath, const QByteArray& rBytes)
{
    QFile file(rPath);
    return file.open(QIODevice::WriteOnly) && file.write(rBytes) == rBytes.size();
}

QByteArray readFile(const QString& rPath)
{
    QFile file(rPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name's node and, for a link, where it points: what must not change.
QString describe(const QString& rPath, int iDepth = 0)
{
    struct stat status;
    if (lstat(QFile::encodeName(rPath).constData(), &status) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(status.st_mode)) {
        const QByteArray link = QFile::encodeName(rPath);
        char destination[4096] = {};
        if (readlink(link.constData(), destination, sizeof(destination) - 1) < 0)
            return QStringLiteral("unreadable link");
        const QString next = QDir(QFileInfo(rPath).absolutePath()).absoluteFilePath(QFile::decodeName(destination));
        return QStringLiteral("link to ") + QFile::decodeName(destination) + QLatin1Char(' ')
               + (iDepth < 4 ? describe(next, iDepth + 1) : QStringLiteral("..."));
    }
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("pipe");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    if (S_ISREG(status.st_mode))
        return QStringLiteral("file ") + QString::fromLatin1(readFile(rPath).toHex());
    return QStringLiteral("other");
}

// Makes the node under the name "target" in the folder; returns its path
// and, in rFile, the regular file a save may write (empty: none).
QString makeNode(Node eNode, const QDir& rFolder, QString* pFile)
{
    const QString name = rFolder.filePath(QStringLiteral("target"));
    const QString pipe = rFolder.filePath(QStringLiteral("pipe"));
    const QString regular = rFolder.filePath(QStringLiteral("regular"));
    pFile->clear();
    bool made = true;
    switch (eNode) {
    case Node_None:
        *pFile = name;
        break;
    case Node_Regular:
        made = writeFile(name, OldContent);
        *pFile = name;
        break;
    case Node_Pipe:
        made = makePipe(name);
        break;
    case Node_LinkToPipe:
        made = makePipe(pipe) && makeLink(pipe, name);
        break;
    case Node_LinkToLinkToPipe:
        made = makePipe(pipe) && makeLink(pipe, rFolder.filePath(QStringLiteral("middle")))
               && makeLink(rFolder.filePath(QStringLiteral("middle")), name);
        break;
    case Node_LinkToNothing:
        made = makeLink(rFolder.filePath(QStringLiteral("missing")), name);
        break;
    case Node_Folder:
        made = rFolder.mkdir(QStringLiteral("target"));
        break;
    case Node_LinkToFolder:
        made = rFolder.mkdir(QStringLiteral("folder")) && makeLink(rFolder.filePath(QStringLiteral("folder")), name);
        break;
    case Node_LinkToRegular:
        made = writeFile(regular, OldContent) && makeLink(regular, name);
        *pFile = regular;
        break;
    case Node_RelativeLinkToRegular:
        made = rFolder.mkdir(QStringLiteral("sub")) && writeFile(rFolder.filePath(QStringLiteral("sub/regular")), OldContent)
               && makeLink(QStringLiteral("sub/regular"), name);
        *pFile = rFolder.filePath(QStringLiteral("sub/regular"));
        break;
    case Node_LinkLoop:
        made = makeLink(rFolder.filePath(QStringLiteral("other")), name)
               && makeLink(name, rFolder.filePath(QStringLiteral("other")));
        break;
    }
    return made ? name : QString();
}

} // namespace

Q_DECLARE_METATYPE(Node)

class tst_tcUtilsSafeWrite : public QObject
{
    Q_OBJECT
private slots:
    // Each writer of the library against each node: a regular file, or a
    // link that ends in one, is written (the link stays a link); anything
    // else stays exactly as it was, with the save refused as such.
    void writersAgainstNodes_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<Node>("node");
        const QList<QPair<const char*, Node>> nodes{
                {"nothing there", Node_None},
                {"regular file", Node_Regular},
                {"named pipe", Node_Pipe},
                {"link to a pipe", Node_LinkToPipe},
                {"link to a link to a pipe", Node_LinkToLinkToPipe},
                {"link to nothing", Node_LinkToNothing},
                {"folder", Node_Folder},
                {"link to a folder", Node_LinkToFolder},
                {"link to a regular file", Node_LinkToRegular},
                {"relative link to a regular file", Node_RelativeLinkToRegular},
                {"links in a loop", Node_LinkLoop},
        };
        for (const char* writer : {"document", "append"}) {
            for (const auto& node : nodes)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(writer), QLatin1String(node.first))))
                        << QString::fromLatin1(writer) << node.second;
        }
    }
    void writersAgainstNodes()
    {
        QFETCH(QString, writer);
        QFETCH(Node, node);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QDir folder(scratch.path());
        QString file;
        const QString path = makeNode(node, folder, &file);
        QVERIFY(!path.isEmpty());
        const QString before = describe(path);
        const QStringList entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

        const QByteArray text("<!DOCTYPE TestScope>\n<Configuration/>\n");
        bool written = false;
        tcFileError error;
        if (writer == QLatin1String("document")) {
            tcSerializerDataDocument document(QStringLiteral("TestScope"), path);
            written = document.saveText(text);
            error = document.fileError();
        } else {
            QFile appended;
            written = tcUtilsSafeWrite::openAppend(appended, path, &error)
                      && appended.write(text) == text.size() && appended.flush();
        }

        const bool mayWrite = !file.isEmpty();
        QCOMPARE(written, mayWrite);
        if (mayWrite) {
            const QByteArray expected = writer == QLatin1String("append") && node != Node_None ? OldContent + text : text;
            QCOMPARE(readFile(file), expected);
            // A link stays a link to the same file.
            if (node == Node_LinkToRegular || node == Node_RelativeLinkToRegular)
                QVERIFY(QFileInfo(path).isSymLink());
        } else {
            // A link that leads nowhere is told as such, not as a pipe.
            const bool broken = node == Node_LinkToNothing || node == Node_LinkLoop;
            QCOMPARE(int(error.kind()), int(broken ? tcFileError::Kind_LinkBroken : tcFileError::Kind_NotRegularFile));
            QCOMPARE(error.path(), path);
            QCOMPARE(describe(path), before);
        }
        // No temporary file is left behind, nothing is made beside.
        QStringList after = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        if (node == Node_None)
            after.removeOne(QStringLiteral("target"));
        QCOMPARE(after, entries);
    }

    // The telegram trace, whose name is fixed when the process starts: a
    // pipe under that name never takes a line nor blocks the writer, and
    // once it is gone the trace is a regular file again.
    void traceNeverWritesIntoAPipe()
    {
        const QString name = tcUtilsLogStream::fileName();
        QVERIFY(QDir::isRelativePath(name));
        QVERIFY(makePipe(name));
        tcUtilsLogStream() << "into the pipe\n";
        tcUtilsLogStream() << QStringLiteral("still not\n");
        QCOMPARE(describe(name), QStringLiteral("pipe"));
        QVERIFY(QFile::remove(name));

        tcUtilsLogStream() << "into a file\n";
        QCOMPARE(readFile(name), QByteArray("into a file\n"));
        QVERIFY(QFile::remove(name));
    }
};

QTEST_GUILESS_MAIN(tst_tcUtilsSafeWrite)
#include "tst_tcUtilsSafeWrite.moc"
