#pragma once

#include "Link/Link-Common/data/klDataSettingsLocale.h"
#include "common/models/tcAbstractModelData.h"
#include "common/models/tcDataSettings.h"

namespace Vek {

// The device manager's settings: the language of its user interface.
class klModelSettings : public tcAbstractModelData
{
    Q_OBJECT
public:
    explicit klModelSettings(QObject* parent = nullptr);

    // Takes over the other model's "Locale" values and commits the item.
    virtual void assign(const klModelSettings& other);

    klDataSettingsLocale* locale() const;

private:
    tcDataSettings m_root;
};

} // namespace Vek
