/*
 * Holds one "Locale" item in a settings tree, created at construction so that locale() finds it
 * from the start. Changes reach the tree through the root's setChild, either directly in commit()
 * or from an edited copy in assign(). A pointer from locale() should therefore not be kept across
 * either call.
 */
#include "Link/Link-Common/models/klModelSettings.h"

#include "common/utils/tcUtilsApplication.h"

namespace Vek {

klModelSettings::klModelSettings(QObject* parent) : tcAbstractModelData(parent)
{
    setRoot(&m_root);
    m_root.appendChild(klDataSettingsLocale());
}

void klModelSettings::assign(const klModelSettings& other)
{
    klDataSettingsLocale* target = locale();
    const klDataSettingsLocale* source = other.locale();
    if (!target || !source)
        return;
    // Work on a copy: the commit replaces the node that target points to.
    klDataSettingsLocale edited(*target);
    tcUtilsApplication::copyValues(&edited, source);
    m_root.setChild(edited);
}

klDataSettingsLocale* klModelSettings::locale() const
{
    return dynamic_cast<klDataSettingsLocale*>(findData(QStringLiteral("Locale")));
}

void klModelSettings::commit(const tcData& rItem)
{
    m_root.setChild(rItem);
}

} // namespace Vek
