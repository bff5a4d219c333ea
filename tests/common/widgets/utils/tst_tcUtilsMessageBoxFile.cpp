// The warning both programs show when their settings cannot be stored: the
// file and the reason, with the warning icon, answered here as a user would.

#include "common/utils/tcFileError.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "common/widgets/utils/tcUtilsMessageBoxFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace Vek;

namespace {

// Filled by the timer's lambda while the box is open, and compared once the call has returned and
// the box is closed.
struct Seen
{
    int boxes = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QPointer<QWidget> parent;
    bool insideTheScreen = false;
};

} // namespace

// The main window is a member, so it serves all rows; it is registered once before them and
// unregistered before the test object destroys it.
class tst_tcUtilsMessageBoxFile : public QObject
{
    Q_OBJECT

    QMainWindow m_window;

private slots:
    void initTestCase()
    {
        m_window.show();
        tcTrackerGui::instance()->setWidget(&m_window);
    }
    void cleanupTestCase() { tcTrackerGui::instance()->setWidget(nullptr); }

    void settingsNotStored_data()
    {
        // The error kind travels as an int, which needs no meta type declaration, and is cast back
        // when the tcFileError is built.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder or file")
                << int(tcFileError::Kind_AccessDenied) << QString() << "The folder or the file is not writable.";
        QTest::newRow("folder blocked") << int(tcFileError::Kind_FolderMissing) << QString()
                                        << "The folder does not exist and cannot be created.";
        QTest::newRow("disk full") << int(tcFileError::Kind_NoDiskSpace) << QString() << "The disk is full.";
        QTest::newRow("name leads to a pipe")
                << int(tcFileError::Kind_NotRegularFile) << QString()
                << "The name leads to a pipe, a device or a folder, not to a regular file; it was left as it is.";
        QTest::newRow("name is a link to nothing or a loop")
                << int(tcFileError::Kind_LinkBroken) << QString()
                << "The name is a link that leads nowhere or round in a loop; it was left as it is.";
        // The only row with a detail: the expected reason ends with that text after the colon,
        // while the other kinds have a fixed sentence.
        QTest::newRow("other, with the system's words")
                << int(tcFileError::Kind_Other) << "Input/output error"
                << "The file could not be written: Input/output error";
    }
    void settingsNotStored()
    {
        QFETCH(int, kind);
        QFETCH(QString, detail);
        QFETCH(QString, reason);
        // 200 letters without a break would make the box very wide if the path were shown in full;
        // the checks on the text and the width below depend on this length.
        const QString path = QStringLiteral("/home/user/.local/share/Tarn40/") + QString(200, QLatin1Char('s'))
                             + QStringLiteral("/tarn40.settings");
        // Declared before the timer, so the timer is destroyed first and cannot fire into a dead
        // Seen.
        Seen seen;
        QTimer answer;
        // The call below blocks, so the timer keeps ticking inside the box's event loop until it
        // finds the box.
        connect(&answer, &QTimer::timeout, this, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A later tick may meet the same box again; the property marks it as answered. A
            // second box would be a new object without the mark and would raise the count to 2.
            if (!box || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            ++seen.boxes;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = box->standardButtons();
            seen.parent = box->parentWidget();
            // Compares widths only; the height of the box is not checked.
            seen.insideTheScreen = box->screen()->availableGeometry().width() >= box->width();
            // Comes last, since the click ends the box and everything has to be read from it
            // before.
            box->button(QMessageBox::Ok)->click();
        });
        answer.start(10);

        tcUtilsMessageBoxFile::settingsNotStored(tcFileError(tcFileError::Kind(kind), path, detail));

        QCOMPARE(seen.boxes, 1);
        QCOMPARE(seen.title, QStringLiteral("Settings not stored"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // QCOMPARE wants the same type on both sides, hence the cast from QMainWindow to QWidget.
        QCOMPARE(seen.parent.data(), static_cast<QWidget*>(&m_window));
        QVERIFY2(seen.text.contains(reason), qPrintable(seen.text));
        QVERIFY2(seen.text.contains(QStringLiteral("The settings could not be stored in")), qPrintable(seen.text));
        // The long path is cut in the middle: its start and its name stay.
        QVERIFY2(seen.text.contains(QStringLiteral("/home/user")), qPrintable(seen.text));
        QVERIFY2(seen.text.contains(QStringLiteral("tarn40.settings")), qPrintable(seen.text));
        QVERIFY(seen.insideTheScreen);
    }
};

QTEST_MAIN(tst_tcUtilsMessageBoxFile)
#include "tst_tcUtilsMessageBoxFile.moc"
