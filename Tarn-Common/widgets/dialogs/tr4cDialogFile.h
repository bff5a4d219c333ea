#pragma once

#include "common/widgets/dialogs/tcDialogFile.h"

namespace Vek {

class tcProxyDialogFile;
class tr4cUtilsComboBoxDecorator;

// The application's file dialog for one kind of file: the library dialog
// in the application's look, listing folders and the files with the
// suffix, with the current folder of "Look in" in the highlight.
class tr4cDialogFile : public tcDialogFile
{
    Q_OBJECT
protected:
    // The suffix without its dot ("wntf").
    tr4cDialogFile(const QString& rSuffix, QWidget* parent);

    void extendContextMenu(QMenu* menu) override;

private:
    tcProxyDialogFile* m_proxy = nullptr;
    tr4cUtilsComboBoxDecorator* m_decorator = nullptr;
};

} // namespace Vek
