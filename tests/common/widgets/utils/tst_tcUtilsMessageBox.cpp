/*
 * Runs real message boxes and answers them from a timer, since a box call blocks in its own event
 * loop until the box closes. answerNextBox therefore has to be armed before the call; it copies
 * the running box's state into a Shown, then presses a button or runs a given action. A
 * RecordingDecorator notes how the box looked when its hook ran, so a test can compare that
 * moment, the running box and the returned button. The registered decorator and main window are
 * global, so cleanup resets them after each test.
 */
#include "common/utils/tcUtilsMessageBoxDecorator.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "common/widgets/utils/tcUtilsMessageBox.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Vek;

namespace {

// What the running box looked like when it was answered.
struct Shown
{
    // Stays false when no box came up before the attempts ran out, so tests check it before they
    // rely on the other fields.
    bool found = false;
    // A QPointer, because the parent may be deleted while the box runs; it then reads as null
    // instead of dangling.
    QPointer<QWidget> parent;
    Qt::WindowFlags flags;
    bool modal = false;
};

// Answers the next modal message box, once its event loop runs, with the
// given button; `act` may do something else to the box first.
void answerNextBox(Shown* shown, QMessageBox::StandardButton button,
                   std::function<void(QMessageBox*)> act = {}, int attempts = 500)
{
    // Everything is captured by value, as answerNextBox has returned by the time this runs. Only
    // the Shown is reached through a pointer, so it must outlive the box call.
    QTimer::singleShot(10, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No message box is modal yet, so the timer is armed again with one attempt less. 500
        // attempts make 501 tries 10 ms apart, about 5 seconds; after that it gives up and a later
        // box would stay unanswered.
        if (!box) {
            if (attempts > 0)
                answerNextBox(shown, button, act, attempts - 1);
            return;
        }
        // The state is copied before the box is answered, because the action may delete the box
        // together with its parent.
        shown->found = true;
        shown->parent = box->parentWidget();
        shown->flags = box->windowFlags();
        shown->modal = box->isModal();
        // An action replaces the button press, so it has to end the box itself or the blocked call
        // would not return.
        if (act) {
            act(box);
            return;
        }
        // button() is null when the box lacks the wanted button. Rejecting the box lets the call
        // return, so the test fails on a comparison instead of hanging.
        if (QAbstractButton* pressed = box->button(button))
            pressed->click();
        else
            box->reject();
    });
}

// Notes which hook saw which box, and how the box was set up by then.
class RecordingDecorator : public tcUtilsMessageBoxDecorator
{
public:
    // Each hook records a number of its own; the "hook" column of the data rows uses the same
    // numbers, such as 3 for information and 5 for warning.
    void decorateAbout(QMessageBox* box) override { record(1, box); }
    void decorateCritical(QMessageBox* box) override { record(2, box); }
    void decorateInformation(QMessageBox* box) override { record(3, box); }
    void decorateQuestion(QMessageBox* box) override { record(4, box); }
    void decorateWarning(QMessageBox* box) override { record(5, box); }

    // A list rather than the last number: compared with a list of one, it also catches a hook
    // called twice or a second hook for the same box.
    QList<int> m_hooks;
    QString m_text;
    QString m_title;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons m_buttons;
    QMessageBox::StandardButton m_defaultButton = QMessageBox::NoButton;
    bool m_onTop = false;

private:
    // Copies values and not the box pointer, because the tests compare them after the box call has
    // returned.
    void record(int hook, QMessageBox* box)
    {
        m_hooks.append(hook);
        m_text = box->text();
        m_title = box->windowTitle();
        m_icon = box->icon();
        m_buttons = box->standardButtons();
        // defaultButton() returns a button object, null if none was set; it is mapped back to its
        // enum value so that rows can name it, with NoButton for no default.
        m_defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton())
                                               : QMessageBox::NoButton;
        m_onTop = box->windowFlags() & Qt::WindowStaysOnTopHint;
    }
};

enum class Function { Information, InformationOk, WarningOk, Question };

} // namespace

// QTest columns carry their values as meta types, so these types need declaring, at global scope
// and before the first addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(Function)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(QMessageBox::StandardButtons)
Q_DECLARE_METATYPE(QMessageBox::Icon)

