#pragma once

#include "common/widgets/models/tcProxyDialogFile.h"

namespace Vek {

// Lists folders, drives and the session files ("*.tarn40session") that match the dialog's pattern
// anywhere in their path. Unlike the library's proxy it hides nothing on
// the system drive.
class tr4cProxyDialogFileSession : public tcProxyDialogFile
{
    Q_OBJECT
public:
    using tcProxyDialogFile::tcProxyDialogFile;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

} // namespace Vek
