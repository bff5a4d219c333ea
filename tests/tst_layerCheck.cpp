/*
 * Runs the checker program LAYER_CHECK on trees written to a temporary folder and compares what it
 * prints and its exit code: 0 for a tree in order, 1 for a wrong include, 2 for a table it cannot
 * use. The data rows of includes() rely on the layers in s_table and on the files includes()
 * creates, so these three change together. realTable() does not start the checker; it parses
 * LAYER_TABLE itself and looks up a few chosen files and layers.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The include check (vekLayerCheck.cpp) on a small tree of its own, and the
// table the configuration writes for it.
class tst_layerCheck : public QObject
{
    Q_OBJECT

    // low <- mid <- high, and side on low only; tools/ belongs to no layer.
    static constexpr const char* s_table = "layer low\n"
                                           "layer mid low\n"
                                           "layer high low mid\n"
                                           "layer side low\n"
                                           "file low low/a.h\n"
                                           "file low low/a.cpp\n"
                                           "file mid mid/m.h\n"
                                           "file high high/h.h\n"
                                           "file side side/s.h\n";

    // True only when the whole text was written. An existing file is truncated, which includes()
    // uses to replace one placeholder, and the file is closed on return, so the checker reads
    // complete content.
    static bool write(const QString& rPath, const QByteArray& rText)
    {
        QDir().mkpath(QFileInfo(rPath).path());
        QFile file(rPath);
        return file.open(QIODevice::WriteOnly) && file.write(rText) == rText.size();
    }

private slots:
    void includes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("include");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("down to a linked layer") << "high/h.h" << QByteArray("#include \"low/a.h\"") << 0 << QByteArray();
        // There is no a.h at the root; the name has to be resolved from the folder of low/a.cpp,
        // giving low/a.h.
        QTest::newRow("same layer, beside the file") << "low/a.cpp" << QByteArray("#include \"a.h\"") << 0 << QByteArray();
        // No file of this name exists in the tree, and that must not be reported.
        QTest::newRow("generated header") << "low/a.cpp" << QByteArray("#include \"ui_form.h\"") << 0 << QByteArray();
        // The same path in quotes is an error in the next row; angle brackets alone make the
        // difference.
        QTest::newRow("system header") << "low/a.h" << QByteArray("#include <mid/m.h>") << 0 << QByteArray();
        QTest::newRow("up") << "low/a.h" << QByteArray("#include \"mid/m.h\"") << 1
                            << QByteArray("low/a.h:2: low includes \"mid/m.h\" of mid, a layer above it\n");
        // Spaces around the # and a trailing comment must not hide the include. From low/ the path
        // leads to high/h.h, while the message keeps the path as it was written.
        QTest::newRow("up, relative and indented") << "low/a.cpp" << QByteArray("  #  include \"../high/h.h\" // x") << 1
                                                   << QByteArray("low/a.cpp:2: low includes \"../high/h.h\" of high, a layer above it\n");
        // Neither mid nor side lists the other in s_table, so the message differs from the one for
        // a layer above.
        QTest::newRow("sideways") << "mid/m.h" << QByteArray("#include \"side/s.h\"") << 1
                                  << QByteArray("mid/m.h:2: mid includes \"side/s.h\" of side, a layer it does not build on\n");
        // tools/t.h exists but has no "file" line in s_table, so the message names its folder
        // instead of a layer.
        QTest::newRow("file of no layer") << "mid/m.h" << QByteArray("#include \"tools/t.h\"") << 1
                                          << QByteArray("mid/m.h:2: mid includes \"tools/t.h\" of tools/ (no layer), a layer above it\n");
    }
    void includes()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, include);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const char* path : {"low/a.h", "low/a.cpp", "mid/m.h", "high/h.h", "side/s.h", "tools/t.h"})
            QVERIFY(write(root.filePath(QLatin1String(path)), QByteArray("#pragma once\n")));
        QVERIFY(write(root.filePath(file), "#pragma once\n" + include + "\nint x;\n"));
        QVERIFY(write(root.filePath(QStringLiteral("layers.txt")), s_table));

        QProcess check;
        check.start(QStringLiteral(LAYER_CHECK), {root.path(), root.filePath(QStringLiteral("layers.txt"))});
        QVERIFY(check.waitForFinished(60000));
        // Compared before the rest, so that an error of the checker itself shows its text in the
        // failure.
        QCOMPARE(check.readAllStandardError(), QByteArray());
        QCOMPARE(check.readAllStandardOutput(), output);
        // The exit code means something only after a normal exit, hence this order.
        QCOMPARE(check.exitStatus(), QProcess::NormalExit);
        QCOMPARE(check.exitCode(), exitCode);
    }

    // A table that cannot be read or is empty fails, instead of passing a
    // tree it never looked at.
    void unusableTable_data()
    {
        QTest::addColumn<QByteArray>("table");
        // An empty value stands for no file at all: unusableTable() then skips writing layers.txt
        // but still passes its path.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty") << QByteArray("# nothing\n");
        // The lines around "folder" are valid, so this fails only if the checker rejects an
        // unknown keyword instead of skipping it.
        QTest::newRow("unknown line") << QByteArray("layer low\nfolder low low\nfile low low/a.h\n");
    }
    void unusableTable()
    {
        QFETCH(QByteArray, table);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(write(root.filePath(QStringLiteral("low/a.h")), QByteArray("#pragma once\n")));
        if (!table.isEmpty())
            QVERIFY(write(root.filePath(QStringLiteral("layers.txt")), table));
        QProcess check;
        check.start(QStringLiteral(LAYER_CHECK), {root.path(), root.filePath(QStringLiteral("layers.txt"))});
        QVERIFY(check.waitForFinished(60000));
        QCOMPARE(check.exitCode(), 2);
    }

    // The configuration's table: files carved out of a folder belong to
    // their own layer, and a layer lists what it links, not what links it.
    void realTable_data()
    {
        // links and notLinks are samples, not full lists: a layer may link others that neither
        // column names.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QStringList>("notLinks");
        QTest::newRow("common") << "common/utils/tcFileMark.h" << "vek_common" << QStringList()
                                << QStringList{"vek_wnip", "vek_common_widgets"};
        QTest::newRow("telegram floor")
            << "Tarn-40/telegrams/tr40Response_Discover_Name.h" << "vek_tarn40_telegrams" << QStringList{"vek_common"}
            << QStringList{"vek_tarncommon_core", "vek_tarncommon", "vek_tarn40"};
        // This row and the next take two files of the same folder that belong to different layers,
        // so an assignment by folder alone would fail one of them.
        QTest::newRow("core carved out of managers/")
            << "Tarn-Common/managers/tr4cManagerProtocolTcp.h" << "vek_tarncommon_core"
            << QStringList{"vek_tarn40_telegrams", "vek_wnip", "vek_common"} << QStringList{"vek_tarncommon", "vek_tarn40"};
        QTest::newRow("rest of managers/") << "Tarn-Common/managers/tr4cManagerCommunicator.h" << "vek_tarncommon"
                                           << QStringList{"vek_tarncommon_core", "vek_tarn40_telegrams", "vek_common"}
                                           << QStringList{"vek_tarn40"};
        QTest::newRow("device floor") << "Tarn-40/managers/tr40ManagerTranslator.h" << "vek_tarn40"
                                      << QStringList{"vek_tarncommon", "vek_tarn40_telegrams"} << QStringList();
    }
    void realTable()
    {
        QFETCH(QString, file);
        QFETCH(QString, layer);
        QFETCH(QStringList, links);
        QFETCH(QStringList, notLinks);
        QFile table(QStringLiteral(LAYER_TABLE));
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList owners;
        QStringList linked;
        for (const QString& line : QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'))) {
            // value() gives an empty string past the end, so blank and short lines match neither
            // branch. "layer high low mid" splits into four words, and mid(2) leaves low and mid
            // as the linked layers.
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.value(0) == QLatin1String("file") && words.value(2) == file)
                owners << words.value(1);
            else if (words.value(0) == QLatin1String("layer") && words.value(1) == layer)
                linked = words.mid(2);
        }
        // Owners are collected in a list so that a file missing from the table (no entry) and a
        // file listed twice (two entries) both fail.
        QCOMPARE(owners, QStringList{layer});
        for (const QString& link : links)
            QVERIFY2(linked.contains(link), qPrintable(link));
        for (const QString& link : notLinks)
            QVERIFY2(!linked.contains(link), qPrintable(link));
    }
};

QTEST_GUILESS_MAIN(tst_layerCheck)
#include "tst_layerCheck.moc"
