#pragma once

#include "common/widgets/dialogs/tcDialogFile.h"

namespace Vek {

class tcProxyDialogFile;
class tr4cUtilsComboBoxDecorator;

// The application's file dialog for firmware files (".wntf").
class tr4cDialogFileFirmware : public tcDialogFile
{
    Q_OBJECT
public:
    explicit tr4cDialogFileFirmware(QWidget* parent = nullptr);

    void retranslate();
    // The chosen path, or an empty string on cancel.
    QString getOpenFileName();
    QString getSaveFileName();

protected:
    void extendContextMenu(QMenu* menu) override;

private:
    tcProxyDialogFile* m_proxy = nullptr;
    tr4cUtilsComboBoxDecorator* m_decorator = nullptr;
};

} // namespace Vek
