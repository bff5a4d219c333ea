/*
 * Holds the settings tree with its locale node. Callers look the node up by name, change values
 * and commit it, while copyFrom does the same from another model's node.
 */
#include "Tarn-Common/models/tr4cModelSettings.h"

#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "common/observers/tcObserverDataSignal.h"
#include "common/utils/tcUtilsApplication.h"

namespace Vek {

tr4cModelSettings::tr4cModelSettings(QObject* parent) : tcAbstractModelData(parent)
{
    setRoot(&m_root);
    // Without this node locale() would have nothing to find and copyFrom would return early.
    m_root.appendChild(tr4cDataSettingsLocale());
}

tr4cModelSettings::~tr4cModelSettings()
{
    m_observerLocale.clear();
}

tr4cDataSettingsLocale* tr4cModelSettings::locale() const
{
    return dynamic_cast<tr4cDataSettingsLocale*>(findData(QStringLiteral("Locale")));
}

void tr4cModelSettings::commit(const tcData& item)
{
    tr4cUtilsModel::replaceChild(root(), item);
}

void tr4cModelSettings::copyFrom(const tr4cModelSettings& other)
{
    tr4cDataSettingsLocale* target = locale();
    const tr4cDataSettingsLocale* source = other.locale();
    // Either lookup may fail; this model then stays unchanged.
    if (!target || !source)
        return;
    tcUtilsApplication::copyValues(target, source);
    commit(*target);
}

} // namespace Vek
