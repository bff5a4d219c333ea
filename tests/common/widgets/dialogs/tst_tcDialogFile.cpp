/*
 * Drives a file dialog with synthetic clicks and keys and checks the paths it returns, the message
 * boxes it raises and the state of its widgets. A test hands its steps to a helper that queues
 * them on a zero timer and then enters the dialog's blocking call, so the steps run inside the
 * modal loop and have to close the dialog themselves. Message boxes block those steps in turn, so
 * a polling timer answers them and records what they said. Most tests share one dialog and one
 * temporary folder: the folder, path and proxy filter are set afresh before each test, while name
 * filters and typed text carry over.
 */
#include "common/widgets/dialogs/tcDialogFile.h"
#include "common/widgets/managers/tcTrackerFileSystem.h"
#include "common/widgets/models/tcModelFileSystem.h"
#include "common/widgets/models/tcProxyDialogFile.h"

#include "tests/vekTestWait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExp>
#include <QSignalSpy>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace Vek;

namespace {

// Creates the file or truncates an existing one, and is true only if it opened and took all four
// bytes of "data". The parent folder must exist already. The QFile closes itself on return.
bool writeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("data") == 4;
}

// Searches the whole tree below the dialog for a child with both this type and this object name.
// The result is null if either differs, and most callers use it unchecked, so a renamed widget has
// to be renamed here too.
template <class Widget>
Widget* part(QWidget* dialog, const char* name)
{
    return dialog->findChild<Widget*>(QLatin1String(name));
}

// Answers message boxes as they open, one answer each, noting their titles.
class tcBoxAnswers
{
public:
    // Polls every 10 ms instead of waiting for a signal, because a box runs while the click that
    // raised it is still on the stack. The lambda captures this, which holds because the timer is
    // a member and its connection ends with it. Create the object before the dialog runs and keep
    // it until the run is over.
    explicit tcBoxAnswers(QList<int> answers) : m_answers(answers)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // With no box open, the active modal widget is the file dialog itself. The cast then
            // gives null and the tick does nothing.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool())
                return;
            // Marked before anything else, so a box that is still the active one at a later tick
            // is not recorded twice and does not use up the next answer.
            box->setProperty("answered", true);
            m_titles.append(box->windowTitle());
            // As read: without the invisible break opportunities.
            m_texts.append(box->text().remove(QChar(0x200B)));
            m_fits.append(textFits(box));
            // Answers are taken from the front, and Ok stands in once they run out. With {Yes} and
            // two boxes, the first gets Yes and the second Ok; an empty list suits boxes that just
            // inform. If the box lacks the chosen button it is rejected, since leaving it open
            // would hold up the run.
            const auto answer = QMessageBox::StandardButton(m_answers.isEmpty() ? QMessageBox::Ok : m_answers.takeFirst());
            if (QAbstractButton* button = box->button(answer))
                button->click();
            else
                box->reject();
        });
        m_timer.start(10);
    }
    QStringList titles() const { return m_titles; }
    QStringList texts() const { return m_texts; }
    // Per box: its text is laid out within its label, the label within the
    // box and the box within the screen.
    QList<bool> fits() const { return m_fits; }

    // Lays the label's text out again in a document of the label's width and compares the sizes.
    // The label is found by the object name Qt gives it inside a message box; without it the
    // answer is false.
    static bool textFits(QMessageBox* box)
    {
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label)
            return false;
        // The contents rectangle leaves out the label's frame and margin, so it is the space the
        // text really has.
        const QRect room = label->contentsRect();
        QTextDocument document;
        document.setDefaultFont(label->font());
        // As the label lays it out: no margin of its own.
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        // Text wraps at this width, but a word without a break opportunity stays whole. A run of
        // 300 letters would then push idealWidth() above the room's width and fail the comparison
        // below.
        document.setTextWidth(room.width());
        const QRect screen = box->screen()->availableGeometry();
        // Painted as laid out: the box's picture has the label's size.
        const QPixmap picture = box->grab();
        return document.idealWidth() <= room.width() && document.size().height() <= room.height()
               && box->rect().contains(label->geometry()) && box->width() <= screen.width()
               && picture.size() == box->size();
    }

private:
    // The three lists below grow together in one tick, so the same index in each refers to the
    // same box.
    QTimer m_timer;
    QList<int> m_answers;
    QStringList m_titles;
    QStringList m_texts;
    QList<bool> m_fits;
};

class tcDirectoryDialog : public tcDialogFile
{
public:
    // The flag is set once the base constructor has finished, so that constructor cannot see it.
    // It is in place before the tests give the dialog its proxy and model.
    tcDirectoryDialog() { m_directoryMode = true; }
};

} // namespace

