#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cDialogFile.h"

namespace Vek {

// The application's file dialog for firmware files (".wntf").
class tr4cDialogFileFirmware : public tr4cDialogFile
{
    Q_OBJECT
public:
    explicit tr4cDialogFileFirmware(QWidget* parent = nullptr);

    void retranslate();
    // The chosen path, or an empty string on cancel.
    QString getOpenFileName();
    QString getSaveFileName();
};

} // namespace Vek
