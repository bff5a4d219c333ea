#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cDialogFile.h"

namespace Vek {

// The application's file dialog for session files (".tarn40session").
class tr4cDialogFileSession : public tr4cDialogFile
{
    Q_OBJECT
public:
    explicit tr4cDialogFileSession(QWidget* parent = nullptr);

    void retranslate();
    // The chosen path, or an empty string on cancel.
    QString getOpenFileName();
    // The save function writes the chosen file before the dialog closes.
    QString getSaveFileName(const SaveFunction& rSave = SaveFunction());
};

} // namespace Vek
