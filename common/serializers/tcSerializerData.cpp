#include "common/serializers/tcSerializerData.h"

#include "common/converters/tcAbstractConverter.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/managers/tcTrackerData.h"
#include "common/models/tcData.h"

#include <QDomDocument>
#include <QDomElement>

#include <memory>

namespace Vek {

tcSerializerData::tcSerializerData(tcData* node, const QString& scope) : m_node(node), m_scope(scope) {}

bool tcSerializerData::write(QDomNode& parent)
{
    QDomDocument document = parent.isDocument() ? parent.toDocument() : parent.ownerDocument();
    QDomElement element = document.createElement(m_node->name());
    parent.appendChild(element);

    const tcTrackerConverter* converters = tcTrackerConverter::instance();
    for (const QString& key : m_node->keys()) {
        const QString typeName = m_node->typeName(key);
        if (typeName.isEmpty())
            continue;
        const tcAbstractConverter* converter = converters->find(typeName);
        element.setAttribute(key, converter ? converter->toString(m_node->value(key)) : QStringLiteral("???"));
    }

    for (const QString& elementName : m_node->childNames()) {
        for (tcData* child : m_node->children(elementName))
            tcSerializerData(child, m_scope).write(element);
    }
    return true;
}

bool tcSerializerData::read(const QDomNode& element)
{
    m_node->setName(element.nodeName());

    const tcTrackerConverter* converters = tcTrackerConverter::instance();
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        const tcAbstractConverter* converter = converters->find(m_node->typeName(attribute.name()));
        m_node->setValue(attribute.name(), converter ? converter->fromString(attribute.value()) : QVariant());
    }

    m_node->removeChildren();
    const tcTrackerData* prototypes = tcTrackerData::instance();
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const tcData* prototype = prototypes->find(child.nodeName(), m_scope);
        if (!prototype)
            continue;
        // Values missing from the file keep the prototype's defaults.
        const std::unique_ptr<tcData> copy(prototype->clone());
        tcSerializerData(copy.get(), m_scope).read(child);
        m_node->appendChild(*copy);
    }
    return true;
}

} // namespace Vek
