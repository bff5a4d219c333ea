#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cPanelConfiguration.h"

#include "Tarn-40/utils/tr4cTypes.h"

#include <QMap>

namespace Vek {

// The SDI 3G output type; Change opens the SDI 3G dialog.
class tr4cPanelConfigurationOutputSdi3g : public tr4cPanelConfiguration
{
    Q_OBJECT
public:
    explicit tr4cPanelConfigurationOutputSdi3g(QWidget* parent);

    void retranslate() override;

public slots:
    void slotUpdateBackendSdi3gOutput();
    void slotButtonChange();

private:
    QMap<tr4cTypes::Sdi3gOutput, QString> m_types;
};

} // namespace Vek
