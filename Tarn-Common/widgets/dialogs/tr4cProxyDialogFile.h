#pragma once

#include "common/widgets/models/tcProxyDialogFile.h"

namespace Vek {

// Lists folders, drives and the files that match the dialog's pattern
// ("*.tarn40session", "*.wntf") anywhere in their path. Unlike the
// library's proxy it hides nothing on the system drive.
class tr4cProxyDialogFile : public tcProxyDialogFile
{
    Q_OBJECT
public:
    using tcProxyDialogFile::tcProxyDialogFile;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

} // namespace Vek
