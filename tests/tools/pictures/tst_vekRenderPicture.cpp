/*
 * Runs the picture renderer as a separate process and judges it by exit code, error output and the
 * pixels of the files it writes. Both tests go through render(), which turns a run without a
 * normal end into -1. One test renders a drawing and its four state variants in a single call and
 * compares sample pixels between them; the other feeds in bad arguments and expects the matching
 * exit code.
 */
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The build-time renderer of the pictures, run as the build runs it.
class tst_vekRenderPicture : public QObject
{
    Q_OBJECT

    int render(const QStringList& arguments, QByteArray* errors = nullptr)
    {
        // Gives the exit code, or -1 if the program did not start, took over 30 seconds or
        // crashed, so none of these can pass for an expected code. The error output is filled in
        // only after the process has finished.
        QProcess process;
        // As the build runs it: a leak in a font library is not its fault.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Replaces any inherited ASAN_OPTIONS; a leak report would otherwise add error output and
        // change the exit code, and both are checked.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(RENDER_PROGRAM), arguments);
        if (!process.waitForFinished(30000))
            return -1;
        if (errors)
            *errors = process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QString drawing() const { return QStringLiteral(DATA_DIR "/variants.svg"); }

private slots:
    // A light and a dark half, scaled to the asked size; each state comes
    // from the same drawing and reads as that state.
    void variantsComeFromTheDrawing()
    {
        // Neither subfolder a nor b exists in the new directory, so the pictures can only appear
        // if the program creates their folders.
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("a/picture.png"));
        const QString active = dir.filePath(QStringLiteral("a/picture_active.png"));
        const QString selected = dir.filePath(QStringLiteral("a/picture_selected.png"));
        const QString hover = dir.filePath(QStringLiteral("b/picture_hover.png"));
        const QString disabled = dir.filePath(QStringLiteral("b/picture_disabled.png"));
        QByteArray errors;
        // Drawing, size and base path come first, followed by pairs of variant name and output
        // path.
        QCOMPARE(render({drawing(), QStringLiteral("40x20"), base, QStringLiteral("active"), active,
                         QStringLiteral("selected"), selected, QStringLiteral("hover"), hover,
                         QStringLiteral("disabled"), disabled}, &errors), 0);
        QVERIFY2(errors.isEmpty(), errors.constData());

        const QImage b(base);
        QCOMPARE(b.size(), QSize(40, 20));
        // In the 40 pixel wide picture x = 5 lies well inside the light half and x = 35 inside the
        // dark one, away from the blended edge around x = 20.
        const QRgb light = b.pixel(5, 10);
        QCOMPARE(qRed(light), 0x9e);
        QCOMPARE(qGreen(light), 0xa5);
        QCOMPARE(qBlue(light), 0xb5);
        QCOMPARE(qAlpha(light), 255);

        // Active: the accent orange, shading kept (dark half stays darker).
        const QImage a(active);
        QCOMPARE(a.size(), b.size());
        const QRgb lit = a.pixel(5, 10);
        QVERIFY(qRed(lit) > 180 && qGreen(lit) > 80 && qGreen(lit) < qRed(lit) && qBlue(lit) < 20);
        QVERIFY(qRed(a.pixel(35, 10)) < qRed(lit));

        // Selected: a lighter orange than active.
        const QRgb sel = QImage(selected).pixel(5, 10);
        // Red may stay equal, since it can already be at its upper limit; the lighter tone has to
        // show in green and blue.
        QVERIFY(qGreen(sel) > qGreen(lit) && qBlue(sel) > qBlue(lit) && qRed(sel) >= qRed(lit));

        // Hover: every channel brighter.
        const QRgb hov = QImage(hover).pixel(35, 10);
        const QRgb dark = b.pixel(35, 10);
        QVERIFY(qRed(hov) > qRed(dark) && qGreen(hov) > qGreen(dark) && qBlue(hov) > qBlue(dark));

        // Disabled: grey and faded.
        const QRgb dis = QImage(disabled).pixel(5, 10);
        QVERIFY(qAlpha(dis) < 200);
        // The base colour has red 158 and blue 181, a gap of 23, so a picture that was merely
        // faded would fail here.
        QVERIFY(qAbs(qRed(dis) - qBlue(dis)) < 10);
        QVERIFY(qGray(dis) < qGray(light));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // Code 2 stands for arguments that are rejected as such, code 1 for well-formed arguments
        // whose drawing does not exist.
        QTest::newRow("unknown variant") << QStringList{"DRAWING", "8x8", "OUT", "glow", "OUT2"} << 2;
        QTest::newRow("variant without path") << QStringList{"DRAWING", "8x8", "OUT", "active"} << 2;
        QTest::newRow("bad size") << QStringList{"DRAWING", "8by8", "OUT"} << 2;
        QTest::newRow("zero size") << QStringList{"DRAWING", "0x8", "OUT"} << 2;
        QTest::newRow("missing drawing") << QStringList{"MISSING", "8x8", "OUT"} << 1;
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        for (QString& argument : arguments) {
            // The rows hold placeholders because the temporary folder is known only now. "OUT2"
            // becomes a path ending in "out.png2", distinct from that of "OUT", and none.svg is
            // never created.
            argument.replace(QLatin1String("DRAWING"), drawing());
            argument.replace(QLatin1String("MISSING"), dir.filePath(QStringLiteral("none.svg")));
            argument.replace(QLatin1String("OUT"), dir.filePath(QStringLiteral("out.png")));
        }
        QCOMPARE(render(arguments), exitCode);
    }
};

QTEST_GUILESS_MAIN(tst_vekRenderPicture)
#include "tst_vekRenderPicture.moc"
