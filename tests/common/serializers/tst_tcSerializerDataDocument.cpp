/*
 * Checks that a tree of named items survives being saved as XML and loaded again, and that input
 * or places which cannot be used are refused with a reason. initTestCase first registers the
 * converters and the items A, B and Inner in global trackers; the tests after it depend on that,
 * because the reader makes its items from these registrations. To show that a refused load changed
 * nothing, tests save the tree before and after it and compare the bytes. main sets up the mount
 * namespace and the C locale before the Qt application exists, and the save tests read the flag it
 * leaves.
 */
#include "common/converters/tcAbstractConverter.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/managers/tcTrackerData.h"
#include "common/models/tcAbstractModelData.h"
#include "common/models/tcData.h"
#include "common/models/tcDataConfiguration.h"
#include "common/observers/tcObserverData.h"
#include "common/serializers/tcModelDataSerializer.h"
#include "common/serializers/tcSerializerDataDocument.h"
#include "common/utils/tcStatus.h"

#include <QStorageInfo>
#include <QTextCodec>
#include <QtTest>

#include <clocale>
#include <cstdlib>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>

using namespace Vek;

namespace {

// The scope serves twice: items are registered and looked up under it, and it is written as the
// document type name of a saved file.
const QString Scope = QStringLiteral("TestScope");

// Whether this process has a mount namespace of its own, where a test may
// mount small file systems (made in main, while it has one thread).
bool s_ownMounts = false;

// Minimal converters, so that these tests depend on the document rules only.
class TextConverter : public tcAbstractConverter
{
public:
    // Puts apostrophes around the text, and fromString takes the first and last character off
    // again without looking at them: 'first' has 7 characters, and mid(1, 5) gives first.
    QString toString(const QVariant& value) const override { return QLatin1Char('\'') + value.toString() + QLatin1Char('\''); }
    QVariant fromString(const QString& text) const override { return text.mid(1, text.size() - 2); }
    QString typeName() const override { return QStringLiteral("QString"); }
};

// Writes plain decimal digits. Text that is no number reads as 0, as QString::toInt does on
// failure.
class IntConverter : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override { return QString::number(value.toInt()); }
    QVariant fromString(const QString& text) const override { return text.toInt(); }
    QString typeName() const override { return QStringLiteral("int"); }
};

class Item : public tcData
{
    TC_DATA_ITEM(Item)
public:
    explicit Item(const QString& name = QStringLiteral("Item")) : tcData(name)
    {
        declareValue(QStringLiteral("Name"), QStringLiteral("QString"));
        declareValue(QStringLiteral("Count"), QStringLiteral("int"));
        setValue(QStringLiteral("Name"), QStringLiteral("default"));
        setValue(QStringLiteral("Count"), 1);
    }
};

// A model whose root is its own member, so that a test can fill or inspect the tree directly while
// the serializer works through the model.
class Model : public tcAbstractModelData
{
public:
    Model() { setRoot(&m_root); }
    tcDataConfiguration m_root;
};

// A file that cannot be opened reads as empty bytes, the same as an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from this helper alone, which is why it has to return void; the failure is
// recorded, but the calling test goes on. The file is flushed and closed when it goes out of
// scope, so the bytes are there for the reader afterwards.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A root with A elements nested inside each other, levels deep in all.
QByteArray nested(int levels)
{
    // The root counts as a level: nested(3) is Configuration around two A elements, one in the
    // other, and nested(1) is the bare root. Below 1 there is no such tree.
    return "<Configuration>" + QByteArray("<A>").repeated(levels - 1) + QByteArray("</A>").repeated(levels - 1)
           + "</Configuration>";
}

// A fixed tree: root with two "B" items, one "A" item holding a nested item.
void fillTree(tcData& root)
{
    // One object is appended twice with its Count changed in between. This works because
    // appendChild takes a copy: the saved tree has Counts 2 and 3, not 3 twice. For the same
    // reason Inner must be added to the A item before that goes into the root.
    Item b(QStringLiteral("B"));
    b.setValue(QStringLiteral("Count"), 2);
    root.appendChild(b);
    b.setValue(QStringLiteral("Count"), 3);
    root.appendChild(b);
    Item a(QStringLiteral("A"));
    a.appendChild(Item(QStringLiteral("Inner")));
    root.appendChild(a);
}

