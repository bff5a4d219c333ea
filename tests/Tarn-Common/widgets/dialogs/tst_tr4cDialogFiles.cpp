/*
 * Drives the firmware and session file dialogs with key presses, clicks and a context-menu event
 * while each runs its own modal loop. A test passes its steps and a blocking open or save call to
 * run, which queues the steps, makes the call and returns the chosen path, empty after a cancel.
 * The trackers and their dialogs are shared by the tests, so folders, offered names and remembered
 * choices carry over from one test to the next. The order therefore matters: the first test must
 * find the data folders not yet made, and the last one moves both dialogs into the temporary tree.
 * The setup installs the paths, the configuration model and the main window before a tracker is
 * first used.
 */
#include "Tarn-Common/managers/tr4cTrackerConfiguration.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFileFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFileSession.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogSession.h"
#include "Tarn-Common/widgets/dialogs/tr4cUtilsDialogFile.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "common/widgets/models/tcModelBookmarkList.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Vek;

namespace {

// Creates or empties the file and returns true only if it opened and took all four bytes. The
// content is of no interest, the dialogs only need the file to exist. It is closed when the QFile
// goes out of scope.
bool writeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("data") == 4;
}

// Searches the dialog's whole child tree for an object with this name and type, and returns null
// if either does not match. Most callers use the result at once, so the names must equal the
// object names set in the dialog.
template <class Widget>
Widget* part(QWidget* dialog, const char* name)
{
    return dialog->findChild<Widget*>(QLatin1String(name));
}

// Reads the first column of the model behind the main list, row by row, so the result reflects the
// order and the filter of that model.
QStringList listed(tcDialogFile* dialog)
{
    QStringList names;
    const QAbstractItemModel* model = part<QListView>(dialog, "listviewmain")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data().toString());
    return names;
}

// Types the folder into the path line and goes there.
void goTo(tcDialogFile* dialog, const QString& path)
{
    part<QToolButton>(dialog, "pathedittoolbutton")->click();
    auto* line = part<QLineEdit>(dialog, "pathlineedit");
    line->setText(path);
    QTest::keyClick(line, Qt::Key_Return);
}

// Enters the name by key events and presses the accept button. Selecting all first makes the typed
// name replace an offered one; otherwise "f.wntf" would be added to whatever the field already
// held.
void typeAndAccept(tcDialogFile* dialog, const QString& name)
{
    auto* line = part<QLineEdit>(dialog, "filenamelineedit");
    line->selectAll();
    QTest::keyClicks(line, name);
    QTest::mouseClick(part<QPushButton>(dialog, "buttonaccept"), Qt::LeftButton);
}

void cancel(tcDialogFile* dialog)
{
    QTest::mouseClick(part<QPushButton>(dialog, "buttoncancel"), Qt::LeftButton);
}

} // namespace

