#pragma once

#include "common/widgets/dialogs/tcDialogFile.h"

namespace Vek {

class tcProxyDialogFile;
class tr4cUtilsComboBoxDecorator;

// The application's file dialog for session files (".tarn40session").
class tr4cDialogFileSession : public tcDialogFile
{
    Q_OBJECT
public:
    explicit tr4cDialogFileSession(QWidget* parent = nullptr);

    void retranslate();
    // The chosen path, or an empty string on cancel.
    QString getOpenFileName();
    // The save function writes the chosen file before the dialog closes.
    QString getSaveFileName(const SaveFunction& rSave = SaveFunction());

protected:
    void extendContextMenu(QMenu* menu) override;

private:
    tcProxyDialogFile* m_proxy = nullptr;
    tr4cUtilsComboBoxDecorator* m_decorator = nullptr;
};

} // namespace Vek
