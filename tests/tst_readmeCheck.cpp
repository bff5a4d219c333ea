/*
 * Runs the checker program README_CHECK on a small source tree and compares its complete output,
 * so an extra report fails a row just as a missing one does. Each row of names_data() supplies the
 * text that names() puts into the root README.md, and is judged against the files names() writes
 * there; a change to one side usually needs the other. Exit code 0 goes with no output, 1 with
 * findings, and 2 with a tree that has no README.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The README check (vekReadmeCheck.cpp) on a small tree of its own.
class tst_readmeCheck : public QObject
{
    Q_OBJECT

    static bool write(const QString& rPath, const QByteArray& rText)
    {
        QDir().mkpath(QFileInfo(rPath).path());
        QFile file(rPath);
        // A short write counts as a failure too, so a row never runs on a half-written tree.
        return file.open(QIODevice::WriteOnly) && file.write(rText) == rText.size();
    }

private slots:
    void names_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("output");
        const QByteArray none;
        QTest::newRow("path") << QByteArray("`src/tcData.h`") << none;
        QTest::newRow("gone path") << QByteArray("`src/tcGone.h`") << QByteArray("README.md:3: no file or folder \"src/tcGone.h\"\n");
        QTest::newRow("path without its ending") << QByteArray("`src/tcData`") << none;
        // The tree has these only below src/, yet they are accepted without that prefix.
        QTest::newRow("sub-folder of the text's folder") << QByteArray("`sub/` and `sub/tcDeep.cpp`") << none;
        // The file is tests/common/tst_tcData.cpp; leaving out a folder in the middle is not
        // accepted.
        QTest::newRow("folder below the wrong parent") << QByteArray("`tests/tst_tcData.cpp`")
                                                       << QByteArray("README.md:3: no file or folder \"tests/tst_tcData.cpp\"\n");
        // The first name matches a test source below tests/, with a part after the colon; the
        // other two come from the vek_register_test lines in tests/CMakeLists.txt.
        QTest::newRow("ctest names") << QByteArray("`common/tst_tcData:accessors`, `suite/sourceCheck`, `suite/slow:entry`") << none;
        QTest::newRow("unregistered ctest name") << QByteArray("`suite/gone`") << QByteArray("README.md:3: no file or folder \"suite/gone\"\n");
        QTest::newRow("file name") << QByteArray("`tcDeep.cpp`") << none;
        QTest::newRow("gone file name") << QByteArray("`tcGone.cpp`") << QByteArray("README.md:3: no file named \"tcGone.cpp\"\n");
        QTest::newRow("class, in the namespace too") << QByteArray("`tcData`, `Vek::tcInner`") << none;
        QTest::newRow("gone class") << QByteArray("`tr4cGone`") << QByteArray("README.md:3: no class \"tr4cGone\"\n");
        // value() is declared inside the class in the header, split() appears only as
        // tcData::split in the .cpp file, so both places have to be searched.
        QTest::newRow("members") << QByteArray("`tcData::value()` and `tcData::split()`") << none;
        // value exists, but in tcData; finding the word somewhere in the sources is not enough for
        // a member.
        QTest::newRow("member of another class")
            << QByteArray("`tcInner::value()`") << QByteArray("README.md:3: no \"value\" in tcInner\n");
        QTest::newRow("names of code") << QByteArray("`MergeTable`, `TC_DATA_KEYS`, `isRead()`") << none;
        QTest::newRow("gone names of code") << QByteArray("`GoneTableRows` `TC_GONE_KEYS`")
                                            << QByteArray("README.md:3: no \"GoneTableRows\" in the sources\n"
                                                          "README.md:3: no \"TC_GONE_KEYS\" in the sources\n");
        QTest::newRow("prose, placeholders, build outputs, commands")
            << QByteArray("`general`, `answer<Name>()`, `log_%1.txt`, `build/run/bin/`, `/etc/localtime`, "
                          "`ctest -j 4`, `:/translations`, `--latency`")
            << none;
        QTest::newRow("link") << QByteArray("[data](src/tcData.h), [more](docs/README.md#how-to-start)") << none;
        QTest::newRow("link to a gone file") << QByteArray("[x](src/gone.md)")
                                             << QByteArray("README.md:3: no file or folder \"src/gone.md\" for the link\n");
        // "#the-top" matches the heading "# The top" of the root README.md itself, so only the
        // first link is reported.
        QTest::newRow("link to a gone heading")
            << QByteArray("[x](docs/README.md#gone) [y](#the-top)")
            << QByteArray("README.md:3: no heading \"#gone\" in docs/README.md\n");
        // The same name is reported in the "gone class" row; here the fence around it must silence
        // it.
        QTest::newRow("fenced block") << QByteArray("```\n`tr4cGone`\n```") << none;
    }
    void names()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, output);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(write(root.filePath(QStringLiteral("src/tcData.h")),
                      "#pragma once\n#define TC_DATA_KEYS(X)\nclass tcData { int value(); };\nnamespace Vek { struct tcInner; }\n"
                      "const int MergeTable[] = {}; bool isRead();\n"));
        QVERIFY(write(root.filePath(QStringLiteral("src/tcData.cpp")), "int tcData::split() { return 0; }\n"));
        QVERIFY(write(root.filePath(QStringLiteral("src/sub/tcDeep.cpp")), "// deep\n"));
        QVERIFY(write(root.filePath(QStringLiteral("tests/common/tst_tcData.cpp")), "// test\n"));
        QVERIFY(write(root.filePath(QStringLiteral("tests/CMakeLists.txt")), "vek_register_test(suite/sourceCheck cmake)\nvek_register_test(suite/slow:entry cmake)\n"));
        QVERIFY(write(root.filePath(QStringLiteral("docs/README.md")), "# How to start\n"));
        // Names a class that exists nowhere: if the checker read the build folder, each row would
        // get an extra line of output and fail.
        QVERIFY(write(root.filePath(QStringLiteral("build/README.md")), "`tr4cNotLookedAt`\n"));
        QVERIFY(write(root.filePath(QStringLiteral("README.md")), "# The top\n\n" + line + "\n"));

        QProcess check;
        check.start(QStringLiteral(README_CHECK), {root.path()});
        QVERIFY(check.waitForFinished(60000));
        QCOMPARE(check.readAllStandardError(), QByteArray());
        QCOMPARE(check.readAllStandardOutput(), output);
        QCOMPARE(check.exitStatus(), QProcess::NormalExit);
        QCOMPARE(check.exitCode(), output.isEmpty() ? 0 : 1);
    }

    // A tree without a README fails instead of passing unread.
    void noReadme()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // The tree has a source file, so the README is what it lacks.
        QVERIFY(write(root.filePath(QStringLiteral("src/tcData.h")), "#pragma once\n"));
        QProcess check;
        check.start(QStringLiteral(README_CHECK), {root.path()});
        QVERIFY(check.waitForFinished(60000));
        QCOMPARE(check.exitCode(), 2);
    }
};

// Needs no display: the tests only start processes and handle files.
QTEST_GUILESS_MAIN(tst_readmeCheck)
#include "tst_readmeCheck.moc"
