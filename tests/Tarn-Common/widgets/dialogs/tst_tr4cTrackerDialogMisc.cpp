#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogConfiguration.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogDeviceName.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFramePositions.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogNetwork.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogOutputSdi3g.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogPresetSave.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogRetrievingData.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTransfer.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTriggers.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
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

// Translates every text of the device dialogs to a marked copy and notes
// the order in which the dialogs asked.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* pContext, const char* pSource, const char* = nullptr, int = -1) const override
    {
        const QByteArray context(pContext);
        if (!context.startsWith("Vek::tr4cDialog") && !context.startsWith("Vek::tr4cPanel"))
            return QString();
        if (context.startsWith("Vek::tr4cDialog") && !m_dialogs.contains(context))
            m_dialogs.append(context);
        return QStringLiteral("#") + QString::fromUtf8(pSource);
    }

    mutable QList<QByteArray> m_dialogs;
};

// The ten dialogs in the tracker's member order.
QList<QDialog*> trackedDialogs(QWidget* pWindow)
{
    return {pWindow->findChild<tr4cDialogRetrievingData*>(), pWindow->findChild<tr4cDialogPresetSave*>(),
            pWindow->findChild<tr4cDialogConfiguration*>(),  pWindow->findChild<tr4cDialogDeviceName*>(),
            pWindow->findChild<tr4cDialogFirmware*>(),       pWindow->findChild<tr4cDialogFramePositions*>(),
            pWindow->findChild<tr4cDialogNetwork*>(),        pWindow->findChild<tr4cDialogOutputSdi3g*>(),
            pWindow->findChild<tr4cDialogTransfer*>(),       pWindow->findChild<tr4cDialogTriggers*>()};
}

} // namespace

// The tracker of the application's dialogs: their parent, running them,
// and translating them while hidden.
class tst_tr4cTrackerDialogMisc : public QObject
{
    Q_OBJECT
    // Registered first, so every dialog built by the tests finds the look.
    tr4cTestStyle m_style;

private slots:
    void initTestCase()
    {
        m_window.reset(new QMainWindow);
        tcTrackerGui::instance()->setWidget(m_window.data());
        tr4cTrackerBackend::instance()->setModel(&m_backend);
    }
    void cleanupTestCase()
    {
        tr4cTrackerBackend::instance()->setModel(nullptr);
        tcTrackerGui::instance()->setWidget(nullptr);
    }

    // Every dialog exists once, a hidden child of the main window.
    void dialogsAreChildrenOfTheMainWindow()
    {
        tr4cTrackerDialogMisc* tracker = tr4cTrackerDialogMisc::instance();
        const QList<QDialog*> dialogs = trackedDialogs(m_window.data());
        QCOMPARE(tracker->dialogTransfer(), m_window->findChild<tr4cDialogTransfer*>());
        QCOMPARE(tracker->dialogFirmware(), m_window->findChild<tr4cDialogFirmware*>());
        for (QDialog* dialog : dialogs) {
            QVERIFY(dialog);
            QCOMPARE(dialog->parentWidget(), m_window.data());
            QVERIFY(!dialog->isVisible());
            QCOMPARE(m_window->findChildren<QDialog*>().count(dialog), 1);
            QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
            // Hidden and never shown, no widget in it is under a style sheet:
            // Qt would keep rules, a palette and a font for each.
            QList<QWidget*> widgets = dialog->findChildren<QWidget*>();
            widgets.prepend(dialog);
            for (QWidget* widget : qAsConst(widgets)) {
                QVERIFY2(widget->styleSheet().isEmpty() && !widget->style()->inherits("QStyleSheetStyle"),
                         qPrintable(QStringLiteral("%1 > %2").arg(QLatin1String(dialog->metaObject()->className()),
                                                                  QLatin1String(widget->metaObject()->className()))));
            }
        }
    }

