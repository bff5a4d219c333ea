/*
 * Opens the application's message boxes one after another and checks their texts, icons, buttons,
 * results, parent and look. A box blocks its caller, so an Answerer is created first: its timer
 * fires inside the box's event loop, records what the box shows and then closes it in the chosen
 * way. The main window, style manager and decorator are set up once for the run, since the boxes
 * take their default parent and look from them. The expected boxes are listed as data rows that
 * name the operation to call.
 */
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogMessageBox.h"
#include "Tarn-Common/widgets/dialogs/tr4cUtilsMessageBoxDecorator.h"
#include "common/widgets/managers/tcTrackerGui.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>

using namespace Vek;

namespace {

// What a box showed, read while it was open.
struct Seen
{
    QString title;
    QString text;
    QString informativeText;
    // These defaults stay visible in a failed comparison if a box was never read.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool hasDefaultButton = false;
    // Turns null if the parent is deleted, so looking at it after the box has closed is harmless.
    QPointer<QWidget> parent;
    int width = 0;
    QSize smallestButton;
    // Remains an invalid colour when the box has no text label, which cannot equal the expected
    // grey.
    QColor labelText;
};

// The six Click values come first and in the order of the buttons array in poll(), which they
// index. A new one needs a matching entry there at the same place.
enum Action { ClickYes, ClickNo, ClickOk, ClickSave, ClickDiscard, ClickCancel, PressEscape, CloseWindow };

// Answers the next box that opens with the action, noting what it showed.
class Answerer : public QObject
{
public:
    explicit Answerer(Action action) : m_action(action)
    {
        // Polls every 10 ms because the box does not exist yet when the answerer is made. No event
        // loop runs in between, so the first tick comes once the box is open.
        connect(&m_timer, &QTimer::timeout, this, &Answerer::poll);
        m_timer.start(10);
    }
    QList<Seen> seen;

private:
    void poll()
    {
        // Null while no modal window is open, and null again after the cast if the window is not a
        // message box; both cases wait for the next tick.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool())
            return;
        // Marks the box so that no other answerer takes it while it is closing.
        box->setProperty("answered", true);
        // Stopped before the box is read or closed, so one answerer handles one box. A test that
        // expects two boxes needs two answerers.
        m_timer.stop();
        Seen entry;
        entry.title = box->windowTitle();
        entry.text = box->text();
        entry.informativeText = box->informativeText();
        entry.icon = box->icon();
        entry.buttons = box->standardButtons();
        entry.hasDefaultButton = box->defaultButton() != nullptr;
        entry.parent = box->parentWidget();
        entry.width = box->width();
        // Starts larger than a real button. boundedTo() then takes the smaller width and the
        // smaller height separately, so buttons of 80x40 and 90x32 give 80x32.
        entry.smallestButton = QSize(10000, 10000);
        for (QPushButton* button : box->findChildren<QPushButton*>())
            entry.smallestButton = entry.smallestButton.boundedTo(button->size());
        // Qt gives the label with the main text this object name.
        if (QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            entry.labelText = label->palette().color(QPalette::Active, QPalette::WindowText);
        // Stored before the box is closed, so the record is there when the blocked call returns to
        // the test.
        seen.append(entry);

        // The Action value is the index: ClickSave is 3 and picks Save. PressEscape and
        // CloseWindow, 6 and 7, lie past the end and have their own cases.
        const QMessageBox::StandardButton buttons[] = {QMessageBox::Yes,  QMessageBox::No,      QMessageBox::Ok,
                                                       QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel};
        switch (m_action) {
        case PressEscape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case CloseWindow:
            box->close();
            break;
        default:
            box->button(buttons[m_action])->click();
        }
    }

    Action m_action;
    QTimer m_timer;
};

} // namespace

// Lets QTest keep these types in data columns and hand them back through QFETCH. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(QMessageBox::Icon)
Q_DECLARE_METATYPE(QMessageBox::StandardButtons)

class tst_tr4cDialogMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The test object is the parent, so Qt deletes the style manager along with it.
        tr4cTrackerManagers::instance()->setManagerStyle(new tr4cManagerStyle_Tarn(this));
        tcUtilsMessageBoxDecorator::setInstance(&m_decorator);
        m_window.reset(new QMainWindow);
        m_window->show();
        tcTrackerGui::instance()->setWidget(m_window.data());
    }
    void cleanupTestCase()
    {
        // The global pointers are cleared before the window is deleted and before the decorator
        // member goes with the test object.
        tcTrackerGui::instance()->setWidget(nullptr);
        tcUtilsMessageBoxDecorator::setInstance(nullptr);
        tr4cTrackerManagers::instance()->setManagerStyle(nullptr);
        m_window.reset();
    }

    // Each box: title, text, icon, buttons and what each way of closing
    // it answers. The questions have no default button.
    void boxes_data()
    {
        // The column types must match exactly what each row streams in and what boxes() fetches,
        // as QTest compares them at run time.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QMessageBox::StandardButtons>("buttons");
        QTest::addColumn<int>("result");

        const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
        const QString cancelText = QStringLiteral("Are you sure you want to cancel firmware update?");
        const QString lostText = QStringLiteral("Connection lost!\nDo you want to reconnect?");
        // Fills in what the questions share, the icon and the Yes and No buttons. Yes gives 1,
        // while No, Escape and closing the window give 0, so leaving a box undecided never counts
        // as consent.
        const auto question = [&](const char* name, const char* op, Action action, const QString& title,
                                  const QString& text, int result) {
            QTest::newRow(name) << QString::fromLatin1(op) << action << title << text << QMessageBox::Question << yesNo << result;
        };
        question("cancel confirmation, Yes", "cancelConfirmation", ClickYes, "Cancel confirmation", cancelText, 1);
        question("cancel confirmation, No", "cancelConfirmation", ClickNo, "Cancel confirmation", cancelText, 0);
        question("cancel confirmation, Escape", "cancelConfirmation", PressEscape, "Cancel confirmation", cancelText, 0);
        question("cancel confirmation, closed", "cancelConfirmation", CloseWindow, "Cancel confirmation", cancelText, 0);
        question("connection timeout, Yes", "connectionTimeout", ClickYes, "Connection timeout", lostText, 1);
        question("connection timeout, Escape", "connectionTimeout", PressEscape, "Connection timeout", lostText, 0);
        question("connection timeout, closed", "connectionTimeout", CloseWindow, "Connection timeout", lostText, 0);
        const QString restartText =
                QStringLiteral("The device restarts with its new firmware.\nDo you want to connect to it again?");
        question("reconnect after update, Yes", "reconnectAfterUpdate", ClickYes, "Device restarted", restartText, 1);
        question("reconnect after update, No", "reconnectAfterUpdate", ClickNo, "Device restarted", restartText, 0);

        // A notice that reports a failure the user should act on carries
        // the warning's icon.
        const auto notice = [](const char* name, const char* op, const char* text,
                               QMessageBox::Icon eIcon = QMessageBox::Information) {
            // Notices return nothing. Their 0 is the constant that the wrappers in boxes() give
            // back, so these rows test the content and not an answer.
            QTest::newRow(name) << QString::fromLatin1(op) << ClickOk << QStringLiteral("Information")
                                << QString::fromUtf8(text) << eIcon
                                << QMessageBox::StandardButtons(QMessageBox::Ok) << 0;
        };
        notice("update completed", "firmwareUpdateCompleted", "Firmware update is completed.");
        notice("update completed, reset", "firmwareUpdateCompletedReset",
               "Firmware update is completed.\nPlease reset device.\nApplication will be closed");
        notice("update failed", "firmwareUpdateFailed", "Firmware update has failed.");
        notice("invalid file", "invalidFirmwareFile", "Invalid firmware file");
        notice("firmware side not answering", "firmwareNotAnswering",
               "The device's firmware update service does not answer.\nNo firmware update was started.",
               QMessageBox::Warning);

        const QString sessionText = QStringLiteral("Current session is not saved.\nPlease select action.");
        const QMessageBox::StandardButtons session = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        // Here the result is the button itself, not yes or no, because there are three ways to go
        // on. The number in the row name is that button's value, for example 2048 for Save.
        for (const auto& answer : {std::make_pair(ClickSave, int(QMessageBox::Save)),
                                   std::make_pair(ClickDiscard, int(QMessageBox::Discard)),
                                   std::make_pair(ClickCancel, int(QMessageBox::Cancel))}) {
            QTest::newRow(qPrintable(QStringLiteral("session not saved, %1").arg(answer.second)))
                    << QStringLiteral("sessionNotSaved") << answer.first << QStringLiteral("Session not saved")
                    << sessionText << QMessageBox::Information << session << answer.second;
        }
    }
    void boxes()
    {
        QFETCH(QString, operation);
        QFETCH(Action, action);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QMessageBox::StandardButtons, buttons);
        QFETCH(int, result);

        // Gives the operations one signature so that a row can pick one by name: bool answers
        // become 1 or 0, and void ones return 0. A name missing from this map yields an empty
        // function, and calling that throws.
        const QMap<QString, std::function<int()>> operations = {
            {"cancelConfirmation", [] { return int(tr4cDialogMessageBox::cancelConfirmation(nullptr)); }},
            {"connectionTimeout", [] { return int(tr4cDialogMessageBox::connectionTimeout(nullptr)); }},
            {"reconnectAfterUpdate", [] { return int(tr4cDialogMessageBox::reconnectAfterUpdate(nullptr)); }},
            {"firmwareNotAnswering", [] { tr4cDialogMessageBox::firmwareNotAnswering(); return 0; }},
            {"firmwareUpdateCompleted", [] { tr4cDialogMessageBox::firmwareUpdateCompleted(); return 0; }},
            {"firmwareUpdateCompletedReset", [] { tr4cDialogMessageBox::firmwareUpdateCompletedReset(); return 0; }},
            {"firmwareUpdateFailed", [] { tr4cDialogMessageBox::firmwareUpdateFailed(); return 0; }},
            {"invalidFirmwareFile", [] { tr4cDialogMessageBox::invalidFirmwareFile(); return 0; }},
            {"sessionNotSaved", [] { return tr4cDialogMessageBox::sessionNotSaved(nullptr); }}};

        // Created before the call below, which does not return until the box has been answered.
        Answerer answerer(action);
        QCOMPARE(operations.value(operation)(), result);
        // An answerer stops after its first box, so the size is 1 if a box was seen and 0 if the
        // operation returned without showing one.
        QCOMPARE(answerer.seen.size(), 1);
        const Seen& seen = answerer.seen.first();
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, icon);
        QCOMPARE(seen.buttons, buttons);
        // Questions and the session box must not let a stray Return key decide. A notice with a
        // lone OK button is exempt.
        if (buttons != QMessageBox::Ok)
            QVERIFY(!seen.hasDefaultButton);
        // Without a parent of its own a box belongs to the main window.
        QCOMPARE(seen.parent.data(), static_cast<QWidget*>(m_window.data()));
        // The application's look: wide enough, large buttons, grey text.
        QVERIFY2(seen.width >= 400, QByteArray::number(seen.width).constData());
        // Holds for the smallest width and the smallest height found, and so for each push button
        // in the box.
        QVERIFY(seen.smallestButton.width() >= 75 && seen.smallestButton.height() >= 32);
        QCOMPARE(seen.labelText, QColor(158, 165, 181));
    }

    void givenParentIsKept()
    {
        // A dialog-type child of the main window: the box must attach to this one and not fall
        // back to the main window.
        QWidget dialog(m_window.data(), Qt::Dialog);
        dialog.show();
        Answerer answerer(ClickNo);
        QVERIFY(!tr4cDialogMessageBox::connectionTimeout(&dialog));
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().parent.data(), &dialog);
    }

    // A decorated box with a short text still gets the 400-pixel row.
    void decoratorWidensShortBoxes()
    {
        // One-letter texts keep the natural width far below 400, so the width measured has to come
        // from the decorator.
        QMessageBox box(QMessageBox::Information, QStringLiteral("x"), QStringLiteral("y"), QMessageBox::Ok);
        tr4cUtilsMessageBoxDecorator::decorate(&box);
        // Shown without exec(), so nothing blocks and no answerer is needed.
        box.show();
        QVERIFY(box.width() >= 400);
        QPushButton* ok = qobject_cast<QPushButton*>(box.button(QMessageBox::Ok));
        // The minimum size is checked, not the current one, so the layout cannot shrink the button
        // later.
        QVERIFY(ok->minimumSize().width() >= 75 && ok->minimumSize().height() >= 32);
        // The buttons' sheet once, on the box.
        QVERIFY(box.styleSheet().contains(QLatin1String("qpushbutton_background.png")));
        // A sheet on each button would repeat what the buttons already inherit from the box.
        for (QAbstractButton* button : box.buttons())
            QVERIFY(button->styleSheet().isEmpty());
        QCOMPARE(box.palette().color(QPalette::Window), QColor(Qt::black));
    }

    // The firmware file's box stays "Invalid firmware file"; its second
    // line says why when more is known than that the bytes are no firmware.
    void invalidFirmwareFileSaysWhy_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("why");
        // The limit travels in bytes, 64 * 1024 * 1024 = 67108864, and appears in the text as 64
        // MB. The other kinds pass 0, as their texts mention no size.
        QTest::newRow("larger than any firmware") << int(tcFileError::Kind_TooLarge) << qint64(64) * 1024 * 1024
                                                  << "The file is larger than any firmware file (64 MB).";
        QTest::newRow("not a regular file") << int(tcFileError::Kind_NotRegularFile) << qint64(0)
                                            << "It is not a regular file.";
        QTest::newRow("link to nothing") << int(tcFileError::Kind_LinkBroken) << qint64(0)
                                         << "It is a link that leads nowhere or round in a loop.";
        // Here the main text already says everything, so the second line must stay empty.
        QTest::newRow("no firmware file") << int(tcFileError::Kind_WrongKind) << qint64(0) << QString();
    }
    void invalidFirmwareFileSaysWhy()
    {
        QFETCH(int, kind);
        QFETCH(qint64, limit);
        QFETCH(QString, why);
        // The kind is carried as an int in the data column and turned back into the enum here.
        tcFileError error(tcFileError::Kind(kind), QStringLiteral("/tmp/x.wntf"));
        error.setLimit(limit);
        Answerer answerer(ClickOk);
        tr4cDialogMessageBox::invalidFirmwareFile(error);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, QStringLiteral("Invalid firmware file"));
        QCOMPARE(answerer.seen.first().icon, QMessageBox::Information);
        QCOMPARE(answerer.seen.first().informativeText, why);
    }

    // Texts are translated when a box is built, so a language change shows
    // in the next box.
    void textsFollowTheLanguage()
    {
        QTranslator polish;
        // Loaded from the compiled-in resources. Without this check a missing translation would
        // surface later as an unexplained English text.
        QVERIFY(polish.load(QStringLiteral(":/translations/Tarn40_pl_PL.qm")));
        QCoreApplication::installTranslator(&polish);
        // Takes the Polish box and then stops, which leaves the second box to the answerer created
        // after the translator is removed.
        Answerer answerer(ClickOk);
        tr4cDialogMessageBox::invalidFirmwareFile();
        QCoreApplication::removeTranslator(&polish);
        Answerer again(ClickOk);
        tr4cDialogMessageBox::invalidFirmwareFile();

        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(again.seen.size(), 1);
        // Compared against the English text instead of a fixed Polish one, so rewording the
        // translation does not break the test. The next check rules out an empty text, which would
        // also differ.
        QVERIFY(answerer.seen.first().text != QStringLiteral("Invalid firmware file"));
        QVERIFY(!answerer.seen.first().text.isEmpty());
        QCOMPARE(again.seen.first().text, QStringLiteral("Invalid firmware file"));
    }

private:
    // Registered by address in initTestCase(), so it must outlive each box the tests open;
    // cleanupTestCase() withdraws it.
    tr4cUtilsMessageBoxDecorator m_decorator;
    QScopedPointer<QMainWindow> m_window;
};

QTEST_MAIN(tst_tr4cDialogMessageBox)
#include "tst_tr4cDialogMessageBox.moc"
