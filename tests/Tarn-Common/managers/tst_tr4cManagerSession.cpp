// The session manager in the main window, against the simulated device:
// File menu Save and Load through the session file dialog driven by the
// test, the unsaved-changes question, broken files, the push of the session
// to the device after every load, and a save killed before its rename.

#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerData.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerMenu.h"
#include "Tarn-Common/managers/tr4cManagerPresets.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFileSession.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogSession.h"
#include "Tarn-Common/widgets/mains/tr4cUtilsApplicationGui.h"
#include "Tarn-Common/widgets/pages/tr4cScreen1.h"
#include "common/serializers/tcModelDataSerializer.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"
#include "tests/Tarn-Common/widgets/support/tr4cModalAnswerer.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestShots.h"

#include "tests/vekSlowFunction.h"
#include "tests/vekTestNodes.h"
#include "tests/vekTestWait.h"

#include <QAction>
#include <QDomDocument>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>

#include <memory>

using namespace Vek;
using Values = tr40UtilsTelegramValues;

namespace {

const QHostAddress s_device(QStringLiteral("127.0.0.2"));
const QSet<int> s_setCommands = {25, 26, 27, 29, 33, 34, 35, 36, 39, 44, 45, 47};

// The child process of the kill test: its environment names the file to
// save, and whether to die just before the finished temporary file is
// renamed over it.
const char* const ChildSave = "TARN40_SESSION_CHILD_SAVE";
const char* const ChildKill = "TARN40_SESSION_CHILD_KILL";

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every device item that a session sets, with the value the session gives it.
QList<QPair<QString, qint64>> deviceValues(const tr4cModelRuntime& rModel)
{
    QList<QPair<QString, qint64>> values;
    auto add = [&](const QString& rKey, qint64 iValue) { values.append({rKey, iValue}); };
    add(QStringLiteral("Genlock/Mode"), Values::genlockModeKey(rModel.signalGenlock()->mode()));
    add(QStringLiteral("Genlock/Termination"), Values::genlockTerminationKey(rModel.signalGenlock()->termination()));
    add(QStringLiteral("Input1/Type"), Values::inputTypeKey(rModel.signalInput1()->type()));
    add(QStringLiteral("Input2/Type"), Values::inputTypeKey(rModel.signalInput2()->type()));
    // "Default" (what a device format without an output setting reads
    // back as) leaves the device's own format.
    if (rModel.signalOutputs()->format() != tr4cTypes::OutputFormat_Default)
        add(QStringLiteral("Output/Format"), Values::videoFormatKey(rModel.signalOutputs()->format()));
    for (int track = 0; track < 2; ++track) {
        const tr4cDataRuntimeMultiviewer* view = rModel.multiviewer(track);
        const QString multiviewer = QStringLiteral("Multiviewer%1/").arg(track + 1);
        add(multiviewer + QLatin1String("Mode"), Values::multiviewerModeKey(view->mode()));
        add(multiviewer + QLatin1String("Assignment"), Values::multiviewerOutputAssignmentKey(view->assignment()));
        add(multiviewer + QLatin1String("SdiOutput"), Values::multiviewerSdiOutputKey(view->sdiOutput()));
        add(QStringLiteral("Gpo%1/Triggers").arg(track + 1), rModel.gpoOutputs(track, 0)->gpoOutputs());
        for (int frame = 0; frame < 4; ++frame) {
            auto key = [&](const char* pName) { return simDeviceState::frameKey(track + 1, frame + 1, pName); };
            const tr4cDataRuntimeFrame* start = rModel.frame(track, frame);
            const tr4cDataRuntimeAnimation* end = rModel.animation(track, frame);
            const QRect startRect =
                    tr4cManagerCommunicator::deviceRectangle(start->x(), start->y(), start->width(), start->height());
            const QRect endRect = tr4cManagerCommunicator::deviceRectangle(end->x(), end->y(), end->width(), end->height());
            add(key("StartLeft"), startRect.left());
            add(key("StartRight"), startRect.right());
            add(key("StartTop"), startRect.top());
            add(key("StartBottom"), startRect.bottom());
            add(key("EndLeft"), endRect.left());
            add(key("EndRight"), endRect.right());
            add(key("EndTop"), endRect.top());
            add(key("EndBottom"), endRect.bottom());
            add(key("Status"), Values::animationStatusKey(end->status()));
            add(key("Mode"), Values::movementModeKey(end->mode()));
            add(key("Speed1"), end->speed());
            add(key("Triggers"), rModel.triggers(track, frame)->triggers());
        }
    }
    return values;
}

// Empty when the device holds every value of the session, else the first
// item that differs.
QString deviceDifference(simDevice& rDevice, const tr4cModelRuntime& rModel)
{
    for (const auto& item : deviceValues(rModel)) {
        const qint64 held = rDevice.state().number(item.first);
        if (held != item.second)
            return QStringLiteral("%1: device %2, session %3").arg(item.first).arg(held).arg(item.second);
    }
    return QString();
}

// The items a load takes over, in both models.
QList<QPair<const tcData*, const tcData*>> takenOver(const tr4cModelRuntime& rA, const tr4cModelRuntime& rB)
{
    using Pair = QPair<const tcData*, const tcData*>;
    QList<Pair> items{{rA.signalGenlock(), rB.signalGenlock()},
                                                     {rA.signalInput1(), rB.signalInput1()},
                                                     {rA.signalInput2(), rB.signalInput2()},
                                                     {rA.signalOutputs(), rB.signalOutputs()}};
    for (int track = 0; track < 2; ++track) {
        items.append(Pair(rA.track(track), rB.track(track)));
        items.append(Pair(rA.gpoOutputs(track, 0), rB.gpoOutputs(track, 0)));
        items.append(Pair(rA.multiviewer(track), rB.multiviewer(track)));
        for (int index = 0; index < 4; ++index) {
            items.append(Pair(rA.frame(track, index), rB.frame(track, index)));
            items.append(Pair(rA.animation(track, index), rB.animation(track, index)));
            items.append(Pair(rA.color(track, index), rB.color(track, index)));
            items.append(Pair(rA.triggers(track, index), rB.triggers(track, index)));
        }
    }
    return items;
}

// Empty when both models hold the same session values, else the first
// value that differs.
QString sessionDifference(const tr4cModelRuntime& rA, const tr4cModelRuntime& rB)
{
    for (const auto& pair : takenOver(rA, rB)) {
        for (const QString& key : pair.first->keys()) {
            const QVariant a = pair.first->value(key);
            const QVariant b = pair.second->value(key);
            // Files hold doubles to six significant digits.
            const bool same = a.userType() == QMetaType::Double
                    ? qAbs(a.toDouble() - b.toDouble()) <= 1e-5 * qMax(1.0, qAbs(a.toDouble()))
                    : a == b;
            if (!same)
                return QStringLiteral("%1 %2: %3 / %4")
                        .arg(pair.first->name(), key, a.toString(), b.toString());
        }
    }
    return QString();
}

// Answers the session file dialog each time it opens: notes its title and
// takes the next answer, a file name typed in the folder or an empty
// string for Cancel (also when no answer is left).
class tr4cSessionDialogDriver
{
public:
    explicit tr4cSessionDialogDriver(const QString& rFolder, const QStringList& rAnswers = {})
        : m_state(std::make_shared<State>())
    {
        m_state->folder = rFolder;
        m_state->answers = rAnswers;
        m_state->dialog = tr4cTrackerDialogSession::instance()->dialog();
        QObject::connect(m_state->dialog, &QDialog::finished, &m_state->timer,
                         [state = m_state.get()]() { state->driving = false; });
        QObject::connect(&m_state->timer, &QTimer::timeout, [state = m_state.get()]() { state->poll(); });
        m_state->timer.start(10);
    }