// Writes to tree.xml in the given folder, over what an earlier call left there. Tests therefore
// keep the returned bytes for comparison and give the file they load another name. A save that
// fails gives empty bytes.
QByteArray saved(tcData& root, const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("tree.xml"));
    tcSerializerDataDocument document(Scope, path);
    return document.save(&root) ? readFile(path) : QByteArray();
}

} // namespace

class tst_tcSerializerDataDocument : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots. The fixed hash seed has to come first, or
    // the attribute order could differ from run to run and the byte comparisons would fail.
    void initTestCase()
    {
        // Attribute order follows a hash.
        qSetGlobalQHashSeed(0);
        tcTrackerConverter::instance()->registerConverter(new TextConverter);
        tcTrackerConverter::instance()->registerConverter(new IntConverter);
        // An element is read if its name is registered in the scope, and otherwise skipped with
        // all it contains. Root needs no entry because the caller hands it in.
        for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Inner")})
            tcTrackerData::instance()->registerData(new Item(name), Scope);
    }

    void bareRootFile()
    {
        QTemporaryDir dir;
        tcDataConfiguration root;
        // A new configuration already holds a version. Its apostrophes come from the text
        // converter and belong to the value, inside the quotes of the XML attribute. An element
        // without children closes itself.
        QCOMPARE(saved(root, dir), QByteArray("<!DOCTYPE TestScope>\n<Configuration Version=\"'1.0'\"/>\n"));
    }

    // Fixes the written form byte for byte: one space of indent for each level, children grouped
    // by name, and items of one name in the order they were added. A stands before the two B items
    // although it was appended last.
    void layoutOfATree()
    {
        QTemporaryDir dir;
        tcData root(QStringLiteral("Root"));
        // A value without a declaration has no type to convert it by, so it is missing from the
        // expected file.
        root.setValue(QStringLiteral("Undeclared"), 5);
        root.declareValue(QStringLiteral("Odd"), QStringLiteral("NoSuchType"));
        root.setValue(QStringLiteral("Odd"), 1);
        fillTree(root);
        // These characters would break an attribute or be changed in it. The line break is written
        // as a character reference because an XML reader turns a plain one inside an attribute
        // into a space.
        root.child(QStringLiteral("A"), 0)->setValue(QStringLiteral("Name"), QStringLiteral("a&b<c\"d\ne"));
        const QByteArray text = saved(root, dir);
        const QByteArray expected =
                "<!DOCTYPE TestScope>\n"
                "<Root Odd=\"???\">\n"
                " <A Name=\"'a&amp;b&lt;c&quot;d&#xa;e'\" Count=\"1\">\n"
                "  <Inner Name=\"'default'\" Count=\"1\"/>\n"
                " </A>\n"
                " <B Name=\"'default'\" Count=\"2\"/>\n"
                " <B Name=\"'default'\" Count=\"3\"/>\n"
                "</Root>\n";
        QCOMPARE(text, expected);
    }

    void readReplacesChildrenFromTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.xml"));
        // The document type differs from the scope, and comment and text stand between the
        // elements; none of this matters to the load. The B with Count 99 sits inside an unknown
        // element and must not be taken up as a child of the root.
        writeFile(path,
                  "<!DOCTYPE Other>\n"
                  "<!-- any comment -->\n"
                  "<Renamed Extra=\"x\" Count=\"7\">\n"
                  " text\n"
                  " <B Count=\"5\"/>\n"
                  " <Unknown Count=\"1\"><B Count=\"99\"/></Unknown>\n"
                  " <A Name=\"'first'\"/>\n"
                  " <B Name=\"'second'\"><Inner Count=\"4\"/></B>\n"
                  "</Renamed>\n");
        Item root(QStringLiteral("Root"));
        // Gives the root children that the load has to remove. If it merged instead, there would
        // be four B items and the A item would still hold its Inner.
        fillTree(root);
        tcObserverData observer;
        root.addObserver(&observer);

        tcSerializerDataDocument document(Scope, path);
        QVERIFY(document.load(&root));
        // The root takes over the element name from the file, unlike the children, whose names
        // decide which registered item is made.
        QCOMPARE(root.name(), QStringLiteral("Renamed"));
        QCOMPARE(root.value(QStringLiteral("Count")).toInt(), 7);
        // An attribute that the root does not declare leaves its key behind, but no value, as
        // there is no type to convert the text with.
        QVERIFY(root.keys().contains(QStringLiteral("Extra")));
        QVERIFY(!root.value(QStringLiteral("Extra")).isValid());
        QCOMPARE(root.childNames(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

        const QList<tcData*> b = root.children(QStringLiteral("B"));
        QCOMPARE(b.size(), 2);
        QCOMPARE(b.at(0)->value(QStringLiteral("Count")).toInt(), 5);
        // The element has no Name, so the item keeps the default from its constructor.
        QCOMPARE(b.at(0)->value(QStringLiteral("Name")).toString(), QStringLiteral("default"));
        QCOMPARE(b.at(1)->value(QStringLiteral("Name")).toString(), QStringLiteral("second"));
        QCOMPARE(b.at(1)->child(QStringLiteral("Inner"), 0)->value(QStringLiteral("Count")).toInt(), 4);
        // The reader must make the registered class, not a plain tcData that merely has the same
        // values.
        QVERIFY(dynamic_cast<Item*>(b.at(1)));
        QCOMPARE(root.child(QStringLiteral("A"), 0)->value(QStringLiteral("Name")).toString(), QStringLiteral("first"));
        // The A element in the file is empty, so the Inner of the old A must not reappear under
        // the new one.
        QVERIFY(root.child(QStringLiteral("A"), 0)->children(QStringLiteral("Inner")).isEmpty());
    }

    void roundTripGivesTheSameFile()
    {
        QTemporaryDir dir;
        Item root(QStringLiteral("Root"));
        fillTree(root);
        root.setValue(QStringLiteral("Name"), QStringLiteral("Zürich/データ/x.jpg"));
        // The bytes are kept here because the last line saves the loaded tree over the same file.
        // Comparing them also covers the order of items and attributes, which comparing values
        // would miss.
        const QByteArray first = saved(root, dir);
        Item loaded(QStringLiteral("Root"));
        QVERIFY(tcSerializerDataDocument(Scope, dir.filePath(QStringLiteral("tree.xml"))).load(&loaded));
        QCOMPARE(loaded.value(QStringLiteral("Name")).toString(), QStringLiteral("Zürich/データ/x.jpg"));
        QCOMPARE(saved(loaded, dir), first);
    }

    // Under the C locale too, non-ASCII folder names and values survive.
    void nonAsciiPathSurvives()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zürich/データ/model.xml"));
        Model model;
        model.m_root.setValue(QStringLiteral("Version"), QStringLiteral("Zürich/データ/x.jpg"));
        // Neither folder exists yet, so this save has to create both, with names outside ASCII. A
        // return of 0 means success.
        QCOMPARE(tcModelDataSerializer(Scope, path, &model).save(), 0);
        QVERIFY(QFileInfo::exists(path));
        Model loaded;
        QCOMPARE(tcModelDataSerializer(Scope, path, &loaded).load(), 0);
        QCOMPARE(loaded.m_root.value(QStringLiteral("Version")).toString(), QStringLiteral("Zürich/データ/x.jpg"));
    }

    // Each row gives the file's bytes, whether to create it at all, the status expected from
    // load() and the kind of error reported. A missing file and an empty one have the same bytes,
    // so create tells them apart.
    void badFilesLeaveTheModelUnchanged_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kind");
        const QByteArray good = "<!DOCTYPE TestScope>\n<Configuration Version=\"'2.0'\">\n <A/>\n</Configuration>\n";
        QTest::newRow("missing file") << QByteArray() << false << int(tcStatus::Status_OpenError) << int(tcFileError::Kind_NotFound);
        QTest::newRow("empty file") << QByteArray() << true << int(tcStatus::Status_InvalidData) << int(tcFileError::Kind_NotXml);
        // Cutting 12 bytes off the end leaves the closing tag as far as its first three letters,
        // so the root element is never closed.
        QTest::newRow("truncated file") << good.left(good.size() - 12) << true << int(tcStatus::Status_InvalidData) << int(tcFileError::Kind_NotXml);
        // The length is given because the data contains zero bytes; without it QByteArray would
        // stop at the first one, after 8 of the 18 bytes.
        QTest::newRow("binary file") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << true
                                     << int(tcStatus::Status_InvalidData) << int(tcFileError::Kind_NotXml);
        QTest::newRow("no element") << QByteArray("<!DOCTYPE TestScope>\n<!-- -->\n") << true
                                    << int(tcStatus::Status_InvalidData) << int(tcFileError::Kind_NotXml);
        // Without a limit these overflowed the stack in the XML parser.
        QTest::newRow("elements nested too deep") << nested(tcSerializerDataDocument::MaxDepth + 1) << true
                                                  << int(tcStatus::Status_InvalidData) << int(tcFileError::Kind_TooDeep);
        QTest::newRow("deep nesting far beyond the limit") << nested(100000) << true
                                                           << int(tcStatus::Status_InvalidData) << int(tcFileError::Kind_TooDeep);
        // MaxNodes elements and the root around them make MaxNodes + 1 elements, all of them on
        // the second level, so the depth limit plays no part.
        QTest::newRow("too many nodes") << "<Configuration>" + QByteArray("<A/>").repeated(tcSerializerDataDocument::MaxNodes)
                        + "</Configuration>"
                                        << true << int(tcStatus::Status_InvalidData) << int(tcFileError::Kind_TooManyNodes);
        // The spaces alone use up MaxFileSize, and the two root tags add 31 bytes. The content
        // would be well-formed XML, so only its size can be the reason for refusing it.
        QTest::newRow("file too large") << "<Configuration>" + QByteArray(tcSerializerDataDocument::MaxFileSize, ' ')
                        + "</Configuration>"
                                        << true << int(tcStatus::Status_InvalidData) << int(tcFileError::Kind_TooLarge);
    }
    void badFilesLeaveTheModelUnchanged()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        QFETCH(int, status);
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.xml"));
        if (create)
            writeFile(path, content);
        Model model;
        fillTree(model.m_root);
        // Saved before the load as the state to compare with. It goes to tree.xml, so the file
        // under test is left alone.
        const QByteArray before = saved(model.m_root, dir);
        tcModelDataSerializer serializer(Scope, path, &model);
        QCOMPARE(serializer.load(), status);
        // What the user is told: which file, and why.
        QCOMPARE(int(serializer.fileError().kind()), kind);
        QCOMPARE(serializer.fileError().path(), path);
        QCOMPARE(saved(model.m_root, dir), before);
    }

    // A tree nested as deep as allowed still loads, every level of it.
    void nestingAtTheLimitLoads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("deep.xml"));
        writeFile(path, nested(tcSerializerDataDocument::MaxDepth));
        Model model;
        QCOMPARE(tcModelDataSerializer(Scope, path, &model).load(), 0);
        // Counting starts at 1 for the root, as nested() does. Each element has a single A child,
        // and child() gives null below the last one, which ends the loop.
        int depth = 1;
        for (tcData* node = model.m_root.child(QStringLiteral("A"), 0); node; node = node->child(QStringLiteral("A"), 0))
            ++depth;
        QCOMPARE(depth, tcSerializerDataDocument::MaxDepth);
    }

    // A file is read in the encoding its byte order mark or declaration
    // gives, every character as it was written; one that cannot be read so
    // is refused with the encoding named, never read with characters
    // replaced.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("detail");
        // In UTF-8 these characters take one to four bytes, and the last one needs a surrogate
        // pair in UTF-16. The latin text below keeps to characters that ISO-8859-1 can hold, up to
        // its last one, ÿ.
        const QString wide = QStringLiteral("Zürich é データ 𠀀");
        const QString latin = QStringLiteral("Zürich é ÿ");
        auto document = [](const QString& rDeclaration, const QString& rName) {
            return rDeclaration + QStringLiteral("<!DOCTYPE TestScope>\n<Configuration>\n <A Name=\"'%1'\"/>\n</Configuration>\n")
                                          .arg(rName);
        };
        auto declared = [](const char* pEncoding) {
            return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(QLatin1String(pEncoding));
        };
        // codecForName gives null for a name that Qt does not know, so the unknown encodings below
        // are put into the declaration only and their bytes are made with toLatin1.
        auto in = [](const char* pCodec, const QString& rText) {
            return QTextCodec::codecForName(pCodec)->fromUnicode(rText);
        };
        const int none = int(tcFileError::Kind_None);
        QTest::newRow("UTF-8 without byte order mark") << document(QString(), wide).toUtf8() << wide << none << QString();
        QTest::newRow("UTF-8 with byte order mark")
                << "\xEF\xBB\xBF" + document(QString(), wide).toUtf8() << wide << none << QString();
        QTest::newRow("UTF-8 declared") << document(declared("UTF-8"), wide).toUtf8() << wide << none << QString();
        // Qt's UTF-16 codecs of a given byte order write its mark first.
        QTest::newRow("UTF-16LE with byte order mark") << in("UTF-16LE", document(QString(), wide)) << wide << none
                                                       << QString();
        QTest::newRow("UTF-16BE with byte order mark") << in("UTF-16BE", document(QString(), wide)) << wide << none
                                                       << QString();
        QTest::newRow("UTF-16 declared, with byte order mark")
                << in("UTF-16LE", document(declared("UTF-16"), wide)) << wide << none << QString();
        QTest::newRow("ISO-8859-1 declared") << document(declared("ISO-8859-1"), latin).toLatin1() << latin << none
                                             << QString();
        // The euro sign and the dash have bytes between 0x80 and 0x9F in windows-1252, where
        // ISO-8859-1 has control characters. Reading the file as ISO-8859-1 would therefore be
        // noticed.
        QTest::newRow("windows-1252 declared")
                << in("windows-1252", document(declared("windows-1252"), QStringLiteral("5 € – ok")))
                << QStringLiteral("5 € – ok") << none << QString();
        QTest::newRow("Shift_JIS declared") << in("Shift_JIS", document(declared("Shift_JIS"), QStringLiteral("データ")))
                                            << QStringLiteral("データ") << none << QString();
        {
            // The file is read in blocks: a character whose bytes lie in two
            // of them is one character.
            QString across = QString(40000, QChar(0xE9));
            // The byte offset of the name's first character: the empty name leaves two apostrophes
            // side by side, and the name goes between them.
            const int start = document(QString(), QString()).toUtf8().indexOf("''") + 1;
            // With an even number of bytes left in the block, its end would fall between two
            // characters. One single-byte x shifts them: of 10 bytes, five characters would fit
            // exactly, but after the x 9 are left, and the fifth character is split.
            if ((tcSerializerDataDocument::ReadBlock - start) % 2 == 0)
                across.prepend(QLatin1Char('x'));
            QTest::newRow("UTF-8 character across two read blocks") << document(QString(), across).toUtf8() << across
                                                                    << none << QString();
        }
        QTest::newRow("unknown encoding declared")
                << document(declared("x-no-such-code"), latin).toLatin1() << QString()
                << int(tcFileError::Kind_EncodingUnknown) << QStringLiteral("x-no-such-code");
        // The name in the message is limited to 40 characters: of the 60, 39 are kept and an
        // ellipsis is added.
        QTest::newRow("unknown encoding declared, long name cut")
                << document(declared(QByteArray(60, 'x').constData()), latin).toLatin1() << QString()
                << int(tcFileError::Kind_EncodingUnknown) << QString(39, QLatin1Char('x')) + QChar(0x2026);
        // Without a mark or a declaration the file counts as UTF-8, so that is the encoding named
        // in the error. The single byte of ü is not valid there.
        QTest::newRow("ISO-8859-1 without declaration") << document(QString(), latin).toLatin1() << QString()
                                                        << int(tcFileError::Kind_EncodingInvalid) << QStringLiteral("UTF-8");
        // 0xE9 announces a sequence of three bytes in UTF-8, but an apostrophe follows. The
        // declaration and the other bytes are correct, so one bad byte is enough to refuse the
        // file.
        QTest::newRow("UTF-8 declared, a byte that is no UTF-8")
                << document(declared("UTF-8"), QStringLiteral("a")).toUtf8().replace("'a'", "'\xE9'") << QString()
                << int(tcFileError::Kind_EncodingInvalid) << QStringLiteral("UTF-8");
    }
    void encodings()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, detail);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("encoded.xml"));
        writeFile(path, content);
        Model model;
        fillTree(model.m_root);
        const QByteArray before = saved(model.m_root, dir);
        tcModelDataSerializer serializer(Scope, path, &model);
        const int status = serializer.load();
        QCOMPARE(int(serializer.fileError().kind()), kind);
        if (kind == int(tcFileError::Kind_None)) {
            QCOMPARE(status, 0);
            // The tree held an A item with the name default before the load, so this also shows
            // that the item comes from the file.
            QCOMPARE(model.m_root.child(QStringLiteral("A"), 0)->value(QStringLiteral("Name")).toString(), name);
            return;
        }
        QCOMPARE(status, int(tcStatus::Status_InvalidData));
        QCOMPARE(serializer.fileError().detail(), detail);
        QCOMPARE(saved(model.m_root, dir), before);
    }

    // With a fixed layout the tree's children are the only places: a file
    // with more items of one name at one place is refused before it is
    // parsed, and the tree stays; elements the scope does not read are not
    // counted. Without it, every item in the file is read.
    void fixedLayout_data()
    {
        // An empty item name stands for a file that must load, and the line is then not checked.
        // Otherwise item and line say which element is the first one too many.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("line");
        auto file = [](const QByteArray& rChildren) {
            return "<!DOCTYPE TestScope>\n<Root>\n" + rChildren + "</Root>\n";
        };
        // Exactly the places that fillTree makes: one A with one Inner, and two B. The values may
        // differ, because only names and numbers of items count.
        const QByteArray same = " <A><Inner/></A>\n <B Count=\"8\"/>\n <B/>\n";
        QTest::newRow("as many as the tree has") << file(same) << true << QString() << 0;
        QTest::newRow("fewer than the tree has") << file(" <B/>\n") << true << QString() << 0;
        QTest::newRow("unread elements, any number")
                << file(same + QByteArray(" <Unknown><B/><B/><B/></Unknown>\n").repeated(5)) << true << QString() << 0;
        QTest::newRow("one B too many") << file(same + " <B/>\n") << true << QStringLiteral("B") << 6;
        QTest::newRow("an Inner too many, one level down")
                << file(" <B/>\n <A>\n  <Inner/>\n  <Inner/>\n </A>\n") << true << QStringLiteral("Inner") << 6;
        // Places belong to a parent: the tree has an Inner under A but none under B, so the very
        // first one here is too many.
        QTest::newRow("an item where the tree has none") << file(" <B><Inner/></B>\n") << true
                                                          << QStringLiteral("Inner") << 3;
        QTest::newRow("100,000 B items") << file(QByteArray(" <B Name=\"'empty'\" Count=\"0\"/>\n").repeated(100000))
                                         << true << QStringLiteral("B") << 5;
        QTest::newRow("one B too many, layout not fixed") << file(same + " <B/>\n") << false << QString() << 0;
    }
    void fixedLayout()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, fixed);
        QFETCH(QString, item);
        QFETCH(int, line);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("layout.xml"));
        writeFile(path, content);
        Item root(QStringLiteral("Root"));
        fillTree(root);
        const QByteArray before = saved(root, dir);
        tcSerializerDataDocument document(Scope, path);
        // Has to be set before load(), which compares the file with the children that the root has
        // at that moment.
        document.setFixedLayout(fixed);
        const bool loaded = document.load(&root);
        if (item.isEmpty()) {
            QVERIFY(loaded);
            QCOMPARE(document.fileError().kind(), tcFileError::Kind_None);
            return;
        }
        QVERIFY(!loaded);
        QCOMPARE(document.error(), tcStatus::Status_InvalidData);
        QCOMPARE(document.fileError().kind(), tcFileError::Kind_TooManyItems);
        QCOMPARE(document.fileError().detail(), item);
        QCOMPARE(document.fileError().line(), line);
        QCOMPARE(saved(root, dir), before);
    }

    // An element may carry at most twice the values of the largest element
    // the scope reads; one with more is refused before the XML reader, whose
    // time grows with the square of an element's attributes, gets its tag.
    // What only looks like attributes is not counted.
    void attributesPerElement_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("line");
        Item root(QStringLiteral("Root"));
        // Asked from the class instead of written as a number, so the cases follow the rule if it
        // changes. With two values for each Item the rule above gives 4.
        const int most = tcSerializerDataDocument::maxAttributes(&root, Scope);
        // Numbers the names, since XML forbids the same attribute twice in one tag: attributes(2)
        // gives K0="0" and K1="1", each with a space before it.
        auto attributes = [](int iCount) {
            QByteArray text;
            for (int i = 0; i < iCount; ++i)
                text += " K" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + '"';
            return text;
        };
        auto file = [](const QByteArray& rRoot, const QByteArray& rChildren) {
            return "<!DOCTYPE TestScope>\n<Root" + rRoot + ">\n" + rChildren + "</Root>\n";
        };
        const int none = int(tcFileError::Kind_None);
        const int tooMany = int(tcFileError::Kind_TooManyAttributes);
        QTest::newRow("as many as allowed") << file(attributes(most), " <B" + attributes(most) + "/>\n") << none << 0;
        QTest::newRow("one more on an item") << file(QByteArray(), " <A/>\n <B" + attributes(most + 1) + "/>\n")
                                             << tooMany << 4;
        QTest::newRow("one more on an element the scope does not read")
                << file(QByteArray(), " <Unknown\n" + attributes(most + 1) + "/>\n") << tooMany << 3;
        QTest::newRow("150,000 on the root") << file(attributes(150000), QByteArray()) << tooMany << 2;
        {
            // Its tag starts in one read block and ends in the next.
            const int before = file(QByteArray(), QByteArray()).indexOf("</Root>");
            const QByteArray padding(tcSerializerDataDocument::ReadBlock - before - 20, ' ');
            QTest::newRow("one more on a tag across two read blocks")
                    << file(QByteArray(), padding + "<B" + attributes(most + 1) + "/>\n") << tooMany << 3;
        }
        // Equals signs and closing brackets in quoted values, comments, processing instructions,
        // character data and plain text. A count that went by the signs alone would find more than
        // allowed in several of these places. Count has apostrophes as its outer quotes, the other
        // form that XML permits.
        QTest::newRow("equals signs that are no attributes")
                << file(" Name=\"'a=b=c=d=e>f=g'\" Count='1'",
                        " <!-- a=1 b=2 c=3 d=4 e=5 -->\n"
                        " <?pi a=1 b=2 c=3 d=4 e=5?>\n"
                        " <![CDATA[<B a=1 b=2 c=3 d=4 e=5>]]>\n"
                        " a=1 b=2 c=3 d=4 e=5 &gt;\n"
                        " <B Name=\"'>=\'=\'=='\"/>\n")
                << none << 0;
        // The single quote characters in the comment must not be taken for the start of a quoted
        // text, or the end of the subset would be missed. The default value in the attribute list
        // has equals signs that belong to no element.
        QTest::newRow("a document type with a subset but no entities")
                << "<!DOCTYPE TestScope [\n <!ELEMENT Root ANY>\n <!-- don't \" count -->\n"
                   " <!ATTLIST B Name CDATA \"'a=b=c=d=e'\">\n]>\n<Root>\n <B" + attributes(most) + "/>\n</Root>\n"
                << none << 0;
        // Each entity ten of the one before: the last one a billion
        // characters.
        QByteArray entities = "<!ENTITY e0 \"0123456789\">";
        // Lengths grow tenfold with each step: e0 has 10 characters, e1 has 100 and e8 has
        // 1,000,000,000, all from less than 500 bytes of definitions.
        for (int i = 1; i < 9; ++i)
            entities += "<!ENTITY e" + QByteArray::number(i) + " \""
                        + QByteArray("&e" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
        QTest::newRow("entity definitions")
                << "<!DOCTYPE TestScope [" + entities + "]>\n<Root Name=\"&e8;\"/>\n"
                << int(tcFileError::Kind_EntityDefinitions) << 1;
        QTest::newRow("an entity that is only declared")
                << QByteArray("<!DOCTYPE TestScope [\n<!ENTITY e \"x\">\n]>\n<Root/>\n")
                << int(tcFileError::Kind_EntityDefinitions) << 3;
    }
    void attributesPerElement()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        QFETCH(int, line);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("attributes.xml"));
        writeFile(path, content);
        Item root(QStringLiteral("Root"));
        fillTree(root);
        const QByteArray before = saved(root, dir);
        tcSerializerDataDocument document(Scope, path);
        const bool loaded = document.load(&root);
        QCOMPARE(int(document.fileError().kind()), kind);
        if (kind == int(tcFileError::Kind_None)) {
            QVERIFY(loaded);
            // The tree had B items before, so their presence alone says little; the accepted files
            // with B elements must leave some behind.
            QVERIFY(!root.children(QStringLiteral("B")).isEmpty());
            return;
        }
        QVERIFY(!loaded);
        QCOMPARE(document.error(), tcStatus::Status_InvalidData);
        QCOMPARE(document.fileError().line(), line);
        QCOMPARE(saved(root, dir), before);
    }

    void saveCreatesFoldersOrFails()
    {
        QTemporaryDir dir;
        Model model;
        const QString nested = dir.filePath(QStringLiteral("a/b/c.xml"));
        QCOMPARE(tcModelDataSerializer(Scope, nested, &model).save(), 0);
        QVERIFY(QFileInfo::exists(nested));

        // A folder that cannot exist: its parent is a file.
        const QString blocked = nested + QStringLiteral("/d.xml");
        QCOMPARE(tcModelDataSerializer(Scope, blocked, &model).save(), 6);
        QVERIFY(!QFileInfo::exists(blocked));
        // The failed save must not have damaged the file that stood in its way.
        QCOMPARE(tcModelDataSerializer(Scope, nested, &model).load(), 0);
    }

    // A save that fails says why, as the user can act on it; the previous
    // file stays.
    void saveFailuresSayWhy_data()
    {
        // The place is a keyword from which the test builds the path, since the folder is not
        // known until it runs.
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("kind");
        QTest::newRow("name of 300 characters") << "long" << int(tcFileError::Kind_NameTooLong);
        // 246 letters and .xml make 250 characters, within the usual limit of 255 for a file name.
        // A temporary name that adds more than five characters no longer fits, so the save fails
        // although the final name would be possible.
        QTest::newRow("name that leaves no room for the temporary one") << "250" << int(tcFileError::Kind_NameTooLong);
        QTest::newRow("folder blocked by a file") << "blocked" << int(tcFileError::Kind_FolderMissing);
        QTest::newRow("read-only file system") << "readonly" << int(tcFileError::Kind_AccessDenied);
        QTest::newRow("disk full") << "full" << int(tcFileError::Kind_NoDiskSpace);
    }
    void saveFailuresSayWhy()
    {
        QFETCH(QString, place);
        QFETCH(int, kind);
        QTemporaryDir dir;
        QString path;
        QString mounted;
        if (place == QLatin1String("long")) {
            path = dir.filePath(QString(300, QLatin1Char('n')) + QStringLiteral(".xml"));
        } else if (place == QLatin1String("250")) {
            path = dir.filePath(QString(246, QLatin1Char('n')) + QStringLiteral(".xml"));
        } else if (place == QLatin1String("blocked")) {
            writeFile(dir.filePath(QStringLiteral("file")), "in the way");
            // The folder to be created would lie below a regular file, so it cannot be made.
            path = dir.filePath(QStringLiteral("file/sub/x.xml"));
        } else {
            // Mounting needs the process's own namespace. Without it these two cases are skipped,
            // not failed, so the rest can run as an ordinary user.
            if (!s_ownMounts)
                QSKIP("no mount namespace of its own");
            mounted = dir.filePath(QStringLiteral("mnt"));
            QVERIFY(QDir().mkpath(mounted));
            const bool readOnly = place == QLatin1String("readonly");
            // A file system of 16 KiB in memory is quickly filled. The read-only flag is given at
            // once, so that one stays empty.
            QVERIFY2(mount("tmpfs", QFile::encodeName(mounted).constData(), "tmpfs", readOnly ? MS_RDONLY : 0,
                           "size=16k")
                             == 0,
                     strerror(errno));
            path = mounted + QStringLiteral("/x.xml");
            if (!readOnly) {
                QFile filler(mounted + QStringLiteral("/filler"));
                // Unbuffered, so that each write reaches the file system and its result shows
                // whether there was room. With a buffer the writes would seem to succeed after the
                // space had run out.
                QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
                const QByteArray block(4096, 'f');
                // Ends at the first write that is short or fails. With pages of 4096 bytes, four
                // blocks fill the 16 KiB.
                while (filler.write(block) == block.size()) {
                }
                filler.close();
                // Makes sure that no space is left; otherwise the save could succeed for a reason
                // that has nothing to do with the serializer.
                QCOMPARE(QStorageInfo(mounted).bytesAvailable(), qint64(0));
            }
        }
        Model model;
        fillTree(model.m_root);
        tcModelDataSerializer serializer(Scope, path, &model);
        const int status = serializer.save();
        // Copied before the file system goes away. Unmounting also comes before the checks,
        // because a failed check returns from the test at once and the mount would then hinder the
        // removal of the temporary folder.
        const tcFileError error = serializer.fileError();
        if (!mounted.isEmpty())
            umount2(QFile::encodeName(mounted).constData(), MNT_DETACH);
        QVERIFY(status != 0);
        QCOMPARE(int(error.kind()), kind);
        QCOMPARE(error.path(), path);
        QVERIFY(!QFileInfo::exists(path));
    }
};

// Written out because some steps must come before the Qt application. The private remount is tried
// only if unshare worked, so without a namespace of its own the process leaves the system's mounts
// as they are; the flag is then false and the tests that mount something are skipped.
int main(int argc, char** argv)
{
    // Mounts made by the tests stay in this process.
    s_ownMounts = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    // Files must be written and read the same way whatever the user's locale.
    setenv("LC_ALL", "C", 1);
    // The variable alone takes effect when QCoreApplication sets the locale from the environment,
    // as it does on Unix; this call covers the time before. LC_ALL overrides the other locale
    // variables.
    std::setlocale(LC_ALL, "C");
    QCoreApplication application(argc, argv);
    tst_tcSerializerDataDocument test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tcSerializerDataDocument.moc"
