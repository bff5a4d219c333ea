/*
 * Shows the versions of the connected device beside those of a chosen firmware file and starts the
 * update. Two slots read the backend model, one for the device and one for the firmware file, and
 * the constructor calls both so that the dialog opens filled. Each slot copies what it needs under
 * the backend lock and touches widgets after the lock is gone. The recorded firmware path decides
 * whether Update is enabled. Pressing it sets a flag in the communicator record, calls the
 * firmware manager and closes the dialog.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogFirmware.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/dialogs/tr4cFileSelector.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace Vek {

tr4cDialogFirmware::tr4cDialogFirmware(QWidget* parent) : tcDialog(parent)
{
    // The checker gets the members before they are assigned and tests them in check(), after the
    // last new. A widget added to this dialog needs its own add() line above the allocations, and
    // its first use belongs below check().
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_fileSelector);
    checker.add(m_groupBox);
    checker.add(m_groupLayout);
    checker.add(m_labelNewVersion);
    checker.add(m_valueNewVersion);
    checker.add(m_labelCurrentVersion);
    checker.add(m_valueCurrentVersion);
    checker.add(m_labelReleaseDate);
    checker.add(m_valueReleaseDate);
    checker.add(m_labelStatus);
    checker.add(m_valueStatus);
    checker.add(m_buttonUpdate);
    checker.add(m_buttonCancel);
    m_layout = new QGridLayout(this);
    m_fileSelector = new tr4cFileSelector(this);
    m_groupBox = new QGroupBox(this);
    m_groupLayout = new QGridLayout(m_groupBox);
    m_labelNewVersion = new QLabel(m_groupBox);
    m_valueNewVersion = new QLabel(m_groupBox);
    m_labelCurrentVersion = new QLabel(m_groupBox);
    m_valueCurrentVersion = new QLabel(m_groupBox);
    m_labelReleaseDate = new QLabel(m_groupBox);
    m_valueReleaseDate = new QLabel(m_groupBox);
    m_labelStatus = new QLabel(m_groupBox);
    m_valueStatus = new QLabel(m_groupBox);
    m_buttonUpdate = new QPushButton(this);
    m_buttonCancel = new QPushButton(this);
    checker.check();

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(700, 350);
    m_fileSelector->setContentsMargins(0, 0, 0, 0);
    m_fileSelector->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_layout->addWidget(m_fileSelector, 0, 0, 1, 4);
    m_layout->addWidget(m_groupBox, 1, 0, 1, 4);
    m_layout->addWidget(m_buttonUpdate, 2, 1);
    m_layout->addWidget(m_buttonCancel, 2, 2);
    m_buttonUpdate->setMinimumHeight(30);
    m_buttonCancel->setMinimumHeight(30);

    // label, value
    const QList<QPair<QLabel*, QLabel*>> rows{{m_labelNewVersion, m_valueNewVersion},
                                              {m_labelCurrentVersion, m_valueCurrentVersion},
                                              {m_labelReleaseDate, m_valueReleaseDate},
                                              {m_labelStatus, m_valueStatus}};
    // The list index is also the grid row, so the order of the pairs is the order on screen: the
    // new version is row 0 and the status row 3. The palette loop further down walks the same
    // list, so a pair added there is both placed and coloured.
    for (int row = 0; row < rows.size(); ++row) {
        m_groupLayout->addWidget(rows.at(row).first, row, 0);
        m_groupLayout->addWidget(rows.at(row).second, row, 1);
        // A long version text wraps at its spaces instead of being cut.
        rows.at(row).second->setWordWrap(true);
    }
    // Only the value column stretches, so spare width goes to the version texts and the captions
    // keep their natural width.
    m_groupLayout->setColumnStretch(1, 1);
    // Object names make these widgets reachable through findChild() and style sheet selectors, so
    // renaming one can break a lookup without a compile error.
    m_valueNewVersion->setObjectName(QStringLiteral("valueNewVersion"));
    m_valueCurrentVersion->setObjectName(QStringLiteral("valueCurrentVersion"));
    m_valueReleaseDate->setObjectName(QStringLiteral("valueReleaseDate"));
    m_valueStatus->setObjectName(QStringLiteral("valueStatus"));
    m_buttonUpdate->setObjectName(QStringLiteral("buttonUpdate"));
    m_buttonCancel->setObjectName(QStringLiteral("buttonCancel"));

    connect(m_buttonUpdate, &QPushButton::clicked, this, &tr4cDialogFirmware::slotUpdate);
    connect(m_buttonCancel, &QPushButton::clicked, this, &tr4cDialogFirmware::reject);

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindow());
    for (const auto& row : rows) {
        tcUtilsApplication::applyWidgetPalette(row.first, style->paletteLabel());
        tcUtilsApplication::applyWidgetPalette(row.second, style->paletteLabel());
    }
    tcUtilsStyleSheetWidget::set(m_groupBox, style->styleSheetQGroupBox());
    // The buttons' sheet once, on the dialog: Qt parses a copy per widget
    // that holds one.
    tcUtilsStyleSheetWidget::set(this, style->styleSheetQPushButton());
    // The selector's parts, by the names it gives them.
    tcUtilsApplication::applyWidgetPalette(m_fileSelector->findChild<QLabel*>(QStringLiteral("label")),
                                           style->paletteLabel());
    // The selector's children are looked up by name at run time. findChild() returns null when no
    // child of that type and name exists, and the styling is then skipped.
    if (QLineEdit* field = m_fileSelector->findChild<QLineEdit*>(QStringLiteral("lineedit")))
        tcUtilsStyleSheetWidget::set(field, style->styleSheetQLineEdit());
    for (const char* name : {"button", "buttonclear"}) {
        if (QToolButton* button = m_fileSelector->findChild<QToolButton*>(QLatin1String(name)))
            tcUtilsStyleSheetWidget::set(button, style->styleSheetQToolButton());
    }

    // Captions come first, then the model values. Without the two slot calls the value labels
    // would stay blank, and Update enabled, until a slot ran for another reason.
    retranslate();
    slotUpdateBackendDevice();
    slotUpdateBackendFirmware();
}

void tr4cDialogFirmware::retranslate()
{
    m_fileSelector->setTexts({tr("Firmware file:")});
    // 90 px, or more where the translated caption would be cut.
    if (QLabel* caption = m_fileSelector->findChild<QLabel*>(QStringLiteral("label")))
        caption->setFixedWidth(qMax(90, caption->sizeHint().width()));
    m_labelNewVersion->setText(tr("New firmware version:"));
    m_labelCurrentVersion->setText(tr("Current firmware version:"));
    m_labelReleaseDate->setText(tr("New firmware release date:"));
    m_labelStatus->setText(tr("Status:"));
    m_buttonUpdate->setText(tr("Update"));
    m_buttonCancel->setText(tr("Cancel"));
}

QString tr4cDialogFirmware::versionText(quint32 iArm, quint32 iFpga, quint32 iNios, quint32 iHardware)
{
    // Each arg() call replaces the lowest numbered marker left, so the loop order must match the
    // order of the markers. A version is written as hexadecimal, padded with zeros to 8 digits,
    // which is enough for any 32-bit value: 10 becomes "0000000a" and then "0000000A". toUpper()
    // works on the whole text, so "Hardware" also ends up as "HARDWARE", while the remaining %2 to
    // %4 have no letters to change.
    QString text = QStringLiteral("ARM: %1 FPGA: %2 NIOS: %3 Hardware: %4");
    for (quint32 version : {iArm, iFpga, iNios, iHardware})
        text = text.arg(version, 8, 16, QLatin1Char('0')).toUpper();
    return text;
}

void tr4cDialogFirmware::slotUpdateBackendDevice()
{
    // The zeros stay when there is no model or no device record, and the label then reads 00000000
    // for all four parts.
    quint32 versions[4] = {};
    {
        // The inner block limits the lock to the copying. The numbers are taken out by value, so
        // setText() runs after the lock is released.
        tr4cLockerBackend locker;
        const tr4cModelBackend* model = tr4cLockerBackend::model();
        if (const tr4cDataBackendDevice* device = model ? model->device() : nullptr) {
            versions[0] = device->versionArm();
            versions[1] = device->versionFpga();
            versions[2] = device->versionNios();
            versions[3] = device->versionHardware();
        }
    }
    m_valueCurrentVersion->setText(versionText(versions[0], versions[1], versions[2], versions[3]));
}

void tr4cDialogFirmware::slotUpdateBackendFirmware()
{
    QString path;
    QDateTime dateTime;
    quint32 versions[4] = {};
    {
        // Path, date and versions are read under one lock, so they come from the same state of the
        // record. The null checks leave the path empty when there is no model or no firmware
        // record.
        tr4cLockerBackend locker;
        const tr4cModelBackend* model = tr4cLockerBackend::model();
        if (const tr4cDataBackendFirmware* firmware = model ? model->firmware() : nullptr) {
            path = firmware->path();
            dateTime = firmware->dateTime();
            versions[0] = firmware->versionArm();
            versions[1] = firmware->versionFpga();
            versions[2] = firmware->versionNios();
            versions[3] = firmware->versionHardware();
        }
    }
    m_fileSelector->setPath(path);
    // The path alone decides: with no file recorded there is nothing to update with.
    m_buttonUpdate->setEnabled(!path.isEmpty());
    // The new version and date are cleared here, so a file shown earlier leaves no stale text. The
    // device slot differs in this: it shows zeros when its record is missing.
    if (path.isEmpty()) {
        m_valueNewVersion->clear();
        m_valueReleaseDate->clear();
        return;
    }
    m_valueNewVersion->setText(versionText(versions[0], versions[1], versions[2], versions[3]));
    // An invalid date formats as an empty text.
    m_valueReleaseDate->setText(dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void tr4cDialogFirmware::slotUpdate()
{
    // The manager asks the device for its firmware port when none is known
    // yet, and says so itself when the firmware side does not answer; the
    // flag goes down again then.
    tr4cUtilsModel::edit<tr4cLockerBackend>([](tr4cModelBackend& m) { return m.communicator(); },
                                            [](tr4cModelBackend& m, tr4cDataBackendCommunicator& rItem) {
                                                // The flag is set and committed before startUpdate()
                                                // is called, so the manager finds it already in the
                                                // model. Keep this order if steps are added.
                                                rItem.setFirmwareUpdate(true);
                                                m.commit(rItem);
                                            });
    tr4cTrackerManagers::instance()->managerFirmware()->startUpdate();
    accept();
}

} // namespace Vek