// The application's two file dialogs and the trackers that reopen them
// where the user last chose a file.
class tst_tr4cDialogFiles : public QObject
{
    Q_OBJECT
    // Registered first, so every dialog built by the tests finds the look.
    tr4cTestStyle m_style;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_data.isValid());
        QVERIFY(m_tree.isValid());
        m_documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The side bar test expects this folder among the places, so it has to exist before the
        // dialogs are built.
        QVERIFY(QDir().mkpath(m_documents));
        QDir(QStandardPaths::writableLocation(QStandardPaths::MusicLocation)).removeRecursively();
        installTestConstants(m_data.path());
        // The model and the main window are handed over before the first test creates a tracker,
        // because the firmware dialog takes the window as its parent.
        m_configuration.reset(new tr4cModelConfiguration);
        tr4cTrackerConfiguration::instance()->setModel(m_configuration.data());
        m_window.reset(new QMainWindow);
        m_window->show();
        tcTrackerGui::instance()->setWidget(m_window.data());
        // A and B are for the firmware dialog, C is for the session dialog, and S2 later becomes
        // the configured sessions folder. The two files below are needed because Open is used to
        // choose them.
        for (const char* name : {"A", "B", "C", "S2"})
            QVERIFY(QDir(m_tree.path()).mkdir(name));
        QVERIFY(writeFile(m_tree.filePath("A/f.wntf")));
        QVERIFY(writeFile(m_tree.filePath("C/s.tarn40session")));
    }
    void cleanupTestCase()
    {
        // The singletons outlive this object, so they must let go of the window and the model
        // first. Deleting the window also deletes the firmware dialog, which is its child, so no
        // tracker may be asked for that dialog afterwards.
        tcTrackerGui::instance()->setWidget(nullptr);
        tr4cTrackerConfiguration::instance()->setModel(nullptr);
        m_window.reset();
    }

    // Runs first: the trackers create the sessions and the firmware folder
    // in the data folder, and each dialog opens in its own.
    void foldersAreMadeInTheDataFolder()
    {
        const QString sessions = m_data.filePath("Sessions");
        const QString firmwareFolder = m_data.filePath("Firmware");
        // Both folders must be absent here, otherwise the checks below could not show that the
        // trackers made them.
        QVERIFY(!QFileInfo::exists(sessions));
        QVERIFY(!QFileInfo::exists(firmwareFolder));
        tr4cTrackerDialogFirmware* firmware = tr4cTrackerDialogFirmware::instance();
        QVERIFY(QFileInfo(firmwareFolder).isDir());
        QCOMPARE(tr4cTrackerDialogSession::instance()->dialog()->currentPath(), sessions);
        QVERIFY(QFileInfo(sessions).isDir());
        // Guards against the folder being made relative to the working directory instead of the
        // data folder.
        QVERIFY(!QFileInfo::exists(QDir::current().filePath("Sessions")));
        QCOMPARE(firmware->dialog()->parentWidget(), static_cast<QWidget*>(m_window.data()));
        // The dialogs share one file-system model: each run sets its folder.
        QString openedIn;
        run(firmware->dialog(), [&] {
            openedIn = firmware->dialog()->currentPath();
            cancel(firmware->dialog());
        }, [&] { return firmware->openFileName(); });
        QCOMPARE(openedIn, firmwareFolder);
        QCOMPARE(part<QComboBox>(firmware->dialog(), "filetypecombobox")->currentText(),
                 QStringLiteral("Firmware files (*.wntf)"));
        // isVisibleTo asks whether the label would show if the dialog did, so the check works
        // although the dialog is closed by now.
        QVERIFY(!part<QWidget>(firmware->dialog(), "labelpreview")->isVisibleTo(firmware->dialog()));
    }

    void sessionDialogListsSessionsAndFolders()
    {
        const QString sessions = m_data.filePath("Sessions");
        // The second name has its suffix in capitals to show that the type filter ignores case;
        // the text file must be filtered out.
        for (const char* name : {"a.tarn40session", "B.TARN40SESSION", "c.txt"})
            QVERIFY(writeFile(QDir(sessions).filePath(name)));
        QVERIFY(QDir(sessions).mkdir("sub"));
        tr4cTrackerDialogSession* tracker = tr4cTrackerDialogSession::instance();
        tcDialogFile* dialog = tracker->dialog();
        QStringList shown;
        const QString result = run(dialog, [&] {
            shown = listed(dialog);
            cancel(dialog);
        }, [&] { return tracker->openFileName(); });
        QCOMPARE(result, QString());
        // Folders come first, then files sorted without regard to case. A plain character sort
        // would put "B" (66) before "a" (97).
        QCOMPARE(shown, (QStringList{"sub", "a.tarn40session", "B.TARN40SESSION"}));

        const QString saved = run(dialog, [&] {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Save File"));
            typeAndAccept(dialog, "x");
        }, [&] { return tracker->saveFileName(); });
        // Only "x" was typed, so the suffix was added by the dialog. Saving returns a path and
        // does not create the file.
        QCOMPARE(saved, QDir(sessions).filePath("x.tarn40session"));
    }

    // Save opens with the focus in the name field, so a typed name lands
    // there; the next Open offers the saved file's whole name, which it
    // takes, never the bare name that its type filter would refuse.
    void typedNameGoesFromSaveToOpen()
    {
        const QString sessions = m_data.filePath("Sessions");
        tr4cTrackerDialogSession* tracker = tr4cTrackerDialogSession::instance();
        tcDialogFile* dialog = tracker->dialog();
        auto* name = part<QLineEdit>(dialog, "filenamelineedit");
        QWidget* focused = nullptr;
        const QString saved = run(dialog, [&] {
            // The keys go to whichever widget has the focus, not to the name field directly, so a
            // wrong starting focus also spoils the saved name.
            focused = dialog->focusWidget();
            QTest::keyClicks(focused, "kept");
            QTest::mouseClick(part<QPushButton>(dialog, "buttonaccept"), Qt::LeftButton);
        }, [&] { return tracker->saveFileName(); });
        QCOMPARE(focused, static_cast<QWidget*>(name));
        QCOMPARE(saved, QDir(sessions).filePath("kept.tarn40session"));
        // Makes the file itself, since the save call only returned its path and Open needs an
        // existing file.
        QVERIFY(writeFile(saved));

        // Shared and captured by value, because without a refusal the timer below may fire only
        // after the steps have returned. The string must still be alive then.
        auto refused = std::make_shared<QString>();
        QString offered;
        const QString opened = run(dialog, [&, refused] {
            offered = name->text();
            // A refusal shows a box inside the click.
            QTimer::singleShot(0, dialog, [refused] {
                // The active modal widget is a message box only if the name was refused. Otherwise
                // it is the file dialog or nothing, the cast gives null and the string stays
                // empty.
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    *refused = box->windowTitle();
                    box->close();
                }
            });
            // On a refusal this click blocks in the message box until the timer above closes it.
            // The dialog is then still open and has to be cancelled, or the run would wait for its
            // guard.
            QTest::mouseClick(part<QPushButton>(dialog, "buttonaccept"), Qt::LeftButton);
            if (dialog->isVisible())
                cancel(dialog);
        }, [&] { return tracker->openFileName(); });
        QCOMPARE(offered, QStringLiteral("kept.tarn40session"));
        QCOMPARE(*refused, QString());
        QCOMPARE(opened, saved);

        // A name Open would refuse is not offered.
        QVERIFY(QFile::remove(saved));
        // The file is gone now, so the name from the last choice must not appear in the field.
        run(dialog, [&] {
            offered = name->text();
            cancel(dialog);
        }, [&] { return tracker->openFileName(); });
        QCOMPARE(offered, QString());
    }

    // Open starts in the name field as Save does: a path typed at once
    // and Enter open what was typed, not the file the list preselects.
    void openTakesWhatIsTypedAtOnce()
    {
        // The tracker makes the sessions folder.
        tr4cTrackerDialogSession* tracker = tr4cTrackerDialogSession::instance();
        tcDialogFile* dialog = tracker->dialog();
        const QString sessions = m_data.filePath("Sessions");
        const QString shown = QDir(sessions).filePath("shown.tarn40session");
        // Lies one level above the sessions folder, so it can be reached only by the full path and
        // not as a name in the listed folder.
        const QString typed = m_data.filePath("typed.tarn40session");
        QVERIFY(writeFile(shown));
        QVERIFY(writeFile(typed));
        // Picked in the list once, so the next run preselects it.
        const QString first = run(dialog, [&] {
            auto* view = part<QListView>(dialog, "listviewmain");
            // Looks for one exact match from the first row on. The click goes to the viewport
            // because visualRect gives viewport coordinates.
            const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole,
                                                               QStringLiteral("shown.tarn40session"), 1,
                                                               Qt::MatchExactly);
            if (!found.isEmpty())
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found.first()).center());
            QTest::mouseClick(part<QPushButton>(dialog, "buttonaccept"), Qt::LeftButton);
            if (dialog->isVisible())
                cancel(dialog);
        }, [&] { return tracker->openFileName(); });
        QCOMPARE(first, shown);

        QString offered;
        const QString opened = run(dialog, [&] {
            offered = part<QLineEdit>(dialog, "filenamelineedit")->text();
            QWidget* focused = dialog->focusWidget();
            // Nothing is selected by hand here, so the offered name must already be selected for
            // the typed path to replace it. If it were not, the path would be mixed with
            // "shown.tarn40session".
            QTest::keyClicks(focused, typed);
            QTest::keyClick(focused, Qt::Key_Return);
            if (dialog->isVisible())
                cancel(dialog);
        }, [&] { return tracker->openFileName(); });
        // Shows that there was a preselected name to override; without it the next check would
        // prove little.
        QCOMPARE(offered, QStringLiteral("shown.tarn40session"));
        QCOMPARE(opened, typed);
    }

    void firmwareSideBarHoldsThePlaces()
    {
        tr4cTrackerDialogFirmware* tracker = tr4cTrackerDialogFirmware::instance();
        tcDialogFile* dialog = tracker->dialog();
        QStringList paths;
        QStringList urls;
        run(dialog, [&] {
            tcModelBookmarkList* places = dialog->bookmarkModel();
            for (int row = 0; row < places->rowCount(); ++row) {
                paths.append(places->index(row, 0).data(tcModelBookmarkList::PathRole).toString());
                // The list of addresses runs parallel to the model's rows, so both are read with
                // the same index.
                urls.append(places->urls().at(row).toString());
            }
            cancel(dialog);
        }, [&] { return tracker->openFileName(); });
        QCOMPARE(paths.first(), QStringLiteral("Computer"));
        QVERIFY(paths.contains(m_documents));
        QCOMPARE(paths.last(), QStringLiteral("/"));
        QCOMPARE(urls.last(), QStringLiteral("file:///"));
        // initTestCase removed this folder, so a place that does not exist must be left out.
        QVERIFY(!paths.contains(QStandardPaths::writableLocation(QStandardPaths::MusicLocation)));
        for (const QString& url : urls)
            QVERIFY2(!url.startsWith("file:////"), qPrintable(url));
    }

    // Every named part of both dialogs wears the style manager's look.
    void dialogsTakeTheLook_data()
    {
        QTest::addColumn<bool>("firmware");
        QTest::newRow("firmware") << true;
        QTest::newRow("session") << false;
    }
    void dialogsTakeTheLook()
    {
        QFETCH(bool, firmware);
        // The two trackers return different dialog types, so both are cast to the common base for
        // the conditional to have one type.
        tcDialogFile* dialog = firmware ? static_cast<tcDialogFile*>(tr4cTrackerDialogFirmware::instance()->dialog())
                                        : static_cast<tcDialogFile*>(tr4cTrackerDialogSession::instance()->dialog());
        tr4cManagerStyle_Tarn* style = m_style.style();
        const QColor grey(158, 165, 181), black(0, 0, 0), orange(255, 132, 0);
        // A palette keeps separate colours for each group, so setting only the active one would
        // leave the window wrong when it loses focus or is disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(dialog->palette().color(group, QPalette::Window), black);
        for (const char* name : {"combopathlabel", "filenamelabel", "filetypelabel"}) {
            QCOMPARE(part<QLabel>(dialog, name)->palette().color(QPalette::Active, QPalette::WindowText), grey);
            QCOMPARE(part<QLabel>(dialog, name)->palette().color(QPalette::Disabled, QPalette::WindowText),
                     QColor(51, 54, 59));
        }
        for (const char* name : {"toolbuttonback", "toolbuttonup", "toolbuttonnewfolder", "pathedittoolbutton"})
            QCOMPARE(part<QToolButton>(dialog, name)->styleSheet(), style->styleSheetQToolButton());
        for (const char* name : {"buttonaccept", "buttoncancel"})
            QCOMPARE(part<QPushButton>(dialog, name)->styleSheet(), style->styleSheetQPushButton());
        for (const char* name : {"pathlineedit", "filenamelineedit"})
            QCOMPARE(part<QLineEdit>(dialog, name)->styleSheet(), style->styleSheetQLineEdit());
        for (const char* name : {"pathcombobox", "filetypecombobox"})
            QCOMPARE(part<QComboBox>(dialog, name)->styleSheet(), style->styleSheetQComboBox());
        QCOMPARE(part<QListView>(dialog, "comboboxlistview")->styleSheet(), style->styleSheetComboList());
        // "Look in" shows its current folder in the highlight colour.
        auto* lookIn = part<QComboBox>(dialog, "pathcombobox");
        // An empty box has no current row, and the colour lookup below would then read from an
        // invalid index.
        QVERIFY(lookIn->count() > 0);
        QCOMPARE(lookIn->model()->index(lookIn->currentIndex(), 0).data(Qt::ForegroundRole).value<QColor>(), orange);
        for (const char* name : {"listviewmain", "bookmarklistview"}) {
            const QPalette palette = part<QListView>(dialog, name)->palette();
            // The two list views use the highlight 253, 125, 2, while the details tree below uses
            // 255, 132, 0. The colours are close but not the same and must not be merged.
            QCOMPARE(palette.color(QPalette::Active, QPalette::Base), black);
            QCOMPARE(palette.color(QPalette::Active, QPalette::Text), grey);
            QCOMPARE(palette.color(QPalette::Active, QPalette::Highlight), QColor(253, 125, 2));
        }
        const QPalette tree = part<QTreeView>(dialog, "detailsviewtree")->palette();
        QCOMPARE(tree.color(QPalette::Active, QPalette::Highlight), orange);
        QCOMPARE(tree.color(QPalette::Active, QPalette::Button), QColor(29, 29, 29));
        // The views' scroll bars; the type combo box makes its popup later.
        for (const char* name : {"listviewmain", "bookmarklistview", "detailsviewtree"}) {
            // QAbstractScrollArea is the common base of the list and tree views, so one lookup
            // serves all three names.
            const auto* view = part<QAbstractScrollArea>(dialog, name);
            for (const QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
                QCOMPARE(bar->palette().color(QPalette::Active, QPalette::WindowText), orange);
        }
    }

    void contextMenuTakesTheMenuStyleSheet()
    {
        const QString sheet = m_style.style()->styleSheetQMenu();
        // The text compared later starts out empty, so an empty style sheet would let the test
        // pass without a menu having been seen.
        QVERIFY(!sheet.isEmpty());
        for (tcDialogFile* dialog : {static_cast<tcDialogFile*>(tr4cTrackerDialogFirmware::instance()->dialog()),
                                     static_cast<tcDialogFile*>(tr4cTrackerDialogSession::instance()->dialog())}) {
            QString seen;
            // This run calls the dialog directly instead of its tracker. A cancel gives an empty
            // list, for which value(0) returns an empty string.
            run(dialog, [&] {
                auto* view = part<QListView>(dialog, "listviewmain");
                // Queued before the event is sent, because the menu may hold control until it
                // closes. The timer then fires inside the menu's own loop, reads the style sheet
                // and closes it.
                QTimer::singleShot(0, view, [&] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    QVERIFY(menu);
                    seen = menu->styleSheet();
                    menu->close();
                });
                const QPoint position(5, 5);
                // The event needs the point twice, in viewport and in screen coordinates. It goes
                // to the viewport, which is where a scroll area gets its mouse and menu events.
                QContextMenuEvent event(QContextMenuEvent::Mouse, position, view->viewport()->mapToGlobal(position));
                QApplication::sendEvent(view->viewport(), &event);
                cancel(dialog);
            }, [&] { return dialog->selectFiles(tcDialogFile::AcceptOpen).value(0); });
            QCOMPARE(seen, sheet);
        }
    }

    // The folder of the last chosen file wins over browsing, a cancel and a
    // changed sessions folder; each dialog keeps its own.
    void trackersRememberWhereAFileWasChosen()
    {
        tr4cTrackerDialogFirmware* firmware = tr4cTrackerDialogFirmware::instance();
        tr4cTrackerDialogSession* session = tr4cTrackerDialogSession::instance();
        const auto openFirmware = [&] { return firmware->openFileName(); };
        tcDialogFile* dialog = firmware->dialog();

        QCOMPARE(run(dialog, [&] {
                     goTo(dialog, m_tree.filePath("A"));
                     typeAndAccept(dialog, "f.wntf");
                 }, openFirmware),
                 m_tree.filePath("A/f.wntf"));

        QString openedIn;
        // Browses to B and then cancels. The dialog opened in A, and the next run must open there
        // again, as only an accepted file moves the remembered folder.
        run(dialog, [&] {
            openedIn = dialog->currentPath();
            goTo(dialog, m_tree.filePath("B"));
            QCOMPARE(dialog->currentPath(), m_tree.filePath("B"));
            cancel(dialog);
        }, openFirmware);
        QCOMPARE(openedIn, m_tree.filePath("A"));

        // Changes the configured sessions folder in the middle of the test. It must move neither
        // the firmware dialog, checked next, nor the session dialog once a file has been chosen in
        // C.
        m_configuration->paths()->setSessions(m_tree.filePath("S2"));
        run(dialog, [&] {
            openedIn = dialog->currentPath();
            cancel(dialog);
        }, openFirmware);
        QCOMPARE(openedIn, m_tree.filePath("A"));

        tcDialogFile* sessionDialog = session->dialog();
        QCOMPARE(run(sessionDialog, [&] {
                     goTo(sessionDialog, m_tree.filePath("C"));
                     typeAndAccept(sessionDialog, "s.tarn40session");
                 }, [&] { return session->openFileName(); }),
                 m_tree.filePath("C/s.tarn40session"));
        run(dialog, [&] {
            openedIn = dialog->currentPath();
            cancel(dialog);
        }, openFirmware);
        QCOMPARE(openedIn, m_tree.filePath("A"));
        // The file in C was chosen with Open, yet Save starts there too, so both calls share one
        // remembered folder.
        run(sessionDialog, [&] {
            openedIn = sessionDialog->currentPath();
            cancel(sessionDialog);
        }, [&] { return session->saveFileName(); });
        QCOMPARE(openedIn, m_tree.filePath("C"));
    }

