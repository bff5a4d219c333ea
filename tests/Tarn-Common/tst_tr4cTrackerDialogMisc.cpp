/*
 * Runs the dialog tracker against a bare main window and looks at the dialogs as children of that
 * window. The window has to be installed before the tracker is first asked for, as the dialogs
 * take it as their parent; the same tracker then serves the later tests. Tests that swap the
 * shared model or mark the texts put them back for the next one. The case without a window needs a
 * process where no tracker exists yet, so it starts a child program.
 */
#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogConfiguration.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogDeviceName.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogNetwork.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogOutputSdi3g.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogPresetSave.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogRetrievingData.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTriggers.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "common/widgets/managers/tcTrackerGui.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

using namespace Vek;

namespace {

void saveShot(QWidget* pWidget, const QString& rName)
{
    const QByteArray folder = qgetenv("VEK_SCREENSHOTS");
    if (!folder.isEmpty())
        pWidget->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + rName + QStringLiteral(".png"));
}

// Translates every text of the device dialogs to a marked copy.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file reports itself empty, and installing an empty one sends
    // no language change event.
    bool isEmpty() const override { return false; }
    QString translate(const char* pContext, const char* pSource, const char* = nullptr, int = -1) const override
    {
        // The context is the class name with its namespace. "Retrieving data" becomes "#Retrieving
        // data"; for other contexts the null string below means "no translation", so the lookup
        // goes on.
        if (QByteArray(pContext).startsWith("Vek::tr4cDialog") || QByteArray(pContext).startsWith("Vek::tr4cPanel"))
            return QStringLiteral("#") + QString::fromUtf8(pSource);
        return QString();
    }
};

} // namespace

// The tracker of the application's dialogs: their parent, running them,
// and translating them while hidden.
class tst_tr4cTrackerDialogMisc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_window.reset(new QMainWindow);
        tcTrackerGui::instance()->setWidget(m_window.data());
        tr4cTrackerBackend::instance()->setModel(&m_backend);
    }
    void cleanupTestCase()
    {
        // The model is a member of this object and the window is owned by it, so both are
        // withdrawn before they are destroyed.
        tr4cTrackerBackend::instance()->setModel(nullptr);
        tcTrackerGui::instance()->setWidget(nullptr);
    }

    // Every dialog exists once, a hidden child of the main window.
    void dialogsAreChildrenOfTheMainWindow()
    {
        // Called for its effect: the dialogs searched for below must have been created.
        tr4cTrackerDialogMisc::instance();
        const QList<QDialog*> dialogs = {
            m_window->findChild<tr4cDialogRetrievingData*>(), m_window->findChild<tr4cDialogPresetSave*>(),
            m_window->findChild<tr4cDialogConfiguration*>(),  m_window->findChild<tr4cDialogDeviceName*>(),
            m_window->findChild<tr4cDialogNetwork*>(),        m_window->findChild<tr4cDialogOutputSdi3g*>(),
            m_window->findChild<tr4cDialogTriggers*>()};
        for (QDialog* dialog : dialogs) {
            // findChild gives null for a missing dialog, so this check has to come before the
            // pointer is used.
            QVERIFY(dialog);
            QCOMPARE(dialog->parentWidget(), m_window.data());
            QVERIFY(!dialog->isVisible());
            QCOMPARE(m_window->findChildren<QDialog*>().count(dialog), 1);
            QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        }
    }

    // Without a device item the name dialog opens empty, Save disabled.
    void deviceNameWithoutItem()
    {
        tr4cTrackerBackend::instance()->setModel(nullptr);
        auto* dialog = m_window->findChild<tr4cDialogDeviceName*>();
        // Both start values are the opposite of what is expected, so a callback that never ran
        // fails the test.
        QString text = QStringLiteral("unset");
        bool saveEnabled = true;
        // The call below blocks while the dialog is open. The timer fires inside its event loop,
        // copies the state out and rejects the dialog, without which the call would not return.
        QTimer::singleShot(0, dialog, [&]() {
            text = dialog->findChild<QLineEdit*>()->text();
            // This relies on Save being the first push button among the dialog's children.
            saveEnabled = dialog->findChildren<QPushButton*>().first()->isEnabled();
            dialog->reject();
        });
        tr4cTrackerDialogMisc::instance()->execDialogDeviceName();
        // Restored before the comparisons, because a failing one leaves the function at once and
        // later tests would run without a model.
        tr4cTrackerBackend::instance()->setModel(&m_backend);
        QCOMPARE(text, QString());
        QVERIFY(!saveEnabled);
    }

    // A language change reaches every dialog, hidden ones included.
    void retranslateReachesHiddenDialogs()
    {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        tr4cTrackerDialogMisc::instance()->retranslate();
        // A text is looked up when it is set, so the labels keep their mark after the translator
        // is gone, until the next retranslate().
        QCoreApplication::removeTranslator(&translator);
        const QList<QWidget*> dialogs = {m_window->findChild<tr4cDialogPresetSave*>(),
                                         m_window->findChild<tr4cDialogConfiguration*>(),
                                         m_window->findChild<tr4cDialogDeviceName*>(),
                                         m_window->findChild<tr4cDialogNetwork*>(),
                                         m_window->findChild<tr4cDialogOutputSdi3g*>(),
                                         m_window->findChild<tr4cDialogTriggers*>()};
        for (QWidget* dialog : dialogs) {
            const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
            // With no buttons the loop below would pass without having checked anything.
            QVERIFY(!buttons.isEmpty());
            for (QPushButton* button : buttons)
                QVERIFY2(button->text().startsWith(QLatin1Char('#')), qPrintable(button->text()));
        }
        QVERIFY(m_window->findChild<tr4cDialogRetrievingData*>()->windowTitle().startsWith(QLatin1Char('#')));
        // With the translator gone this brings the source texts back, for the tests that follow as
        // well.
        tr4cTrackerDialogMisc::instance()->retranslate();
        QCOMPARE(m_window->findChild<tr4cDialogRetrievingData*>()->windowTitle(), QStringLiteral("Retrieving data"));
    }

    // Pictures of the dialogs for a look, when asked for.
    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("VEK_SCREENSHOTS"))
            QSKIP("set VEK_SCREENSHOTS to a folder for the pictures");
        for (QDialog* dialog : m_window->findChildren<QDialog*>()) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // Skips the five characters of "Vek::", so Vek::tr4cDialogNetwork is saved as
            // tr4cDialogNetwork.png.
            saveShot(dialog, QString::fromLatin1(dialog->metaObject()->className()).mid(5));
            dialog->hide();
        }
    }

    // No main window: the process ends with the allocation message.
    void missingRootIsFatal()
    {
        // The expected end would take the test program with it, so it happens in a child, whose
        // platform plug-in needs no display.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(TRACKER_CHILD), QStringList());
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAllStandardError() + child.readAllStandardOutput());
        // A crash would also give a failure, but as CrashExit. Both checks together ask for an
        // orderly exit with a non-zero code.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("No memory for allocation resources in Vek::tr4cTrackerDialogMisc.")),
                 qPrintable(output));
        QVERIFY(!output.contains(QStringLiteral("the tracker was created")));
    }

private:
    QScopedPointer<QMainWindow> m_window;
    tr4cModelBackend m_backend;
};

QTEST_MAIN(tst_tr4cTrackerDialogMisc)
#include "tst_tr4cTrackerDialogMisc.moc"