    const QStringList& titles() const { return m_state->titles; }
    // The name field as each opening found it.
    const QStringList& names() const { return m_state->names; }

private:
    struct State
    {
        QTimer timer;
        QPointer<tr4cDialogFileSession> dialog;
        QString folder;
        QStringList answers;
        QStringList titles;
        QStringList names;
        bool driving = false;

        template <class Widget>
        Widget* part(const char* pName)
        {
            return dialog->findChild<Widget*>(QLatin1String(pName));
        }

        void poll()
        {
            // For a person to look at: the question over the main window.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                box && !box->property("shot").toBool()) {
                box->setProperty("shot", true);
                saveShot(box, QStringLiteral("sessionQuestion"));
            }
            if (driving || !dialog || QApplication::activeModalWidget() != dialog)
                return;
            driving = true;
            titles.append(dialog->windowTitle());
            names.append(part<QLineEdit>("filenamelineedit")->text());
            saveShot(dialog, QStringLiteral("session ") + dialog->windowTitle());
            const QString name = answers.isEmpty() ? QString() : answers.takeFirst();
            if (name.isEmpty()) {
                QTest::mouseClick(part<QPushButton>("buttoncancel"), Qt::LeftButton);
                return;
            }
            part<QToolButton>("pathedittoolbutton")->click();
            auto* path = part<QLineEdit>("pathlineedit");
            path->setText(folder);
            QTest::keyClick(path, Qt::Key_Return);
            auto* line = part<QLineEdit>("filenamelineedit");
            line->selectAll();
            QTest::keyClicks(line, name);
            QTest::mouseClick(part<QPushButton>("buttonaccept"), Qt::LeftButton);
            // Refused (the box over it is answered by then): the next
            // answer goes to the same dialog.
            if (dialog && dialog->isVisible())
                driving = false;
        }
    };

    std::shared_ptr<State> m_state;
};

// Counts the freezes after output changes.
class tr4cCountingGui : public tr4cInterfaceGui_Widgets
{
public:
    QList<QPointer<QObject>> haltBegin() override
    {
        ++halts;
        return tr4cInterfaceGui_Widgets::haltBegin();
    }
    int halts = 0;
};

} // namespace

// The kill test's child dies here, between the finished temporary file and
// its rename over the session file; every other rename goes on as usual.
extern "C" int rename(const char* pOld, const char* pNew) noexcept
{
    const QByteArray target = qgetenv(ChildSave);
    if (qEnvironmentVariableIsSet(ChildKill) && !target.isEmpty() && target == pNew) {
        fprintf(stderr, "renaming %s\n", pOld);
        fflush(stderr);
        raise(SIGKILL);
    }
    return renameat(AT_FDCWD, pOld, AT_FDCWD, pNew);
}

