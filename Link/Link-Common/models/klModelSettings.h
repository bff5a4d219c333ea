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
    // Replaces the root's child of the item's name by the item; notifies.
    void commit(const tcData& rItem);

private:
    tcDataSettings m_root;
};

} // namespace Vek