// The file dialog driven as a user would: typing and clicking by object name
// while its modal loop runs.
class tst_tcDialogFile : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test. Test mode redirects the standard paths to separate test
    // locations, for lookups made from here on; m_dialog is a member and has been constructed by
    // then.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The dialog is the proxy's parent and deletes it, so m_proxy is just a way for the tests
        // to change the filter.
        m_proxy = new tcProxyDialogFile(&m_dialog);
        m_dialog.setProxyModel(m_proxy);
        m_dialog.setModel(tcTrackerFileSystem::instance()->model());
        m_dialog.setCompleter(tcTrackerFileSystem::instance()->completer());
        // The suffix is given with its dot. The save and open tests expect it on names typed
        // without it, so "new" turns into "new.tarn40session".
        m_dialog.setDefaultSuffix(".tarn40session");
        m_dialog.setNameFilters({"Session files (*.tarn40session)"});
    }
    // Runs before each test function and also before each data row, so every row starts with the
    // same three files and one folder. Folders are listed before files, which puts "sub" in row 0
    // and "fw.wntf" in row 1; several tests address entries by these rows.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeFile(m_dir.filePath("report.tarn40session")));
        QVERIFY(writeFile(m_dir.filePath("x.txt")));
        QVERIFY(writeFile(m_dir.filePath("fw.wntf")));
        QVERIFY(QDir(m_dir.path()).mkdir("sub"));
        // An empty expression lets every name pass, undoing the filter an earlier test may have
        // set.
        m_proxy->setFilterRegExp(QRegExp());
        m_dialog.setCurrentPath(m_dir.path());
    }
    // Empties the folder but makes it again under the same path, because m_dir is created once for
    // the whole run. Without the removal, mkdir("sub") in init would find the folder there and
    // return false.
    void cleanup()
    {
        QVERIFY(!m_dialog.isVisible());
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    // The object names are the handles by which the other tests find their widgets. A failure here
    // prints the name that was not found, which is easier to read than a crash on a null pointer
    // in a later test.
    void widgetTreeHasItsNames()
    {
        for (const char* name : {"combopathlabel", "filenamelabel", "filetypelabel", "labelpreview"})
            QVERIFY2(part<QLabel>(&m_dialog, name), name);
        for (const char* name : {"toolbuttonback", "toolbuttonforward", "toolbuttonup", "toolbuttonnewfolder",
                                 "toolbuttondetails", "toolbuttonlist", "pathedittoolbutton"})
            QVERIFY2(part<QToolButton>(&m_dialog, name), name);
        for (const char* name : {"pathlineedit", "filenamelineedit"})
            QVERIFY2(part<QLineEdit>(&m_dialog, name), name);
        for (const char* name : {"pathcombobox", "filetypecombobox"})
            QVERIFY2(part<QComboBox>(&m_dialog, name), name);
        for (const char* name : {"listviewmain", "bookmarklistview", "comboboxlistview"})
            QVERIFY2(part<QListView>(&m_dialog, name), name);
        QVERIFY(part<QTreeView>(&m_dialog, "detailsviewtree"));
        QVERIFY(part<QPushButton>(&m_dialog, "buttonaccept"));
        QVERIFY(part<QPushButton>(&m_dialog, "buttoncancel"));
        QVERIFY(!(m_dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(m_dialog.sizeHint(), QSize(1000, 500));
        QCOMPARE(part<QComboBox>(&m_dialog, "filetypecombobox")->currentText(), QStringLiteral("Session files (*.tarn40session)"));
    }

    // Save mode: what a typed name becomes, and what stops it.
    void saveTypedName_data()
    {
        // An empty result means that the name is refused and the dialog stays open; otherwise it
        // is the file name expected inside the temporary folder. The boxes column lists the titles
        // in the order they appear, and an empty list demands that there are none.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("result");
        using Answers = QList<int>;
        QTest::newRow("suffix appended") << "new" << Answers{} << QStringList{} << "new.tarn40session";
        QTest::newRow("suffix in other case kept") << "new.TARN40SESSION" << Answers{} << QStringList{} << "new.TARN40SESSION";
        // No file is called "report", but init creates "report.tarn40session". The question
        // therefore appears only if the existence check comes after the suffix is added.
        QTest::newRow("overwrite after the suffix, Yes")
                << "report" << Answers{QMessageBox::Yes} << QStringList{"Careful"} << "report.tarn40session";
        QTest::newRow("overwrite, No keeps the dialog open")
                << "report.tarn40session" << Answers{QMessageBox::No} << QStringList{"Careful"} << QString();
        QTest::newRow("bad character") << "a?b" << Answers{} << QStringList{"Invalid filename"} << QString();
        QTest::newRow("missing parent") << "nowhere/new" << Answers{} << QStringList{"Path does not exist"} << QString();
        // x.txt is a regular file from init, so the path cannot continue below it. This has to be
        // told apart from the row above, where the parent does not exist at all.
        QTest::newRow("name below a file") << "x.txt/new" << Answers{} << QStringList{"Not a folder"} << QString();
        // The second name has no closing quote and is dropped. That leaves "one", which then gets
        // the suffix.
        QTest::newRow("quoted names") << "\"one\" \"two" << Answers{} << QStringList{} << "one.tarn40session";
    }
    void saveTypedName()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, boxes);
        QFETCH(QString, result);
        // Has to exist before run(), which blocks until the dialog is closed.
        tcBoxAnswers answerer(answers);
        bool stayedOpen = false;
        const QStringList files = run(tcDialogFile::AcceptSave, [&] {
            QCOMPARE(m_dialog.windowTitle(), QStringLiteral("Save File"));
            auto* name = part<QLineEdit>(&m_dialog, "filenamelineedit");
            // The shared dialog may still hold the name from the row before. With the old text
            // selected, the typed keys replace it instead of adding to it.
            name->selectAll();
            QTest::keyClicks(name, typed);
            QVERIFY(part<QPushButton>(&m_dialog, "buttonaccept")->isEnabled());
            // The click returns after any box it raised has been answered, so the dialog's
            // visibility right after it shows whether the name was accepted.
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttonaccept"), Qt::LeftButton);
            if (!m_dialog.isVisible())
                return;
            stayedOpen = true;
            // A refused name leaves the modal loop running, and cancelling ends it. After an
            // accepted name the steps have returned above, as the dialog is closed already.
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttoncancel"), Qt::LeftButton);
        });
        QCOMPARE(answerer.titles(), boxes);
        QCOMPARE(stayedOpen, result.isEmpty());
        QCOMPARE(files, result.isEmpty() ? QStringList() : QStringList{m_dir.filePath(result)});
    }

    // Tries two names in one run. "x.txt" exists but does not match *.wntf, and "missing.wntf"
    // matches but does not exist, so each fails for its own reason and the dialog stays open both
    // times.
    void openChecksTheType()
    {
        m_proxy->setFilterRegExp(QRegExp("*.wntf", Qt::CaseInsensitive, QRegExp::Wildcard));
        m_dialog.setNameFilters({"Firmware files (*.wntf)"});
        tcBoxAnswers answerer({});
        const QStringList files = run(tcDialogFile::AcceptOpen, [&] {
            QCOMPARE(m_dialog.windowTitle(), QStringLiteral("Open File"));
            part<QLineEdit>(&m_dialog, "filenamelineedit")->selectAll();
            QTest::keyClicks(part<QLineEdit>(&m_dialog, "filenamelineedit"), "x.txt");
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttonaccept"), Qt::LeftButton);
            QVERIFY(m_dialog.isVisible());
            QLineEdit* name = part<QLineEdit>(&m_dialog, "filenamelineedit");
            name->clear();
            QTest::keyClicks(name, "missing.wntf");
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttonaccept"), Qt::LeftButton);
            QVERIFY(m_dialog.isVisible());
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttoncancel"), Qt::LeftButton);
        });
        // Put back before the comparisons, because a failing one returns from the function at once
        // and the firmware filter would stay on the shared dialog. init does not reset name
        // filters.
        m_dialog.setNameFilters({"Session files (*.tarn40session)"});
        QCOMPARE(files, QStringList());
        QCOMPARE(answerer.titles(), (QStringList{"File type mismatch", "File not found"}));
        QVERIFY(answerer.texts().at(0).contains("Firmware files (*.wntf)"));
        // The full path can be compared because the recorder removed the zero-width spaces from
        // the text. With them inside the path, this search would fail.
        QVERIFY(answerer.texts().at(0).contains(m_dir.filePath("x.txt")));
    }

    // Open: a name that cannot be opened gets its own reason, with the name
    // wrapped inside the box however long it is; the dialog stays open.
    void openSaysWhy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        // The name has 305 characters, more than the 255 bytes that common file systems allow for
        // one name. It ends in the right suffix, so the type check cannot be what refuses it.
        const QString longName = QString(300, QLatin1Char('n')) + QStringLiteral(".wntf");
        QTest::newRow("named pipe") << "pipe.wntf" << "Not a regular file" << "pipe.wntf";
        QTest::newRow("link to a pipe") << "link.wntf" << "Not a regular file" << "link.wntf";
        QTest::newRow("link to nothing") << "dangling.wntf" << "Not a regular file" << "dangling.wntf";
        QTest::newRow("name of 300 characters") << longName << "File name too long" << longName;
        // The box is expected to name the part of the path that is in the way, here "x.txt", and
        // not the whole typed text. The missing folders below follow the same rule.
        QTest::newRow("name below a file") << "x.txt/fw.wntf" << "Not a folder" << "x.txt";
        QTest::newRow("missing file") << "missing.wntf" << "File not found" << "missing.wntf";
        QTest::newRow("missing folder") << "nowhere/fw.wntf" << "Path does not exist" << "nowhere";
        // The overlong part is a folder here, and the expected reason is the absent path, not the
        // length of the name. The 300 letters also test that the box wraps a long folder name.
        QTest::newRow("long missing folder") << QString(300, QLatin1Char('d')) + QStringLiteral("/fw.wntf")
                                             << "Path does not exist" << QString(300, QLatin1Char('d'));
    }
    void openSaysWhy()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        // Opening a pipe for reading blocks until a writer appears. A dialog that opened the file
        // to test it would hang here, and the guard timer could not help because it needs the same
        // thread's event loop.
        QVERIFY(mkfifo(QFile::encodeName(m_dir.filePath("pipe.wntf")).constData(), 0600) == 0);
        QVERIFY(QFile::link(m_dir.filePath("pipe.wntf"), m_dir.filePath("link.wntf")));
        // "gone.wntf" is not created, so this link points to nothing. The name is there in the
        // folder, but following it finds no file.
        QVERIFY(QFile::link(m_dir.filePath("gone.wntf"), m_dir.filePath("dangling.wntf")));
        m_proxy->setFilterRegExp(QRegExp("*.wntf", Qt::CaseInsensitive, QRegExp::Wildcard));
        m_dialog.setNameFilters({"Firmware files (*.wntf)"});
        tcBoxAnswers answerer({});
        const QStringList files = run(tcDialogFile::AcceptOpen, [&] {
            auto* name = part<QLineEdit>(&m_dialog, "filenamelineedit");
            name->selectAll();
            QTest::keyClicks(name, typed);
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttonaccept"), Qt::LeftButton);
            QVERIFY(m_dialog.isVisible());
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttoncancel"), Qt::LeftButton);
        });
        m_dialog.setNameFilters({"Session files (*.tarn40session)"});
        QCOMPARE(files, QStringList());
        // Exactly one box is required. This comparison also ensures that the calls to first()
        // below have an entry to return, since titles, texts and fits are filled together.
        QCOMPARE(answerer.titles(), QStringList{title});
        QVERIFY2(answerer.texts().first().contains(shown), qPrintable(answerer.texts().first()));
        QVERIFY2(answerer.fits().first(), qPrintable(answerer.texts().first()));
        // Nothing was done to the pipe.
        QVERIFY(QFileInfo(m_dir.filePath("pipe.wntf")).exists() && !QFileInfo(m_dir.filePath("pipe.wntf")).isFile());
    }

    // Open mode: a name typed without the type's suffix is the file with
    // it, as in save mode, so a session's name opens it; a name that is a
    // file as typed stays as typed, and one with another suffix takes the
    // type's only where that file exists.
    void openTypedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("result");
        // These rows follow the rule above against the files on disk. "report" does not exist as
        // typed, so it gets the suffix; "x.txt" does exist, stays as typed and fails on its type;
        // "old.v2" becomes "old.v2.tarn40session", which openTypedName creates.
        QTest::newRow("suffix added") << "report" << QStringList{} << "report.tarn40session";
        QTest::newRow("with its suffix") << "report.tarn40session" << QStringList{} << "report.tarn40session";
        QTest::newRow("missing file, with the suffix") << "nothing" << QStringList{"File not found"} << QString();
        QTest::newRow("file of another type as typed") << "x.txt" << QStringList{"File type mismatch"} << QString();
        QTest::newRow("other suffix, that file exists") << "old.v2" << QStringList{} << "old.v2.tarn40session";
    }
    void openTypedName()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, boxes);
        QFETCH(QString, result);
        // The name has two dots, so ".v2" looks like a suffix of its own. The file is used by this
        // test alone and cleanup removes it after each row.
        QVERIFY(writeFile(m_dir.filePath("old.v2.tarn40session")));
        m_proxy->setFilterRegExp(QRegExp("*.tarn40session", Qt::CaseInsensitive, QRegExp::Wildcard));
        tcBoxAnswers answerer({});
        bool stayedOpen = false;
        const QStringList files = run(tcDialogFile::AcceptOpen, [&] {
            auto* name = part<QLineEdit>(&m_dialog, "filenamelineedit");
            name->clear();
            QTest::keyClicks(name, typed);
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttonaccept"), Qt::LeftButton);
            if (!m_dialog.isVisible())
                return;
            stayedOpen = true;
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttoncancel"), Qt::LeftButton);
        });
        QCOMPARE(answerer.titles(), boxes);
        QCOMPARE(stayedOpen, result.isEmpty());
        QCOMPARE(files, result.isEmpty() ? QStringList() : QStringList{m_dir.filePath(result)});
        // For "nothing" the box has to name "nothing.tarn40session", the file that was really
        // looked for, and not the text as typed.
        if (boxes == QStringList{"File not found"})
            QVERIFY(answerer.texts().at(0).contains(m_dir.filePath(typed + ".tarn40session")));
    }

    // The double click accepts the file and closes the dialog, so these steps end without a
    // cancel. "sub" stays listed although it does not match *.wntf, as the filter must not hide
    // folders the user may want to enter.
    void openDoubleClickReturnsTheFile()
    {
        m_proxy->setFilterRegExp(QRegExp("*.wntf", Qt::CaseInsensitive, QRegExp::Wildcard));
        const QStringList files = run(tcDialogFile::AcceptOpen, [&] {
            auto* view = part<QListView>(&m_dialog, "listviewmain");
            // Only the folder and the firmware file are listed.
            QCOMPARE(view->model()->rowCount(), 2);
            const QModelIndex file = view->model()->index(1, 0);
            QCOMPARE(file.data().toString(), QStringLiteral("fw.wntf"));
            // The view may not have laid out its items when the steps start. Until then the
            // rectangle is invalid and its centre would be no place to click.
            VEK_TRY_VERIFY(view->visualRect(file).isValid());
            const QPoint centre = view->visualRect(file).center();
            // The events go to the viewport, which is where an item view receives the mouse. A
            // single click comes first, as in a real double click.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
        });
        QCOMPARE(files, QStringList{m_dir.filePath("fw.wntf")});
    }

    // A double click on a folder navigates and leaves the dialog open, so the history buttons can
    // be checked in the same run. Going back has to enable the forward button, and cancelling
    // returns an empty list.
    void doubleClickOnFolderEntersIt()
    {
        const QStringList files = run(tcDialogFile::AcceptOpen, [&] {
            auto* view = part<QListView>(&m_dialog, "listviewmain");
            const QModelIndex folder = view->model()->index(0, 0);
            QCOMPARE(folder.data().toString(), QStringLiteral("sub"));
            VEK_TRY_VERIFY(view->visualRect(folder).isValid());
            const QPoint centre = view->visualRect(folder).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
            QCOMPARE(m_dialog.currentPath(), m_dir.filePath("sub"));
            QVERIFY(part<QToolButton>(&m_dialog, "toolbuttonback")->isEnabled());
            QTest::mouseClick(part<QToolButton>(&m_dialog, "toolbuttonback"), Qt::LeftButton);
            QCOMPARE(m_dialog.currentPath(), m_dir.path());
            QVERIFY(part<QToolButton>(&m_dialog, "toolbuttonforward")->isEnabled());
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttoncancel"), Qt::LeftButton);
        });
        QCOMPARE(files, QStringList());
    }

    // Both rounds ask for "New folder". The first keeps that name, so the second collides with it
    // and has to become "New folder_0".
    void newFolderTwice()
    {
        run(tcDialogFile::AcceptSave, [&] {
            auto* button = part<QToolButton>(&m_dialog, "toolbuttonnewfolder");
            auto* view = part<QListView>(&m_dialog, "listviewmain");
            for (int i = 0; i < 2; ++i) {
                QVERIFY(button->isEnabled());
                QTest::mouseClick(button, Qt::LeftButton);
                // The new folder waits in its editor; Escape keeps the name.
                QLineEdit* editor = view->viewport()->findChild<QLineEdit*>();
                QVERIFY(editor);
                // The model is suspended while the name is being edited, and it has to be live
                // again before the next round starts. The wait below allows for an editor that
                // closes through the event loop.
                QVERIFY(m_dialog.model()->isSuspended());
                QTest::keyClick(editor, Qt::Key_Escape);
                VEK_TRY_VERIFY(!m_dialog.model()->isSuspended());
            }
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttoncancel"), Qt::LeftButton);
        });
        QVERIFY(QFileInfo(m_dir.filePath("New folder")).isDir());
        QVERIFY(QFileInfo(m_dir.filePath("New folder_0")).isDir());
    }

    void contextMenuRenamesAndDeletes()
    {
        // A single Yes is enough, because renaming asks nothing and only deleting raises a
        // question. The titles compared at the end confirm that there was one box.
        tcBoxAnswers answerer({QMessageBox::Yes});
        run(tcDialogFile::AcceptSave, [&] {
            auto* view = part<QListView>(&m_dialog, "listviewmain");
            const QModelIndex folder = view->model()->index(0, 0);
            QCOMPARE(folder.data().toString(), QStringLiteral("sub"));
            QStringList offered = contextMenu(view, folder, "actionrename");
            QCOMPARE(offered, (QStringList{"Rename", "Delete", QString(), "New folder"}));
            QLineEdit* editor = view->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            // The editor opens with the current name; selecting it lets the typed name replace it.
            editor->selectAll();
            QTest::keyClicks(editor, "renamed");
            QTest::keyClick(editor, Qt::Key_Return);
            VEK_TRY_VERIFY(QFileInfo(m_dir.filePath("renamed")).isDir());
            QVERIFY(!QFileInfo::exists(m_dir.filePath("sub")));
            // The rename reaches the disk first and the model possibly later, so both are awaited.
            // The rows read next would otherwise still show the old name.
            VEK_TRY_VERIFY(m_dialog.model()->indexOf(m_dir.filePath("renamed")).isValid());

            // Fetched again instead of reusing the index from before the rename, which need not be
            // valid any more.
            const QModelIndex renamed = view->model()->index(0, 0);
            QCOMPARE(renamed.data().toString(), QStringLiteral("renamed"));
            // Files are not renamed in place.
            offered = contextMenu(view, view->model()->index(1, 0), QByteArray());
            QCOMPARE(offered, (QStringList{"Delete", QString(), "New folder"}));
            // Returns after the menu's action has run, including the question that the answerer
            // confirms. The dialog can be cancelled right after it.
            contextMenu(view, renamed, "actiondelete");
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttoncancel"), Qt::LeftButton);
        });
        QCOMPARE(answerer.titles(), QStringList{"Careful"});
        QVERIFY(!QFileInfo::exists(m_dir.filePath("renamed")));
    }

    // Typing a path and pressing Return enters the folder and switches back from the path editor.
    // Cancelling then has to undo that navigation, so after the run the path is the one from
    // before it.
    void cancelRestoresTheStartFolder()
    {
        run(tcDialogFile::AcceptOpen, [&] {
            QCOMPARE(part<QComboBox>(&m_dialog, "pathcombobox")->currentText(), m_dir.path());
            auto* toggle = part<QToolButton>(&m_dialog, "pathedittoolbutton");
            QVERIFY(toggle->isVisible());
            toggle->click();
            auto* line = part<QLineEdit>(&m_dialog, "pathlineedit");
            QVERIFY(line->isVisible());
            line->selectAll();
            QTest::keyClicks(line, m_dir.filePath("sub"));
            QTest::keyClick(line, Qt::Key_Return);
            QCOMPARE(m_dialog.currentPath(), m_dir.filePath("sub"));
            QVERIFY(!toggle->isChecked());
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttoncancel"), Qt::LeftButton);
        });
        QCOMPARE(m_dialog.currentPath(), m_dir.path());
    }

    void typedPathsOutsideTheRulesAreNotEntered_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("missing folder") << "/no/such/folder";
        // ":/" is the root of Qt's resource system and exists as far as QDir is concerned, so a
        // plain existence check would let it through.
        QTest::newRow("resources") << ":/";
        QTest::newRow("a file") << "x.txt";
    }
    void typedPathsOutsideTheRulesAreNotEntered()
    {
        QFETCH(QString, typed);
        run(tcDialogFile::AcceptOpen, [&] {
            part<QToolButton>(&m_dialog, "pathedittoolbutton")->click();
            auto* line = part<QLineEdit>(&m_dialog, "pathlineedit");
            line->setText(typed);
            QTest::keyClick(line, Qt::Key_Return);
            QCOMPARE(m_dialog.currentPath(), m_dir.path());
            // Escape normally rejects a QDialog. While the path is being edited it has to end just
            // the editing, so the dialog is still visible and the toggle is off.
            QTest::keyClick(line, Qt::Key_Escape);
            QVERIFY(m_dialog.isVisible());
            QVERIFY(!part<QToolButton>(&m_dialog, "pathedittoolbutton")->isChecked());
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttoncancel"), Qt::LeftButton);
        });
    }

    void upFromTheRootReachesComputer()
    {
        // Set before the run, which makes "/" the start folder that cancelling restores.
        m_dialog.setCurrentPath("/");
        run(tcDialogFile::AcceptOpen, [&] {
            auto* up = part<QToolButton>(&m_dialog, "toolbuttonup");
            auto* combo = part<QComboBox>(&m_dialog, "pathcombobox");
            // The combo lists the current place and its parents: "/" and "Computer" at first, then
            // "Computer" alone after going up. Nothing lies above that, so the up button is
            // disabled, and no folder can be made there either.
            QCOMPARE(combo->count(), 2);
            QVERIFY(up->isEnabled());
            QTest::mouseClick(up, Qt::LeftButton);
            QCOMPARE(m_dialog.currentPath(), QStringLiteral("Computer"));
            QCOMPARE(combo->count(), 1);
            QVERIFY(!up->isEnabled());
            QVERIFY(!part<QToolButton>(&m_dialog, "toolbuttonnewfolder")->isEnabled());
            QCOMPARE(part<QListView>(&m_dialog, "listviewmain")->model()->index(0, 0).data().toString(), QStringLiteral("/"));
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttoncancel"), Qt::LeftButton);
        });
        QCOMPARE(m_dialog.currentPath(), QStringLiteral("/"));
    }

    void pathComboLeadsToEveryParent()
    {
        m_dialog.setCurrentPath(m_dir.filePath("sub"));
        run(tcDialogFile::AcceptOpen, [&] {
            auto* combo = part<QComboBox>(&m_dialog, "pathcombobox");
            QStringList listed;
            // The entries run from the current folder outwards, with the full path stored under
            // Qt::UserRole + 1. For /tmp/a/sub that gives /tmp/a/sub, /tmp/a, /tmp, / and
            // Computer. How many lie in the middle depends on where the temporary folder is, so
            // just the two ends are compared.
            for (int i = 0; i < combo->count(); ++i)
                listed.append(combo->itemData(i, Qt::UserRole + 1).toString());
            QCOMPARE(listed.first(), m_dir.filePath("sub"));
            QCOMPARE(listed.at(1), m_dir.path());
            QCOMPARE(listed.mid(listed.size() - 2), (QStringList{"/", "Computer"}));
            QTest::mouseClick(part<QToolButton>(&m_dialog, "toolbuttonup"), Qt::LeftButton);
            QCOMPARE(m_dialog.currentPath(), m_dir.path());
            // The folder that was left is selected again.
            VEK_TRY_COMPARE(part<QListView>(&m_dialog, "listviewmain")->currentIndex().data().toString(), QStringLiteral("sub"));
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttoncancel"), Qt::LeftButton);
        });
    }

    // Keys on the view and the name field, as a user browses with them.
    void keysBrowse()
    {
        tcBoxAnswers answerer({QMessageBox::Yes});
        run(tcDialogFile::AcceptSave, [&] {
            auto* name = part<QLineEdit>(&m_dialog, "filenamelineedit");
            name->selectAll();
            QTest::keyClicks(name, "sub");
            // "sub" is an existing folder, so Return enters it even in save mode instead of saving
            // under that name with the suffix.
            QTest::keyClick(name, Qt::Key_Return);
            QVERIFY(m_dialog.isVisible());
            QCOMPARE(m_dialog.currentPath(), m_dir.filePath("sub"));
            auto* view = part<QListView>(&m_dialog, "listviewmain");
            // Backspace has to step back in the history, as Alt+Right can go forward to "sub"
            // afterwards. Alt+Up moves to the parent and is recorded as a new step, which is why
            // the next Alt+Left returns to the temporary folder.
            QTest::keyClick(view, Qt::Key_Backspace);
            QCOMPARE(m_dialog.currentPath(), m_dir.path());
            QTest::keyClick(view, Qt::Key_Right, Qt::AltModifier);
            QCOMPARE(m_dialog.currentPath(), m_dir.filePath("sub"));
            QTest::keyClick(view, Qt::Key_Left, Qt::AltModifier);
            QCOMPARE(m_dialog.currentPath(), m_dir.path());
            QTest::keyClick(view, Qt::Key_Up, Qt::AltModifier);
            QCOMPARE(m_dialog.currentPath(), QFileInfo(m_dir.path()).absolutePath());
            QTest::keyClick(view, Qt::Key_Left, Qt::AltModifier);
            QCOMPARE(m_dialog.currentPath(), m_dir.path());

            // Delete removes the selected entry after the question.
            const QModelIndex file = m_proxy->mapFromSource(m_dialog.model()->indexOf(m_dir.filePath("x.txt")));
            QVERIFY(file.isValid());
            // The view shows the proxy's rows, so the source model's index had to be mapped first.
            // An index from the source model would mean nothing to the view.
            view->setCurrentIndex(file);
            QTest::keyClick(view, Qt::Key_Delete);
            QVERIFY(!QFileInfo::exists(m_dir.filePath("x.txt")));
            QTest::mouseClick(part<QPushButton>(&m_dialog, "buttoncancel"), Qt::LeftButton);
        });
        QCOMPARE(answerer.titles(), QStringList{"Careful"});
        QVERIFY(answerer.texts().first().contains(m_dir.filePath("x.txt")));
    }

    void directoryModeSelectsAFolder()
    {
        tcDirectoryDialog dialog;
        dialog.setProxyModel(new tcProxyDialogFile(&dialog));
        dialog.setModel(tcTrackerFileSystem::instance()->model());
        dialog.setCurrentPath(m_dir.path());
        // Queued before selectFiles() blocks; the steps then run as soon as its loop starts.
        QTimer::singleShot(0, &dialog, [&] {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Directory"));
            QVERIFY(part<QComboBox>(&dialog, "filetypecombobox")->isHidden());
            auto* accept = part<QPushButton>(&dialog, "buttonaccept");
            QCOMPARE(accept->text(), QStringLiteral("Select"));
            QVERIFY(accept->isEnabled());
            auto* view = part<QListView>(&dialog, "listviewmain");
            QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("sub"));
            // Making the folder current is enough to put its name into the field, and accepting
            // then returns its full path.
            view->setCurrentIndex(view->model()->index(0, 0));
            QCOMPARE(part<QLineEdit>(&dialog, "filenamelineedit")->text(), QStringLiteral("sub"));
            QTest::mouseClick(accept, Qt::LeftButton);
            if (dialog.isVisible())
                dialog.reject();
        });
        QCOMPARE(dialog.selectFiles(tcDialogFile::AcceptOpen), QStringList{m_dir.filePath("sub")});
    }

    // The accept button after the run starts and after each step ("1":
    // enabled). Steps: "type:TEXT" types into the name, "erase" empties it
    // by keys, "click:ENTRY" and "enter:FOLDER" click or double-click a
    // listed entry, "empty" clicks beside the entries, "back" goes back,
    // "rerun" cancels and runs the dialog again.
    void acceptFollowsTheState_data()
    {
        // The enabled column holds one digit for the start of the run and one for each step after
        // it. For "click:x.txt", "click:sub", "type:a", "erase" it reads 0, then 1, 0, 1, 0.
        QTest::addColumn<bool>("directory");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("enabled");
        // QTest requires each value in a row to have exactly the type of its column, so the modes
        // are stored as int first.
        const int open = tcDialogFile::AcceptOpen;
        const int save = tcDialogFile::AcceptSave;
        QTest::newRow("open: a file, then a folder, then a typed name")
                << false << open << QStringList{"click:x.txt", "click:sub", "type:a", "erase"} << "01010";
        QTest::newRow("open: entering a folder drops the name")
                << false << open << QStringList{"type:x.txt", "enter:sub", "back"} << "0100";
        QTest::newRow("open: a click beside the entries drops the name")
                << false << open << QStringList{"click:x.txt", "empty"} << "010";
        // Traced: 0 at the start, 1 for the typed name, and still 1 after entering "sub" and going
        // back. Picking the folder gives 0, and clicking beside the entries drops the pick, so the
        // typed name counts again with 1.
        QTest::newRow("save: a typed name outlives navigation")
                << false << save << QStringList{"type:new", "enter:sub", "back", "click:sub", "empty"} << "011101";
        // "rerun" adds no digit of its own. The last 1 is the one noted when the second run
        // starts, with the typed name kept and the folder pick gone.
        QTest::newRow("save: a folder picked before a cancel does not block the next run")
                << false << save << QStringList{"type:new", "click:sub", "rerun"} << "0101";
        QTest::newRow("directory: without a pick the folder shown is taken")
                << true << open << QStringList{"click:sub", "empty", "enter:sub", "back"} << "11111";
    }
    void acceptFollowsTheState()
    {
        QFETCH(bool, directory);
        QFETCH(int, mode);
        QFETCH(QStringList, steps);
        QFETCH(QString, enabled);
        // A dialog of its own: no name or pick left from other tests.
        std::unique_ptr<tcDialogFile> owned(directory ? new tcDirectoryDialog : new tcDialogFile);
        tcDialogFile& dialog = *owned;
        dialog.setProxyModel(new tcProxyDialogFile(&dialog));
        dialog.setModel(tcTrackerFileSystem::instance()->model());
        dialog.setCurrentPath(m_dir.path());
        QString states;
        // One pass for each run of the dialog. The steps set again when they meet "rerun", and
        // because they are taken off the list as they are used, the next pass carries on with what
        // is left.
        for (bool again = true; again;) {
            again = false;
            run(dialog, mode, [&] {
                const auto note = [&] {
                    states += part<QPushButton>(&dialog, "buttonaccept")->isEnabled() ? '1' : '0';
                };
                note();
                while (!steps.isEmpty() && !again) {
                    const QString next = steps.takeFirst();
                    // Ends the inner loop without noting a state and goes on to the cancel click,
                    // which lets run() return and the outer loop start the dialog again.
                    again = next == "rerun";
                    if (!again) {
                        step(dialog, next);
                        note();
                    }
                }
                QTest::mouseClick(part<QPushButton>(&dialog, "buttoncancel"), Qt::LeftButton);
            });
        }
        QCOMPARE(states, enabled);
    }

    void namesSplitAtQuotes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // Without quotes the whole text is one name, spaces included. With quotes, just the
        // complete pairs count: an unclosed name is dropped, an empty one is skipped and spaces at
        // the ends are trimmed.
        QTest::newRow("plain") << "a b" << QStringList{"a b"};
        QTest::newRow("quoted") << "\"a\" \"b c\"" << QStringList{"a", "b c"};
        QTest::newRow("missing end") << "\"a\" \"b" << QStringList{"a"};
        QTest::newRow("empty quotes") << "\"\" \" x \"" << QStringList{"x"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void namesSplitAtQuotes()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QCOMPARE(tcDialogFile::splitNames(text), names);
    }

    void previewTexts()
    {
        tcDialogFile dialog;
        dialog.setProxyModel(new tcProxyDialogFile(&dialog));
        dialog.setModel(tcTrackerFileSystem::instance()->model());
        auto* label = part<QLabel>(&dialog, "labelpreview");
        QTimer::singleShot(0, &dialog, [&] {
            auto* view = part<QListView>(&dialog, "listviewmain");
            // Read before anything is made current, as this is the text for no selection. The next
            // two texts need a folder in row 0 and a file in row 1.
            QCOMPARE(label->text(), QStringLiteral("No preview\navailable"));
            view->setCurrentIndex(view->model()->index(0, 0));
            QCOMPARE(label->text(), QStringLiteral("No preview\navailable\nfor directories"));
            view->setCurrentIndex(view->model()->index(1, 0));
            QCOMPARE(label->text(), QStringLiteral("No preview\navailable\nfor this file!"));
            dialog.reject();
        });
        dialog.selectFiles(tcDialogFile::AcceptOpen);
    }

