#pragma once

#include "Tarn-Common/data/tr4cDataSettingsLocale.h"
#include "common/models/tcAbstractModelData.h"
#include "common/models/tcDataSettings.h"

#include <QPointer>

namespace Vek {

class tcObserverDataSignal;

// The user settings: the language of the user interface.
class tr4cModelSettings : public tcAbstractModelData
{
    Q_OBJECT
public:
    explicit tr4cModelSettings(QObject* parent = nullptr);
    ~tr4cModelSettings() override;

    tr4cDataSettingsLocale* locale() const;

    // Replaces the only root-level node of the item's name by a copy.
    void commit(const tcData& item);

    // Takes over the other model's "Locale" values.
    virtual void copyFrom(const tr4cModelSettings& other);

signals:
    // Declared for the windows; no observer drives it.
    void signalNotifyLocale();

private:
    tcDataSettings m_root;
    QPointer<tcObserverDataSignal> m_observerLocale;
};

} // namespace Vek