class tst_tcUtilsMessageBox : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after every data row too, also after a failed one. The windows and
    // decorators registered by the tests do not outlive them, so none may stay registered for the
    // next row.
    void cleanup()
    {
        tcUtilsMessageBoxDecorator::setInstance(nullptr);
        tcTrackerGui::instance()->setWidget(nullptr);
    }

    void parentFallsBackToTheMainWindow_data()
    {
        QTest::addColumn<bool>("mainWindowRegistered");
        QTest::addColumn<bool>("explicitParent");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no parent, main window registered") << true << false << "main";
        QTest::newRow("explicit parent wins over the main window") << true << true << "explicit";
        QTest::newRow("no parent and no main window: top-level box") << false << false << "none";
    }
    void parentFallsBackToTheMainWindow()
    {
        QFETCH(bool, mainWindowRegistered);
        QFETCH(bool, explicitParent);
        QFETCH(QString, expected);

        QWidget mainWindow;
        QWidget other;
        if (mainWindowRegistered)
            tcTrackerGui::instance()->setWidget(&mainWindow);
        QWidget* parent = explicitParent ? &other : nullptr;
        QWidget* expectedParent = expected == QLatin1String("main") ? &mainWindow
                                  : expected == QLatin1String("explicit") ? &other
                                                                          : nullptr;

        // The choice of parent is checked on its own first, then once more on a box that is really
        // shown.
        QCOMPARE(tcUtilsMessageBox::parentWidget(parent), expectedParent);

        Shown shown;
        answerNextBox(&shown, QMessageBox::Ok);
        tcUtilsMessageBox::informationOk(QStringLiteral("text"), QStringLiteral("title"), parent);
        QVERIFY(shown.found);
        QCOMPARE(shown.parent.data(), expectedParent);
    }

    // Every kind of box is modal, on top (still a dialog), fully set up when
    // the decorator's hook for its kind sees it, and returns the button that
    // closed it.
    void boxesAreDecoratedAndReturnTheButton_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<QMessageBox::StandardButtons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<int>("hook");

        const QMessageBox::StandardButtons okCancel = QMessageBox::Ok | QMessageBox::Cancel;
        const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("information answered with the default")
                << Function::Information << okCancel << QMessageBox::Ok << QMessageBox::Ok
                << QMessageBox::Information << 3;
        // The answer differs from the default button here, so a result that merely echoed the
        // default would fail.
        QTest::newRow("information answered with the other button")
                << Function::Information << okCancel << QMessageBox::Ok << QMessageBox::Cancel
                << QMessageBox::Information << 3;
        QTest::newRow("information with Ok only")
                << Function::InformationOk << QMessageBox::StandardButtons(QMessageBox::Ok)
                << QMessageBox::NoButton << QMessageBox::Ok << QMessageBox::Information << 3;
        QTest::newRow("warning with Ok only")
                << Function::WarningOk << QMessageBox::StandardButtons(QMessageBox::Ok)
                << QMessageBox::NoButton << QMessageBox::Ok << QMessageBox::Warning << 5;
        QTest::newRow("question answered yes")
                << Function::Question << yesNo << QMessageBox::No << QMessageBox::Yes
                << QMessageBox::Question << 4;
        QTest::newRow("question answered no")
                << Function::Question << yesNo << QMessageBox::NoButton << QMessageBox::No
                << QMessageBox::Question << 4;
    }
    void boxesAreDecoratedAndReturnTheButton()
    {
        QFETCH(Function, function);
        QFETCH(QMessageBox::StandardButtons, buttons);
        QFETCH(QMessageBox::StandardButton, defaultButton);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(int, hook);

        QWidget mainWindow;
        tcTrackerGui::instance()->setWidget(&mainWindow);
        RecordingDecorator decorator;
        tcUtilsMessageBoxDecorator::setInstance(&decorator);
        const QString text = QStringLiteral("Connection lost!\nDo you want to reconnect?");
        const QString title = QStringLiteral("Connection timeout");

        Shown shown;
        answerNextBox(&shown, answer);
        // No standard button has a negative value, so a result that was never assigned cannot
        // match an answer.
        int result = -2;
        switch (function) {
        case Function::Information:
            result = tcUtilsMessageBox::information(text, title, buttons, defaultButton);
            break;
        case Function::InformationOk:
            tcUtilsMessageBox::informationOk(text, title);
            break;
        case Function::WarningOk:
            tcUtilsMessageBox::warningOk(text, title);
            break;
        case Function::Question:
            result = tcUtilsMessageBox::question(text, title, buttons, defaultButton);
            break;
        }

        QVERIFY(shown.found);
        QVERIFY(shown.modal);
        QVERIFY(shown.flags & Qt::WindowStaysOnTopHint);
        // The mask strips the hints and leaves the window type, which would differ if adding the
        // on-top hint had replaced the dialog flag.
        QCOMPARE(shown.flags & Qt::WindowType_Mask, Qt::Dialog);
        QCOMPARE(shown.parent.data(), &mainWindow);

        QCOMPARE(decorator.m_hooks, QList<int>{hook});
        QCOMPARE(decorator.m_text, text);
        QCOMPARE(decorator.m_title, title);
        QCOMPARE(decorator.m_icon, icon);
        QCOMPARE(decorator.m_buttons, buttons);
        QCOMPARE(decorator.m_defaultButton, defaultButton);
        QVERIFY(decorator.m_onTop);

        // The two Ok-only calls give no result to compare; result is still -2 for them.
        if (function != Function::InformationOk && function != Function::WarningOk)
            QCOMPARE(result, int(answer));
    }

    void boxWithoutDecorator()
    {
        Shown shown;
        answerNextBox(&shown, QMessageBox::No);
        const int result = tcUtilsMessageBox::question(QStringLiteral("text"), QStringLiteral("title"),
                                                       QMessageBox::Yes | QMessageBox::No,
                                                       QMessageBox::Yes);
        QVERIFY(shown.found);
        QCOMPARE(result, int(QMessageBox::No));
    }

    // The main window may be closed for good while a box on it still runs;
    // the box goes with it and the call returns without a button.
    void mainWindowDeletedWhileTheBoxRuns()
    {
        QPointer<QWidget> mainWindow = new QWidget;
        tcTrackerGui::instance()->setWidget(mainWindow);
        Shown shown;
        // Runs inside the box's own event loop: the box is a child of the main window, so Qt
        // deletes it too while the information call is still on the stack. The Ok button passed
        // here is not pressed, as the action takes its place.
        answerNextBox(&shown, QMessageBox::Ok, [mainWindow](QMessageBox*) { delete mainWindow.data(); });
        const int result = tcUtilsMessageBox::information(QStringLiteral("text"), QStringLiteral("title"),
                                                          QMessageBox::Ok, QMessageBox::Ok);
        QVERIFY(shown.found);
        QVERIFY(mainWindow.isNull());
        QCOMPARE(result, int(QMessageBox::NoButton));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(tst_tcUtilsMessageBox)
#include "tst_tcUtilsMessageBox.moc"