class tst_tr4cManagerSession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        QVERIFY(m_data.isValid());
        QVERIFY(m_files.isValid());
        installTestConstants(m_data.path());
        tr4cTypes::registerMetaTypes();
        tr4cUtilsApplication::registerConverters();
        tr4cBuilderTrackerData().build();
        tr4cTrackerProject::instance()->setBuilderRuntime(&m_builderRuntime);
        // What the main window and the start-up wiring reach besides the
        // fixture's managers.
        m_registration.setManager(&tr4cTrackerManagers::setManagerTranslator, &m_translator);
        m_registration.setManager(&tr4cTrackerManagers::setManagerStyle, &m_style);
        m_registration.setManager(&tr4cTrackerManagers::setManagerPresets, &m_presets);
        m_registration.setManager(&tr4cTrackerManagers::setManagerMenu, &m_menu);
        m_registration.setManager(&tr4cTrackerManagers::setManagerFirmware, &m_firmware);
        m_registration.setManager(&tr4cTrackerManagers::setManagerFirmwareProtocolTcp, &m_firmwareTcp);
        m_window.reset(new tr4cScreen1);
        m_window->show();
    }
    void cleanupTestCase()
    {
        tr4cTrackerProject::instance()->setBuilderRuntime(nullptr);
        m_window.reset();
        m_registration.clear();
    }

    void init()
    {
        m_fixture.reset(new tr4cSimulatorFixture(s_device, m_window.data()));
        // The tests know the device idle from the next status poll: polls
        // come often.
        tr4cModelConfiguration* configuration = tr4cTrackerConfiguration::instance()->model();
        tr4cDataConfigurationCommunication* communication = configuration->communication();
        communication->setRefresh(50);
        configuration->commit(*communication);
        QVERIFY(m_fixture->startDevice());
        QVERIFY(m_fixture->connect());
        QVERIFY(m_fixture->waitForReadBack());
        // The application's own wiring in place of the fixture's, so the
        // menu and the communicator are connected as at start-up.
        QObject::disconnect(runtime(), nullptr, m_fixture->communicator(), nullptr);
        QObject::disconnect(m_fixture->backend(), nullptr, m_fixture->communicator(), nullptr);
        tr4cUtilsApplicationGui::wireGui();
        tr4cInterfaceGui::setInstance(&m_gui);
        // The read-back is the device's, not the user's.
        runtime()->setModified(false);
    }
    void cleanup()
    {
        m_fixture.reset();
        QDir(m_files.path()).removeRecursively();
        QDir().mkpath(m_files.path());
    }

    // Save As from the File menu writes the session with its version only;
    // a load from the File menu (after Discard) brings back every saved
    // value, and the device then holds all of them. What the load's own
    // commits queued is dropped: the device receives what sync alone
    // sends, and the output change freezes once.
    void saveAsThenLoad()
    {
        tr4cModelRuntime* live = runtime();
        moveFrame(0, 0, 0.25, -0.4);
        setOutputFormat(tr4cTypes::OutputFormat_720p60);
        setColor(0, 1, QColor(10, 20, 30));
        QVERIFY(live->isModified());
        QVERIFY(waitForIdle());
        {
            tr4cSessionDialogDriver driver(m_files.path(), {QStringLiteral("s1")});
            trigger("MainMenuActionFileSave");
            QCOMPARE(driver.titles(), QStringList{QStringLiteral("Save File")});
        }
        const QString s1 = m_files.filePath(QStringLiteral("s1.tarn40session"));
        QVERIFY(QFileInfo(s1).isFile());
        QVERIFY(!live->isModified());
        QCOMPARE(live->path(), s1);
        checkSessionFile(s1);
        tr4cModelRuntime saved;
        saved.copyFrom(*live);

        moveFrame(0, 0, -0.6, 0.6);
        setGpo(0, 5);
        setTriggers(0, 1, 9);
        setOutputFormat(tr4cTypes::OutputFormat_1080p50);
        setColor(0, 1, QColor(200, 100, 0));
        QVERIFY(live->isModified());
        QVERIFY(!sessionDifference(*live, saved).isEmpty());
        QVERIFY(waitForIdle());
        device().clearRequestLog();
        m_gui.halts = 0;

        {
            tr4cSessionDialogDriver driver(m_files.path(), {QStringLiteral("s1.tarn40session")});
            tr4cModalAnswerer answerer{QMessageBox::Discard};
            trigger("MainMenuActionFileLoad");
            QCOMPARE(driver.titles(), QStringList{QStringLiteral("Open File")});
            QCOMPARE(answerer.count(), 1);
            QCOMPARE(answerer.seen().first().title, QStringLiteral("Session not saved"));
        }
        QCOMPARE(runtime(), live);
        QVERIFY2(sessionDifference(*live, saved).isEmpty(), qPrintable(sessionDifference(*live, saved)));
        QCOMPARE(live->path(), s1);
        QVERIFY(!live->isModified());

        QVERIFY(waitForIdle());
        QVERIFY2(deviceDifference(device(), saved).isEmpty(), qPrintable(deviceDifference(device(), saved)));
        const QList<QList<int>> afterLoad = setRequests();
        QCOMPARE(m_gui.halts, 1);
        QCOMPARE(countOf(afterLoad, tr40Telegram::Command_SetOutputsConfiguration), 1);
        device().clearRequestLog();
        m_fixture->communicator()->sync();
        QVERIFY(waitForIdle());
        // The load's first commit goes straight out on an idle connection;
        // everything after it waited in the queue and is gone.
        const QList<QList<int>> syncAlone = setRequests();
        QVERIFY(afterLoad.size() - syncAlone.size() <= 1);
        QCOMPARE(afterLoad.mid(afterLoad.size() - syncAlone.size()), syncAlone);
    }

    // Every output format the device can report survives save and load: the
    // file names it, a format the device can be set to is sent back (also
    // one the output list does not offer), and one it cannot be set to
    // leaves the output as it is. Every other setting stays too.
    void outputFormatSurvivesSaveAndLoad_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sentBack");
        const struct
        {
            int code;
            const char* text;
        } rows[] = {
            {2, "Pal"},           {3, "Ntsc"},          {4, "1080i50"},       {5, "1080i5994"},
            {6, "1080i60"},       {7, "720p50"},        {8, "720p5994"},      {9, "720p60"},
            {10, "1080p50"},      {11, "1080p5994"},    {12, "1080p60"},      {13, "1080p24"},
            {14, "1080p25"},      {15, "1080p2997"},    {16, "1080p30"},      {17, "2160p2398"},
            {18, "2160p24"},      {19, "2160p25"},      {20, "2160p2997"},    {21, "2160p30"},
            {22, "2160p50"},      {23, "2160p5994"},    {24, "2160p60"},      {25, "Ntsc480"},
            {26, "Pal169"},       {27, "Ntsc169"},
        };
        for (const auto& row : rows)
            QTest::addRow("%s (%d) is sent back", row.text, row.code) << row.code << QString::fromLatin1(row.text) << true;
        QTest::newRow("no signal (0) leaves the output") << 0 << "Default" << false;
        QTest::newRow("custom (1) leaves the output") << 1 << "Default" << false;
        QTest::newRow("not connected (255) leaves the output") << 255 << "Default" << false;
        QTest::newRow("unknown code (28) leaves the output") << 28 << "Default" << false;
    }
    void outputFormatSurvivesSaveAndLoad()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(bool, sentBack);
        const QString path = m_files.filePath(QStringLiteral("output.tarn40session"));
        const QString output = QStringLiteral("Output/Format");
        QVERIFY(device().setValue(output, code, true));
        const tr4cTypes::OutputFormat format = tr4cTypes::fromString<tr4cTypes::OutputFormat>(text);
        VEK_TRY_COMPARE_WITH_TIMEOUT(runtime()->signalOutputs()->format(), format, 10000);
        QVERIFY(waitForIdle());
        QVERIFY(session()->saveFile(path));
        QDomDocument document;
        QVERIFY(document.setContent(contents(path)));
        QCOMPARE(document.elementsByTagName(QStringLiteral("SignalOutputs")).item(0).toElement().attribute(
                         QStringLiteral("Format")),
                 text);
        tr4cModelRuntime saved;
        saved.copyFrom(*runtime());

        // Switched since, behind the application's back.
        const int other = code == 10 ? 7 : 10;
        QVERIFY(device().setValue(output, other));
        device().clearRequestLog();
        {
            tr4cModalAnswerer answerer{QMessageBox::Ok};
            session()->slotProjectLoad(path);
            QCOMPARE(answerer.count(), 0);
        }
        QVERIFY(waitForIdle());
        QVERIFY2(sessionDifference(*runtime(), saved).isEmpty(), qPrintable(sessionDifference(*runtime(), saved)));
        QVERIFY2(deviceDifference(device(), saved).isEmpty(), qPrintable(deviceDifference(device(), saved)));
        QList<QList<int>> outputs;
        for (const QList<int>& request : setRequests()) {
            if (request.first() == tr40Telegram::Command_SetOutputsConfiguration)
                outputs.append(request);
        }
        if (sentBack)
            QCOMPARE(outputs, (QList<QList<int>>{{tr40Telegram::Command_SetOutputsConfiguration, 3, code}}));
        else
            QCOMPARE(outputs, QList<QList<int>>());
        QCOMPARE(device().state().number(output), qint64(sentBack ? code : other));
    }

    // A hand-edited session with values the device cannot take still loads,
    // with the values brought into range, the same values on the device,
    // and one warning after the load; a session in range warns of nothing.
    void outOfRangeValuesCorrectedOnLoad_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("loaded");
        QTest::addColumn<bool>("warned");
        QTest::newRow("speed 99999: 12 bits at most") << "Speed" << "99999" << 4095.0 << true;
        QTest::newRow("speed -3: none below 0") << "Speed" << "-3" << 0.0 << true;
        QTest::newRow("X nan: the item's default") << "X" << "nan" << 0.0 << true;
        QTest::newRow("X 4: the canvas's edge") << "X" << "4" << 1.0 << true;
        QTest::newRow("width 1e308: the canvas") << "Width" << "1e308" << 7680.0 << true;
        QTest::newRow("width inf: the item's default") << "Width" << "inf" << 1920.0 << true;
        QTest::newRow("height -20: one pixel") << "Height" << "-20" << 1.0 << true;
        QTest::newRow("triggers 4096: one byte") << "Triggers" << "4096" << 255.0 << true;
        QTest::newRow("speed 7 in range: no warning") << "Speed" << "7" << 7.0 << false;
        QTest::newRow("width 640 in range: no warning") << "Width" << "640" << 640.0 << false;
        QTest::newRow("mode Bogus: the fallback") << "Mode" << "Bogus" << double(tr4cTypes::AnimationMode_Single) << true;
        QTest::newRow("mode PingPong known: no warning") << "Mode" << "PingPong"
                                                         << double(tr4cTypes::AnimationMode_PingPong) << false;
    }
    void outOfRangeValuesCorrectedOnLoad()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(double, loaded);
        QFETCH(bool, warned);
        const QString path = m_files.filePath(QStringLiteral("edited.tarn40session"));
        QVERIFY(waitForIdle());
        QVERIFY(session()->saveFile(path));
        // The key of track 0, frame 1: on its animation, or its triggers.
        QDomDocument document;
        QVERIFY(document.setContent(contents(path)));
        const QString element = key == QLatin1String("Triggers") ? QStringLiteral("Triggers") : QStringLiteral("Animation");
        QDomElement item = document.documentElement().firstChildElement(QStringLiteral("Track"))
                                   .elementsByTagName(element).item(1).toElement();
        QVERIFY(item.hasAttribute(key));
        item.setAttribute(key, value);
        QVERIFY(write(path, document.toByteArray(1)));
        device().clearRequestLog();

        tr4cModalAnswerer answerer{QMessageBox::Ok};
        session()->slotProjectLoad(path);
        QCOMPARE(answerer.count(), warned ? 1 : 0);
        if (warned) {
            const tr4cModalAnswerer::Seen box = answerer.seen().first();
            QCOMPARE(box.title, QStringLiteral("Session loaded"));
            QCOMPARE(box.text, QStringLiteral("Some values of the session were out of range and were corrected."));
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box.parent.data(), static_cast<QWidget*>(m_window.data()));
        }
        QCOMPARE(runtime()->path(), path);
        QVERIFY(!runtime()->isModified());
        const tcData* node = key == QLatin1String("Triggers") ? static_cast<const tcData*>(runtime()->triggers(0, 1))
                                                              : runtime()->animation(0, 1);
        const QVariant held = node->value(key);
        QCOMPARE(key == QLatin1String("Mode") ? double(tr4cTypes::fromVariant<tr4cTypes::AnimationMode>(held))
                                              : held.toDouble(),
                 loaded);
        QVERIFY(waitForIdle());
        QVERIFY2(deviceDifference(device(), *runtime()).isEmpty(), qPrintable(deviceDifference(device(), *runtime())));
    }

    // The question before a load: only a session with changes asks; Save
    // goes on only once the session was written, Discard goes on, and
    // Cancel or a closed box stops before the file dialog.
    void questionBeforeLoad_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("hasPath");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<bool>("modifiedAfter");
        const QString open = QStringLiteral("Open File");
        const QString save = QStringLiteral("Save File");
        QTest::newRow("not modified: no question") << false << false << int(QMessageBox::Cancel) << QString() << 0
                                                   << QStringList{open} << false;
        QTest::newRow("Save, save dialog cancelled: stop")
                << true << false << int(QMessageBox::Save) << QString() << 1 << QStringList{save} << true;
        QTest::newRow("Save, file chosen: saved, then open") << true << false << int(QMessageBox::Save) << "q1" << 1
                                                             << QStringList{save, open} << false;
        QTest::newRow("Save with a path: no save dialog")
                << true << true << int(QMessageBox::Save) << QString() << 1 << QStringList{open} << false;
        QTest::newRow("Discard: go on, session kept")
                << true << true << int(QMessageBox::Discard) << QString() << 1 << QStringList{open} << true;
        QTest::newRow("Cancel: stop") << true << true << int(QMessageBox::Cancel) << QString() << 1 << QStringList{}
                                      << true;
        QTest::newRow("box closed: stop") << true << false << int(QMessageBox::NoButton) << QString() << 1
                                          << QStringList{} << true;
    }
    void questionBeforeLoad()
    {
        QFETCH(bool, modified);
        QFETCH(bool, hasPath);
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(int, questions);
        QFETCH(QStringList, dialogs);
        QFETCH(bool, modifiedAfter);

        const QString kept = m_files.filePath(QStringLiteral("kept.tarn40session"));
        if (hasPath)
            QVERIFY(session()->saveFile(kept));
        if (modified)
            moveFrame(1, 3, 0.5, 0.5);
        QCOMPARE(runtime()->isModified(), modified);
        const QByteArray before = contents(kept);

        tr4cModalAnswerer answerer{QMessageBox::StandardButton(answer)};
        tr4cSessionDialogDriver driver(m_files.path(), {saveAs});
        trigger("MainMenuActionFileLoad");
        QCOMPARE(answerer.count(), questions);
        if (questions) {
            QCOMPARE(answerer.seen().first().text, QStringLiteral("Current session is not saved.\nPlease select action."));
            QCOMPARE(answerer.seen().first().buttons,
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            QVERIFY(!answerer.seen().first().hasDefaultButton);
            QCOMPARE(answerer.seen().first().parent.data(), static_cast<QWidget*>(m_window.data()));
        }
        QCOMPARE(driver.titles(), dialogs);
        QCOMPARE(runtime()->isModified(), modifiedAfter);
        // Only an answered Save writes.
        const bool savedToKept = hasPath && answer == QMessageBox::Save;
        QCOMPARE(contents(kept) != before, savedToKept);
        QCOMPARE(QFileInfo::exists(m_files.filePath(QStringLiteral("q1.tarn40session"))), !saveAs.isEmpty());
        QCOMPARE(runtime()->path(), hasPath ? kept : saveAs.isEmpty() ? QString() : m_files.filePath("q1.tarn40session"));
    }

    // Modified means changed since the last save or load: an edit stays
    // modified when the device reports it back, and an edit that is undone
    // leaves nothing to save, also once the device reported the undo.
    void modifiedMeansChangedContent()
    {
        QVERIFY(session()->saveFile(m_files.filePath(QStringLiteral("base.tarn40session"))));
        const double x = runtime()->frame(0, 2)->x();
        const double y = runtime()->frame(0, 2)->y();
        device().clearRequestLog();
        moveFrame(0, 2, 0.7, 0.7);
        QVERIFY(runtime()->isModified());
        QVERIFY(waitForIdle());
        QVERIFY(requestCommands().contains(tr40Telegram::Command_GetTrackRectangle));
        QVERIFY(runtime()->isModified());

        device().clearRequestLog();
        moveFrame(0, 2, x, y);
        QVERIFY(!runtime()->isModified());
        QVERIFY(waitForIdle());
        QVERIFY(requestCommands().contains(tr40Telegram::Command_GetTrackRectangle));
        QVERIFY(!runtime()->isModified());
        QVERIFY(!session()->askUnsavedSession());
    }

    // Without a user interface nothing can be asked, and nothing is dropped.
    void noQuestionWithoutInterface()
    {
        tr4cInterfaceGui::setInstance(nullptr);
        moveFrame(0, 1, 0.1, 0.1);
        QVERIFY(session()->askUnsavedSession());
        const QString path = m_files.filePath(QStringLiteral("other.tarn40session"));
        QVERIFY(session()->saveFile(path));
        QCOMPARE(runtime()->path(), path);
        QVERIFY(!session()->askUnsavedSession());
    }

    // Save writes to the current file without asking; Save As always asks,
    // and the menu's Save is Save As. A write that fails shows nothing and
    // keeps the session modified on its path, and the previous file.
    void saveAndSaveAs()
    {
        const QString s1 = m_files.filePath(QStringLiteral("s1.tarn40session"));
        {
            tr4cSessionDialogDriver driver(m_files.path(), {QStringLiteral("s1")});
            session()->slotProjectSave();
            QCOMPARE(driver.titles(), QStringList{QStringLiteral("Save File")});
        }
        QCOMPARE(runtime()->path(), s1);
        QByteArray before = contents(s1);

        moveFrame(0, 2, 0.7, 0.1);
        {
            tr4cSessionDialogDriver driver(m_files.path());
            session()->slotProjectSave();
            QCOMPARE(driver.titles(), QStringList());
        }
        QVERIFY(!runtime()->isModified());
        QVERIFY(contents(s1) != before);
        before = contents(s1);

        moveFrame(0, 2, -0.7, 0.1);
        for (bool menu : {false, true}) {
            tr4cSessionDialogDriver driver(m_files.path());
            if (menu)
                trigger("MainMenuActionFileSave");
            else
                session()->slotProjectSaveAs();
            QCOMPARE(driver.titles(), QStringList{QStringLiteral("Save File")});
            QCOMPARE(contents(s1), before);
            QVERIFY(runtime()->isModified());
        }

        QVERIFY(write(m_files.filePath(QStringLiteral("plain")), "not a folder"));
        QVERIFY(!session()->saveFile(m_files.filePath(QStringLiteral("plain/s.tarn40session"))));
        QVERIFY(runtime()->isModified());
        QCOMPARE(runtime()->path(), s1);
        QCOMPARE(contents(s1), before);
    }

    // A save that fails says why, over the window that asked: from the file
    // dialog the box stands over the dialog, which stays open with the
    // name to correct; Save to the current file puts it over the main
    // window. The session stays modified on its former path until a save
    // succeeds.
    void saveFailureShown_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("reason");
        QTest::newRow("name of 300 characters, from the dialog") << false << "The file name is too long.";
        QTest::newRow("folder replaced by a file, current file")
                << true << "The folder does not exist and cannot be created.";
    }
    void saveFailureShown()
    {
        QFETCH(bool, current);
        QFETCH(QString, reason);
        const QString folder = m_files.filePath(QStringLiteral("sub"));
        const QString former = folder + QStringLiteral("/s.tarn40session");
        if (current) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(session()->saveFile(former));
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(write(folder, "in the way"));
        }
        moveFrame(0, 1, 0.2, 0.3);
        QVERIFY(runtime()->isModified());

        const QString longName = QString(300, QLatin1Char('n'));
        tr4cModalAnswerer answerer{QMessageBox::Ok};
        {
            tr4cSessionDialogDriver driver(m_files.path(), {longName, QStringLiteral("short")});
            if (current)
                session()->slotProjectSave();
            else
                trigger("MainMenuActionFileSave");
            if (current) {
                QCOMPARE(driver.titles(), QStringList());
            } else {
                // The same dialog again after the box, the long name kept.
                QCOMPARE(driver.titles().size(), 2);
                QCOMPARE(driver.names().value(1), longName);
            }
        }
        QCOMPARE(answerer.count(), 1);
        const tr4cModalAnswerer::Seen box = answerer.seen().first();
        QCOMPARE(box.title, QStringLiteral("Save failed"));
        // A failure: the warning's icon, not the notice's.
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(box.text.contains(reason), qPrintable(box.text));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        if (current) {
            QVERIFY2(box.text.contains(QStringLiteral("s.tarn40session")), qPrintable(box.text));
            QCOMPARE(box.parent.data(), static_cast<QWidget*>(m_window.data()));
            QVERIFY(runtime()->isModified());
            QCOMPARE(runtime()->path(), former);
        } else {
            // The name is shown cut in the middle: its start and its end.
            QVERIFY2(box.text.contains(QStringLiteral("nnnnnnnnnn")), qPrintable(box.text));
            QVERIFY2(box.text.contains(QStringLiteral("n.tarn40session")), qPrintable(box.text));
            QCOMPARE(box.parent.data(), static_cast<QWidget*>(tr4cTrackerDialogSession::instance()->dialog()));
            // The corrected name is saved.
            QVERIFY(!runtime()->isModified());
            QCOMPARE(runtime()->path(), m_files.filePath(QStringLiteral("short.tarn40session")));
        }
    }

    // Save to a current file that has become a pipe, or a link to one: the
    // pipe stays as it is and the box says why; a link to a session file is
    // written through and stays a link.
    void saveKeepsPipesAndLinks_data()
    {
        QTest::addColumn<QString>("node");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to a pipe") << "link to a pipe";
        QTest::newRow("link to a session file") << "link to a file";
    }
    void saveKeepsPipesAndLinks()
    {
        QFETCH(QString, node);
        const QString current = m_files.filePath(QStringLiteral("current.tarn40session"));
        const QString pipe = m_files.filePath(QStringLiteral("pipe"));
        const QString file = m_files.filePath(QStringLiteral("file.tarn40session"));
        QVERIFY(session()->saveFile(current));
        QVERIFY(QFile::remove(current));
        QVERIFY(vekPutNode(node, current, pipe, file));
        const bool toFile = node == QLatin1String("link to a file");
        moveFrame(0, 1, 0.2, 0.3);

        tr4cModalAnswerer answerer{QMessageBox::Ok};
        session()->slotProjectSave();
        QCOMPARE(runtime()->isModified(), !toFile);
        QCOMPARE(runtime()->path(), current);
        QCOMPARE(QFileInfo(current).isSymLink(), node != QLatin1String("pipe"));
        if (toFile) {
            QCOMPARE(answerer.count(), 0);
            QVERIFY(contents(file).startsWith("<!DOCTYPE Tarn40Session>"));
            return;
        }
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Save failed"));
        QVERIFY2(answerer.seen().first().text.contains(QStringLiteral("not to a regular file")),
                 qPrintable(answerer.seen().first().text));
        const QFileInfo end(node == QLatin1String("pipe") ? current : pipe);
        QVERIFY(end.exists() && !end.isFile() && !end.isDir());
    }

    // isLoading is true only inside loadFile, where the status poll sends
    // nothing.
    void loadingOnlyInsideLoad()
    {
        const QString s1 = m_files.filePath(QStringLiteral("s1.tarn40session"));
        moveFrame(0, 3, 0.2, 0.2);
        QVERIFY(session()->saveFile(s1));
        moveFrame(0, 3, -0.2, -0.2);
        QVERIFY(waitForIdle());
        QVERIFY(!session()->isLoading());

        QList<bool> loading;
        int polls = 0;
        QMetaObject::Connection during = connect(runtime(), &tr4cModelRuntime::signalNotifyFrame0, this, [&]() {
            loading.append(session()->isLoading());
            const bool pending = m_fixture->client()->isPending(tr40Telegram::Command_GetDeviceStatus);
            m_fixture->communicator()->slotSyncFromDevice();
            if (!pending && m_fixture->client()->isPending(tr40Telegram::Command_GetDeviceStatus))
                ++polls;
        });
        QVERIFY(session()->loadFile(s1));
        disconnect(during);
        QVERIFY(!loading.isEmpty());
        QVERIFY(!loading.contains(false));
        QCOMPARE(polls, 0);
        QVERIFY(!session()->isLoading());
        // Outside a load the same poll is sent.
        QVERIFY(waitForIdle());
        m_fixture->communicator()->slotSyncFromDevice();
        QVERIFY(m_fixture->client()->isPending(tr40Telegram::Command_GetDeviceStatus));
    }

    // A save killed after writing its temporary file but before the rename
    // leaves the previous file as it was; the same save left alone
    // replaces it.
    void killDuringSave_data()
    {
        QTest::addColumn<bool>("kill");
        QTest::newRow("killed before the rename") << true;
        QTest::newRow("left alone") << false;
    }
    void killDuringSave()
    {
        QFETCH(bool, kill);
        const QString s1 = m_files.filePath(QStringLiteral("s1.tarn40session"));
        QVERIFY(session()->saveFile(s1));
        const QByteArray before = contents(s1);

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(ChildSave), s1);
        if (kill)
            environment.insert(QLatin1String(ChildKill), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(60000));
        const QByteArray errors = child.readAllStandardError();
        if (kill) {
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QVERIFY2(errors.contains("renaming "), errors.constData());
            QCOMPARE(contents(s1), before);
        } else {
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QVERIFY2(child.exitCode() == 0, errors.constData());
            QVERIFY(contents(s1) != before);
        }
        // Either way the file still loads.
        QVERIFY(session()->loadFile(s1));
    }

    // A session in another encoding than the one sessions are saved in loads
    // with every character as it was, as its byte order mark or its
    // declaration says.
    void loadInDeclaredEncoding_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("declaration");
        QTest::newRow("UTF-16LE with byte order mark") << QByteArray("UTF-16LE") << QString();
        QTest::newRow("UTF-16BE with byte order mark") << QByteArray("UTF-16BE") << QString();
        QTest::newRow("ISO-8859-1 declared") << QByteArray("ISO-8859-1")
                                             << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";
    }
    void loadInDeclaredEncoding()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, declaration);
        const QString s1 = m_files.filePath(QStringLiteral("s1.tarn40session"));
        const QString s2 = m_files.filePath(QStringLiteral("s2.tarn40session"));
        const QString picture = QStringLiteral("/Zürich/Café/é.jpg");
        tr4cDataRuntimeTrack* track = runtime()->track(1);
        track->setBackgroundPath(picture);
        runtime()->commitAt(1, *track);
        moveFrame(1, 2, 0.5, -0.25);
        setOutputFormat(tr4cTypes::OutputFormat_720p60);
        QVERIFY(waitForIdle());
        QVERIFY(session()->saveFile(s1));
        tr4cModelRuntime saved;
        saved.copyFrom(*runtime());
        QVERIFY(write(s2, QTextCodec::codecForName(codec)->fromUnicode(declaration + QString::fromUtf8(contents(s1)))));

        moveFrame(1, 2, -0.5, 0.5);
        track = runtime()->track(1);
        track->setBackgroundPath(QStringLiteral("/elsewhere.jpg"));
        runtime()->commitAt(1, *track);
        QVERIFY(session()->loadFile(s2));
        QCOMPARE(runtime()->track(1)->backgroundPath(), picture);
        QVERIFY2(sessionDifference(*runtime(), saved).isEmpty(), qPrintable(sessionDifference(*runtime(), saved)));
        QCOMPARE(runtime()->path(), s2);
        QVERIFY(waitForIdle());
    }

    // A file that cannot be read as a session keeps the session, its path
    // and its modified flag; a box names the file and why (in rich text),
    // and nothing goes to the device: what was changed there behind the
    // session's back stays.
    void failedLoadKeepsSession_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("reason");
        const QString notXml = QStringLiteral("It is not a well-formed XML file (error in line ");
        const QString notSession = QStringLiteral("It is not a session file.");
        QTest::newRow("corrupt file") << "corrupt" << true << notXml;
        QTest::newRow("corrupt file, session unmodified") << "corrupt" << false << notXml;
        QTest::newRow("configuration file renamed") << "configuration" << true << notSession;
        QTest::newRow("another root under the session type") << "root" << true << notSession;
        QTest::newRow("empty file") << "empty" << true << notXml;
        QTest::newRow("missing file") << "missing" << false << "The file does not exist.";
        const QString tooLarge = QStringLiteral("The file is larger than any session can be (");
        QTest::newRow("larger than 16 MiB") << "large" << true << tooLarge;
        // Far less than a second to read, but more than any session holds.
        QTest::newRow("one byte beyond what a session can hold") << "beyond" << false << tooLarge;
        QTest::newRow("huge sparse file") << "sparse file" << true << tooLarge;
        // These held the window until someone wrote into the pipe.
        const QString notRegular = QStringLiteral("It is not a regular file.");
        QTest::newRow("named pipe") << "pipe" << true << notRegular;
        QTest::newRow("link to a named pipe") << "link to a pipe" << false << notRegular;
        QTest::newRow("folder") << "folder" << true << notRegular;
        const QString broken = QStringLiteral("It is a link that leads nowhere or round in a loop.");
        QTest::newRow("link to nothing") << "link to nothing" << true << broken;
        QTest::newRow("links in a loop") << "links in a loop" << false << broken;
        QTest::newRow("nested too deep") << "deep" << false << "Its elements are nested deeper than 64 levels.";
        // More tracks than a session has, within its size: the layout refuses them.
        QTest::newRow("1,000 tracks") << "tracks" << true
                                        << "It holds more &quot;Track&quot; items than a session has (the first extra one in line ";
        QTest::newRow("unknown encoding declared") << "encoding" << true
                                                   << "Its text encoding &quot;x-no-such-code&quot; is not supported.";
        QTest::newRow("ISO-8859-1 without declaration") << "latin1" << false
                                                        << "Its text is not valid UTF-8 (error in line ";
        // Loaded, these took the file's name and sent the session again.
        QTest::newRow("session root without items") << "no items" << true << "It holds no item of a session.";
        QTest::newRow("bare session root") << "bare" << false << "It holds no item of a session.";
        // Read, this held the window for seconds; within the size a session
        // can have (150,000 are refused from their size).
        QTest::newRow("5,000 attributes on a track")
                << "attributes" << true
                << "It holds an element with more attributes than any element of a session has (line ";
        QTest::newRow("entity definitions") << "entities" << false
                                            << "It defines entities, which session files never do (line ";
    }
    void failedLoadKeepsSession()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(QString, kind);
        QFETCH(bool, modified);
        QFETCH(QString, reason);
        const QString s1 = m_files.filePath(QStringLiteral("s1.tarn40session"));
        const QString s2 = m_files.filePath(QStringLiteral("s2.tarn40session"));
        moveFrame(1, 1, 0.3, -0.3);
        setGpo(1, 6);
        // The device's answers to the edits are read back first.
        QVERIFY(waitForIdle());
        QVERIFY(session()->saveFile(s1));
        if (kind == QLatin1String("corrupt")) {
            const QByteArray whole = contents(s1);
            QVERIFY(write(s2, whole.left(whole.size() / 2)));
        } else if (kind == QLatin1String("configuration")) {
            tr4cModelConfiguration configuration;
            QCOMPARE(tcModelDataSerializer(QStringLiteral("Tarn40Configuration"), s2, &configuration).save(), 0);
        } else if (kind == QLatin1String("root")) {
            QVERIFY(write(s2, "<!DOCTYPE Tarn40Session>\n<Settings Version=\"1.0.0\"/>\n"));
        } else if (kind == QLatin1String("empty")) {
            QVERIFY(write(s2, QByteArray()));
        } else if (kind == QLatin1String("large")) {
            QByteArray bytes = contents(s1);
            bytes.append(QByteArray(16 * 1024 * 1024, ' '));
            QVERIFY(write(s2, bytes));
        } else if (kind == QLatin1String("beyond")) {
            QByteArray bytes = contents(s1);
            const qint64 bound = tr4cManagerSession::maxFileSize(*runtime());
            bytes.append("<!--" + QByteArray(int(bound) - bytes.size() - 7, 'x') + "-->");
            QCOMPARE(qint64(bytes.size()), bound);
            // The file of just the bound is a session.
            QVERIFY(write(s2 + QStringLiteral(".bound"), bytes));
            QVERIFY(session()->loadFile(s2 + QStringLiteral(".bound")));
            runtime()->setPath(s1);
            QVERIFY(write(s2, bytes + '\n'));
        } else if (QStringList({"sparse file", "pipe", "link to a pipe", "folder", "link to nothing",
                                "links in a loop"}).contains(kind)) {
            QVERIFY(vekPutNode(kind, s2, m_files.filePath(QStringLiteral("pipe")),
                               m_files.filePath(QStringLiteral("file")), contents(s1)));
        } else if (kind == QLatin1String("tracks")) {
            QByteArray bytes = contents(s1);
            bytes.insert(bytes.lastIndexOf("</Session>"), QByteArray("<Track/>").repeated(1000) + '\n');
            QVERIFY(write(s2, bytes));
        } else if (kind == QLatin1String("encoding")) {
            QVERIFY(write(s2, "<?xml version=\"1.0\" encoding=\"x-no-such-code\"?>\n" + contents(s1)));
        } else if (kind == QLatin1String("latin1")) {
            QVERIFY(write(s2, contents(s1).replace("<Session ", "<Session Name=\"Z\xFCrich\" ")));
        } else if (kind == QLatin1String("no items")) {
            QVERIFY(write(s2, "<Session><Foo/><Bar/></Session>"));
        } else if (kind == QLatin1String("bare")) {
            QVERIFY(write(s2, "<!DOCTYPE Tarn40Session>\n<Session Version=\"1.0.0\"/>\n"));
        } else if (kind == QLatin1String("attributes")) {
            QByteArray many;
            for (int i = 0; i < 5000; ++i)
                many += " A" + QByteArray::number(i) + "=\"1\"";
            QByteArray bytes = contents(s1);
            const int track = bytes.indexOf("<Track ");
            QVERIFY(write(s2, bytes.insert(track + 6, many)));
        } else if (kind == QLatin1String("entities")) {
            QByteArray bytes = contents(s1);
            QVERIFY(bytes.startsWith("<!DOCTYPE Tarn40Session>"));
            QByteArray entities = "<!ENTITY a0 \"0123456789\">";
            for (int i = 1; i < 10; ++i)
                entities += "<!ENTITY a" + QByteArray::number(i) + " \""
                            + QByteArray("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
            bytes.replace("<!DOCTYPE Tarn40Session>", "<!DOCTYPE Tarn40Session [" + entities + "]>");
            QVERIFY(write(s2, bytes.replace("Version=\"1.0.0\"", "Version=\"&a9;\"")));
        } else if (kind == QLatin1String("deep")) {
            QVERIFY(write(s2, "<!DOCTYPE Tarn40Session>\n<Session>" + QByteArray("<a>").repeated(64)
                                      + QByteArray("</a>").repeated(64) + "</Session>\n"));
        }
        if (modified) {
            moveFrame(1, 1, -0.9, 0.9);
            setTriggers(1, 3, 4);
        }
        QVERIFY(waitForIdle());
        QCOMPARE(runtime()->isModified(), modified);
        tr4cModelRuntime before;
        before.copyFrom(*runtime());
        // Changed on the device behind the application's back: nothing the
        // failed load does puts the session's values back.
        device().state().setValue(QStringLiteral("Gpo2/Triggers"), 1);
        device().state().setValue(simDeviceState::frameKey(2, 2, "StartLeft"), 7);

        // A reader waiting on a pipe is let go after a while, and fails.
        VekPipeRelease release(s2, 500);
        QVERIFY(!session()->loadFile(s2));
        QCOMPARE(release.released(), 0);
        QVERIFY(!session()->isLoading());
        device().clearRequestLog();
        tr4cModalAnswerer answerer{QMessageBox::Discard};
        session()->slotProjectLoad(s2);
        QCOMPARE(answerer.count(), modified ? 2 : 1);
        const tr4cModalAnswerer::Seen box = answerer.seen().last();
        QCOMPARE(box.title, QStringLiteral("Load failed"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(box.text.contains(QStringLiteral("s2.tarn40session")), qPrintable(box.text));
        QVERIFY2(box.text.contains(reason), qPrintable(box.text));
        QCOMPARE(box.parent.data(), static_cast<QWidget*>(m_window.data()));
        QVERIFY2(sessionDifference(*runtime(), before).isEmpty(), qPrintable(sessionDifference(*runtime(), before)));
        QCOMPARE(runtime()->path(), s1);
        QCOMPARE(runtime()->isModified(), modified);
        QVERIFY(waitForIdle());
        QCOMPARE(setRequests(), QList<QList<int>>());
        QCOMPARE(device().state().number(QStringLiteral("Gpo2/Triggers")), qint64(1));
        QCOMPARE(device().state().number(simDeviceState::frameKey(2, 2, "StartLeft")), qint64(7));
    }

    // A background picture that is no regular file, or larger than any
    // picture, is not read, and the window is not held: the session loads,
    // the track shows no background, and one box after the load names the
    // file and says why. A picture no longer there is not worth a word.
    void backgroundsNotReadAreSaid_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << "pipe" << "It is not a regular file.";
        QTest::newRow("link to a named pipe") << "link to a pipe" << "It is not a regular file.";
        QTest::newRow("folder") << "folder" << "It is not a regular file.";
        QTest::newRow("link to nothing") << "link to nothing" << "It is a link that leads nowhere or round in a loop.";
        QTest::newRow("huge sparse file") << "sparse file" << "It is larger than any background picture (64 MB).";
        QTest::newRow("picture no longer there") << "nothing" << QString();
    }
    void backgroundsNotReadAreSaid()
    {
        QFETCH(QString, node);
        QFETCH(QString, reason);
        const QString picture = m_files.filePath(QStringLiteral("picture.jpg"));
        const QString s1 = m_files.filePath(QStringLiteral("s1.tarn40session"));
        if (node != QLatin1String("nothing"))
            QVERIFY(vekPutNode(node, picture, m_files.filePath(QStringLiteral("pipe")),
                               m_files.filePath(QStringLiteral("file.jpg")), QByteArray("\xFF\xD8\xFF")));
        tr4cDataRuntimeTrack* track = runtime()->track(1);
        track->setBackgroundPath(picture);
        runtime()->commitAt(1, *track);
        QVERIFY(session()->saveFile(s1));
        track = runtime()->track(1);
        track->setBackgroundPath(QString());
        runtime()->commitAt(1, *track);
        runtime()->setModified(false);
        QVERIFY(waitForIdle());

        VekPipeRelease release(picture, 500);
        tr4cModalAnswerer answerer{QMessageBox::Ok};
        session()->slotProjectLoad(s1);
        // The track's page has read (or refused) the picture by now.
        QVERIFY(waitForIdle());
        QCOMPARE(release.released(), 0);
        QCOMPARE(runtime()->path(), s1);
        QCOMPARE(runtime()->track(1)->backgroundPath(), picture);
        QCOMPARE(answerer.count(), reason.isEmpty() ? 0 : 1);
        if (!reason.isEmpty()) {
            const tr4cModalAnswerer::Seen box = answerer.seen().first();
            QCOMPARE(box.title, QStringLiteral("Session loaded"));
            QCOMPARE(box.icon, QMessageBox::Warning);
            QVERIFY2(box.text.contains(QStringLiteral("picture.jpg")), qPrintable(box.text));
            QVERIFY2(box.text.contains(reason), qPrintable(box.text));
        }
    }

private:

    tr4cModelRuntime* runtime() const { return tr4cTrackerRuntime::instance()->model(); }
    tr4cManagerSession* session() const { return m_fixture->session(); }
    simDevice& device() { return m_fixture->device(); }

    void trigger(const char* pAction)
    {
        QAction* action = m_window->findChild<QAction*>(QLatin1String(pAction));
        QVERIFY(action);
        action->trigger();
    }

    // What a drag in the track view does: write the frame and commit it.
    void moveFrame(int iTrack, int iFrame, double dX, double dY)
    {
        tr4cDataRuntimeFrame* frame = runtime()->frame(iTrack, iFrame);
        frame->setX(dX);
        frame->setY(dY);
        runtime()->commitTrack(iTrack, iFrame, *frame);
    }
    void setGpo(int iTrack, int iOutputs)
    {
        tr4cDataRuntimeGpoOutputs* gpo = runtime()->gpoOutputs(iTrack, 0);
        gpo->setGpoOutputs(iOutputs);
        runtime()->commitTrack(iTrack, 0, *gpo);
    }
    void setTriggers(int iTrack, int iFrame, int iTriggers)
    {
        tr4cDataRuntimeTriggers* triggers = runtime()->triggers(iTrack, iFrame);
        triggers->setTriggers(iTriggers);
        runtime()->commitTrack(iTrack, iFrame, *triggers);
    }
    void setColor(int iTrack, int iFrame, const QColor& rColor)
    {
        tr4cDataRuntimeColor* color = runtime()->color(iTrack, iFrame);
        color->setStart(rColor);
        color->setEnd(rColor);
        runtime()->commitTrack(iTrack, iFrame, *color);
    }
    void setOutputFormat(tr4cTypes::OutputFormat eFormat)
    {
        tr4cDataRuntimeSignalOutputs* outputs = runtime()->signalOutputs();
        outputs->setFormat(eFormat);
        runtime()->commit(*outputs);
    }

    // A session file as the user finds it on disk.
    void checkSessionFile(const QString& path)
    {
        const QByteArray bytes = contents(path);
        QVERIFY(bytes.startsWith("<!DOCTYPE Tarn40Session>\n<Session "));
        QDomDocument document;
        QVERIFY(document.setContent(bytes));
        const QDomElement root = document.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("Session"));
        QCOMPARE(root.attributes().count(), 1);
        // Text values are written in the converter's quoted form.
        QCOMPARE(root.attribute(QStringLiteral("Version")), QStringLiteral("'1.0.0'"));
        QVERIFY(!root.hasAttribute(QStringLiteral("Modified")));
        QVERIFY(!root.hasAttribute(QStringLiteral("Path")));
        QProcess lint;
        lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
        QVERIFY(lint.waitForFinished(30000));
        QVERIFY2(lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0,
                 lint.readAllStandardError().constData());
    }

    // Nothing but polls waiting, and the last request a poll.
    QList<int> requestCommands()
    {
        QList<int> commands;
        for (const simRequestLogEntry& entry : device().requestLog(device().connections().value(0)))
            commands.append(entry.command);
        return commands;
    }

    bool waitForIdle()
    {
        return waitInEventLoop([&]() {
            const QList<simRequestLogEntry> log = device().requestLog(device().connections().value(0));
            return m_fixture->client()->queueLength() == 0 && !log.isEmpty()
                && log.last().command == tr40Telegram::Command_GetDeviceStatus
                && !m_fixture->client()->isPending(tr40Telegram::Command_GetDeviceStatus);
        }, 20000);
    }

    // The settings the device received since its log was cleared.
    QList<QList<int>> setRequests()
    {
        QList<QList<int>> result;
        for (const simRequestLogEntry& entry : device().requestLog(m_fixture->connection(1))) {
            if (!s_setCommands.contains(entry.command))
                continue;
            QList<int> request{entry.command};
            for (int parameter : entry.parameters)
                request.append(parameter);
            result.append(request);
        }
        return result;
    }
    static int countOf(const QList<QList<int>>& rRequests, int iCommand)
    {
        int count = 0;
        for (const QList<int>& request : rRequests)
            count += request.first() == iCommand ? 1 : 0;
        return count;
    }

    QTemporaryDir m_data;
    QTemporaryDir m_files;
    tr4cBuilderTrackerRuntime m_builderRuntime;
    tr40ManagerTranslator m_translator{nullptr};
    tr4cManagerStyle_Tarn m_style{nullptr};
    tr4cManagerPresets m_presets{nullptr};
    tr4cManagerMenu m_menu{nullptr};
    tr4cManagerFirmware m_firmware{nullptr};
    tr4cManagerFirmwareProtocolTcp m_firmwareTcp{nullptr};
    tr4cTestRegistration m_registration;
    tr4cCountingGui m_gui;
    QScopedPointer<tr4cScreen1> m_window;
    QScopedPointer<tr4cSimulatorFixture> m_fixture;
};

namespace {

// The kill test's child: saves a changed session to the file it is given.
int saveChild()
{
    installTestConstants(QDir::tempPath());
    tr4cTypes::registerMetaTypes();
    tr4cUtilsApplication::registerConverters();
    tr4cBuilderTrackerData().build();
    tr4cModelRuntime model;
    tr4cTrackerRuntime::instance()->setModel(&model);
    tr4cDataRuntimeFrame* frame = model.frame(1, 2);
    frame->setX(0.125);
    model.commitTrack(1, 2, *frame);
    tr4cManagerSession manager(nullptr);
    const bool saved = manager.saveFile(QString::fromLocal8Bit(qgetenv(ChildSave)));
    tr4cTrackerRuntime::instance()->setModel(nullptr);
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(ChildSave)) {
        QCoreApplication application(argc, argv);
        return saveChild();
    }
    QApplication application(argc, argv);
    QTEST_DISABLE_KEYPAD_NAVIGATION
    tst_tr4cManagerSession test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tr4cManagerSession.moc"