    // Each exec runs its own dialog modally and hands back its result.
    void execRunsTheDialog_data()
    {
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("accept");
        const char* classes[] = {"Vek::tr4cDialogConfiguration", "Vek::tr4cDialogFirmware",
                                 "Vek::tr4cDialogFramePositions", "Vek::tr4cDialogNetwork",
                                 "Vek::tr4cDialogOutputSdi3g", "Vek::tr4cDialogPresetSave",
                                 "Vek::tr4cDialogTriggers"};
        for (int method = 0; method < 7; ++method) {
            QTest::newRow(qPrintable(QStringLiteral("%1 accepted").arg(classes[method]))) << classes[method] << method << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 rejected").arg(classes[method]))) << classes[method] << method << false;
        }
    }
    void execRunsTheDialog()
    {
        QFETCH(QString, dialogClass);
        QFETCH(int, method);
        QFETCH(bool, accept);
        using Exec = int (tr4cTrackerDialogMisc::*)();
        const Exec execs[] = {&tr4cTrackerDialogMisc::execDialogConfiguration,
                              &tr4cTrackerDialogMisc::execDialogFirmware,
                              &tr4cTrackerDialogMisc::execDialogFramePositions,
                              &tr4cTrackerDialogMisc::execDialogNetwork,
                              &tr4cTrackerDialogMisc::execDialogOutputSdi3g,
                              &tr4cTrackerDialogMisc::execDialogPresetSave,
                              &tr4cTrackerDialogMisc::execDialogTriggers};
        QVERIFY(method >= 0 && method < int(sizeof(execs) / sizeof(execs[0])));
        const Exec exec = execs[method];
        QString shown;
        QTimer::singleShot(0, m_window.data(), [&]() {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            shown = QString::fromLatin1(dialog->metaObject()->className());
            // Answered directly: the dialogs' own buttons would talk to the device.
            accept ? dialog->accept() : dialog->reject();
        });
        const int result = (tr4cTrackerDialogMisc::instance()->*exec)();
        QCOMPARE(shown, dialogClass);
        QCOMPARE(result, accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    // Without a device item the name dialog opens empty, Save disabled.
    void deviceNameWithoutItem()
    {
        tr4cTrackerBackend::instance()->setModel(nullptr);
        auto* dialog = m_window->findChild<tr4cDialogDeviceName*>();
        QString text = QStringLiteral("unset");
        bool saveEnabled = true;
        QTimer::singleShot(0, dialog, [&]() {
            text = dialog->findChild<QLineEdit*>()->text();
            saveEnabled = dialog->findChildren<QPushButton*>().first()->isEnabled();
            dialog->reject();
        });
        tr4cTrackerDialogMisc::instance()->execDialogDeviceName();
        tr4cTrackerBackend::instance()->setModel(&m_backend);
        QCOMPARE(text, QString());
        QVERIFY(!saveEnabled);
    }

    // A language change reaches every dialog, hidden ones included.
    void retranslateReachesHiddenDialogs()
    {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Through the slot, as the translator's hook reaches it.
        QVERIFY(QMetaObject::invokeMethod(tr4cTrackerDialogMisc::instance(), "retranslate"));
        QCoreApplication::removeTranslator(&translator);
        QList<QByteArray> expected;
        for (QDialog* dialog : trackedDialogs(m_window.data()))
            expected.append(dialog->metaObject()->className());
        QCOMPARE(translator.m_dialogs, expected);
        QList<QDialog*> dialogs = trackedDialogs(m_window.data());
        dialogs.removeFirst();
        for (QWidget* dialog : dialogs) {
            const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
            QVERIFY(!buttons.isEmpty());
            for (QPushButton* button : buttons)
                QVERIFY2(button->text().startsWith(QLatin1Char('#')), qPrintable(button->text()));
        }
        QVERIFY(m_window->findChild<tr4cDialogRetrievingData*>()->windowTitle().startsWith(QLatin1Char('#')));
        tr4cTrackerDialogMisc::instance()->retranslate();
        QCOMPARE(m_window->findChild<tr4cDialogRetrievingData*>()->windowTitle(), QStringLiteral("Retrieving data"));
    }

    // Every dialog wears the style manager's dark look: black window,
    // grey labels, and each kind of control its style sheet.
    void dialogsTakeTheLook_data()
    {
        QTest::addColumn<int>("index");
        const QList<QDialog*> dialogs = trackedDialogs(m_window.data());
        for (int index = 0; index < dialogs.size(); ++index)
            QTest::newRow(dialogs.at(index)->metaObject()->className()) << index;
    }
    void dialogsTakeTheLook()
    {
        QFETCH(int, index);
        QDialog* dialog = trackedDialogs(m_window.data()).at(index);
        // As the user sees it: the sheets are set when it is first shown.
        dialog->show();
        const auto hide = qScopeGuard([dialog] { dialog->hide(); });
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        tr4cManagerStyle_Tarn* style = m_style.style();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(dialog->palette().color(group, QPalette::Window), QColor(Qt::black));
        // Labels with text of their own; titles drawn by a style sheet keep its colour.
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->styleSheet().isEmpty())
                continue;
            QVERIFY2(label->palette().color(QPalette::Active, QPalette::WindowText) == QColor(158, 165, 181),
                     qPrintable(label->text()));
            QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(51, 54, 59));
        }
        // A control's sheet is its own or, shared by a group of them, held
        // by a widget around them.
        const auto expectSheet = [](const auto& widgets, const QString& sheet) {
            for (QWidget* widget : widgets) {
                QWidget* holder = widget;
                while (holder && !holder->styleSheet().contains(sheet))
                    holder = holder->parentWidget();
                QVERIFY2(holder, qPrintable(widget->objectName()));
            }
        };
        expectSheet(dialog->findChildren<QPushButton*>(), style->styleSheetQPushButton());
        expectSheet(dialog->findChildren<QToolButton*>(), style->styleSheetQToolButton());
        expectSheet(dialog->findChildren<QLineEdit*>(), style->styleSheetQLineEdit());
        expectSheet(dialog->findChildren<QRadioButton*>(), style->styleSheetQRadioButton());
        expectSheet(dialog->findChildren<QGroupBox*>(), style->styleSheetQGroupBox());
        // A sheet that several push or radio buttons share is held once, by
        // the dialog: Qt parses and keeps a copy for every widget holding one.
        const auto expectOnce = [dialog](const auto& buttons, const QString& sheet) {
            if (buttons.size() < 2)
                return;
            QVERIFY(dialog->styleSheet().contains(sheet));
            for (QWidget* button : buttons)
                QVERIFY2(button->styleSheet().isEmpty(), qPrintable(button->objectName()));
        };
        expectOnce(dialog->findChildren<QPushButton*>(), style->styleSheetQPushButton());
        expectOnce(dialog->findChildren<QRadioButton*>(), style->styleSheetQRadioButton());
        for (QProgressBar* bar : dialog->findChildren<QProgressBar*>())
            QCOMPARE(bar->palette().color(QPalette::Active, QPalette::Highlight), QColor(255, 132, 0));
        for (QTextEdit* text : dialog->findChildren<QTextEdit*>()) {
            QCOMPARE(text->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::black));
            QCOMPARE(text->palette().color(QPalette::Active, QPalette::WindowText), QColor(53, 123, 159));
        }
    }

    // The configuration panels: dark card, framed title, line and labels.
    void panelsTakeTheLook()
    {
        tr4cManagerStyle_Tarn* style = m_style.style();
        auto* dialog = m_window->findChild<tr4cDialogConfiguration*>();
        // The panels sit in the dialog's scroll area.
        const QList<QFrame*> panels = dialog->findChildren<QFrame*>(QRegularExpression(QString()));
        // Laid out and drawn: each visible panel is a dark card on the black
        // window; at its full height, so that no panel is scrolled away.
        dialog->resize(dialog->width(), dialog->sizeHint().height());
        const QImage picture = dialog->grab().toImage();
        int count = 0;
        for (QFrame* panel : panels) {
            if (!QByteArray(panel->metaObject()->className()).startsWith("Vek::tr4cPanelConfiguration"))
                continue;
            ++count;
            // The cards' sheet is held once, by the dialog.
            QVERIFY(panel->styleSheet().isEmpty());
            QVERIFY(dialog->styleSheet().contains(style->styleSheetFrameDarkConfiguration()));
            if (panel->isVisibleTo(dialog)) {
                const QPoint inside = panel->mapTo(dialog, QPoint(3, panel->height() / 2));
                QVERIFY2(picture.pixelColor(inside) == QColor(9, 9, 9), panel->metaObject()->className());
            }
            const QLabel* title = panel->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            QCOMPARE(title->objectName(), QStringLiteral("configurationPanelTitle"));
            QVERIFY(title->styleSheet().isEmpty());
            // Drawn by the title's rules: its frame picture's dark inside.
            const QPoint middle = title->mapTo(dialog, QPoint(title->width() / 2, 1));
            if (panel->isVisibleTo(dialog))
                QVERIFY2(picture.pixelColor(middle) != QColor(9, 9, 9), panel->metaObject()->className());
            const QFrame* line = nullptr;
            for (const QFrame* frame : panel->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (frame->frameShape() == QFrame::HLine)
                    line = frame;
            }
            QVERIFY(line);
            QCOMPARE(line->palette().color(QPalette::Active, QPalette::Light), QColor(69, 69, 69));
        }
        QCOMPARE(count, 7);
    }

    // Pictures of the dialogs for a look, when asked for.
    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("VEK_SCREENSHOTS"))
            QSKIP("set VEK_SCREENSHOTS to a folder for the pictures");
        for (QDialog* dialog : m_window->findChildren<QDialog*>()) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            saveShot(dialog, QString::fromLatin1(dialog->metaObject()->className()).mid(5));
            dialog->hide();
        }
    }

    // No main window: the process ends with the allocation message.
    void missingRootIsFatal()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(TRACKER_CHILD), QStringList());
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAllStandardError() + child.readAllStandardOutput());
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
