#pragma once

#include "common/utils/tcFileError.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace Vek {

// Message boxes about files that both programs show.
class tcUtilsMessageBoxFile
{
    Q_DECLARE_TR_FUNCTIONS(Vek::tcUtilsMessageBoxFile)
public:
    // The settings file could not be written: a warning naming the file
    // and why, so that a lost choice is not lost without a word.
    static void settingsNotStored(const tcFileError& rError, QWidget* parent = nullptr);
    // Why a file could not be written, for the user.
    static QString saveReason(const tcFileError& rError);
    // A byte count as the boxes name a bound: "64 MB", "120.5 KB".
    static QString size(qint64 iBytes);
};

} // namespace Vek