private:
    // The steps run inside the dialog's modal loop and must close it; a
    // stuck run is closed after a while so the test ends.
    QString run(tcDialogFile* dialog, const std::function<void()>& steps, const std::function<QString()>& open)
    {
        // The timer cannot fire before open() enters the dialog's event loop, so the steps find
        // the dialog running. Calling them directly would act on a closed dialog and leave open()
        // waiting.
        QTimer::singleShot(0, dialog, steps);
        QTimer guard;
        guard.setSingleShot(true);
        // A box on top of the dialog runs a loop of its own, so it is closed before the dialog is
        // rejected. This also ends a run whose steps stopped early, as a failed QCOMPARE in a
        // lambda leaves only that lambda.
        connect(&guard, &QTimer::timeout, dialog, [dialog] {
            QWARN("the dialog was left open");
            if (QWidget* box = QApplication::activeModalWidget(); box && box != dialog)
                box->close();
            dialog->reject();
        });
        // Allows 20 seconds for the whole run. The guard is a local object, so it stops as soon as
        // open() returns and cannot reject a later run.
        guard.start(20000);
        return open();
    }

    // Holds the "Sessions" and "Firmware" folders. The temporary folders are declared before the
    // model and the window, so they are removed only after those are destroyed.
    QTemporaryDir m_data;
    QTemporaryDir m_tree;
    QString m_documents;
    QScopedPointer<tr4cModelConfiguration> m_configuration;
    QScopedPointer<QMainWindow> m_window;
};

QTEST_MAIN(tst_tr4cDialogFiles)
#include "tst_tr4cDialogFiles.moc"
