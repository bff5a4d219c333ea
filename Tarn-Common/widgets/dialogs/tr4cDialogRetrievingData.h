#pragma once

#include "common/widgets/dialogs/tcDialog.h"

class QLabel;
class QProgressBar;

namespace Vek {

// The busy window shown while a picture is read from the device. Modal
// while visible, but shown without a nested event loop.
class tr4cDialogRetrievingData : public tcDialog
{
    Q_OBJECT
public:
    explicit tr4cDialogRetrievingData(QWidget* parent);

    void retranslate();

private:
    QLabel* m_label = nullptr;
    QProgressBar* m_progressBar = nullptr;
};

} // namespace Vek