private:
    // Runs the dialog in the mode; the steps run inside its modal loop and
    // must close it. A stuck run is closed after a while so the test ends.
    QStringList run(int mode, const std::function<void()>& steps) { return run(m_dialog, mode, steps); }
    static QStringList run(tcDialogFile& dialog, int mode, const std::function<void()>& steps)
    {
        // A zero timer fires once an event loop runs, here the one inside selectFiles(). The steps
        // may capture the caller's locals by reference, because this function does not return
        // before the dialog has closed.
        QTimer::singleShot(0, &dialog, steps);
        // A failed check inside the steps returns from their lambda alone and skips the closing
        // click, which would leave the dialog open for good. After 20 seconds the guard closes it.
        // Being a local, the guard is gone as soon as a normal run returns.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &dialog, [&dialog] {
            QWARN("the dialog was left open");
            // A box above the dialog has its own nested loop, so it is closed first; otherwise the
            // dialog's call could not return.
            if (QWidget* box = QApplication::activeModalWidget(); box && box != &dialog)
                box->close();
            dialog.reject();
        });
        guard.start(20000);
        return dialog.selectFiles(mode);
    }

    // One step of acceptFollowsTheState, as a user does it.
    static void step(tcDialogFile& dialog, const QString& rStep)
    {
        auto* view = part<QListView>(&dialog, "listviewmain");
        auto* name = part<QLineEdit>(&dialog, "filenamelineedit");
        // Takes everything after the first colon: "click:x.txt" gives "x.txt", and a step without
        // a colon, such as "erase", gives an empty string that matches no listed entry.
        const QString argument = rStep.section(':', 1);
        QModelIndex entry;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            if (view->model()->index(row, 0).data().toString() == argument)
                entry = view->model()->index(row, 0);
        }
        if (rStep.startsWith("type:")) {
            // Adds to whatever the field holds, unlike the other tests, which select or clear the
            // text first.
            QTest::keyClicks(name, argument);
        } else if (rStep == "erase") {
            name->selectAll();
            QTest::keyClick(name, Qt::Key_Backspace);
        } else if (rStep == "empty") {
            // Four pixels in from the bottom right corner. The check makes sure that no entry has
            // grown into this spot, as the click would then select it.
            const QPoint corner(view->viewport()->width() - 4, view->viewport()->height() - 4);
            QVERIFY(!view->indexAt(corner).isValid());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, corner);
        } else if (rStep == "back") {
            QTest::mouseClick(part<QToolButton>(&dialog, "toolbuttonback"), Qt::LeftButton);
        } else {
            // What remains is "click:" or "enter:", and both need a listed entry. A misspelt step
            // also ends up here and is printed.
            QVERIFY2(entry.isValid(), qPrintable(rStep));
            VEK_TRY_VERIFY(view->visualRect(entry).isValid());
            const QPoint centre = view->visualRect(entry).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
            if (rStep.startsWith("enter:"))
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
        }
    }

    // Opens the context menu on the item and picks the named action (none
    // for an empty name); returns the entries offered ("" for a separator).
    QStringList contextMenu(QListView* view, const QModelIndex& index, const QByteArray& action)
    {
        QStringList offered;
        // Queued before the event is sent, because the menu blocks inside sendEvent() until it is
        // closed. The lambda runs in the menu's own loop and fills offered by reference.
        QTimer::singleShot(0, view, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* entry : menu->actions())
                offered.append(entry->isSeparator() ? QString() : entry->text());
            // Actions are found by object name, not by their visible text. With an empty or
            // unknown name the menu is closed instead, so its loop ends in either case.
            if (QAction* chosen = action.isEmpty() ? nullptr : menu->findChild<QAction*>(QString::fromLatin1(action))) {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        const QPoint position = view->visualRect(index).center();
        // The event needs the position twice, relative to the viewport for finding the item and
        // global for placing the menu.
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, view->viewport()->mapToGlobal(position));
        QApplication::sendEvent(view->viewport(), &event);
        return offered;
    }

    // Declared before the dialog and so destroyed after it: the folder is still there while the
    // dialog is taken down.
    QTemporaryDir m_dir;
    tcDialogFile m_dialog;
    tcProxyDialogFile* m_proxy = nullptr;
};

// Creates the QApplication before the test object, which the QWidget member m_dialog depends on.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(tst_tcDialogFile)
#include "tst_tcDialogFile.moc"
