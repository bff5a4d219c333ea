/*
 * Converts a node tree to and from XML by recursion, with a new serializer of the same scope for
 * each child. Writing builds DOM elements; reading takes either a DOM element or a stream, and
 * both ways fill the existing node in the same order: name, attributes, then children. A child
 * starts as a clone of its scope's prototype, is filled with its whole subtree and only then
 * appended to its parent.
 */
#include "common/serializers/tcSerializerData.h"

#include "common/converters/tcAbstractConverter.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/managers/tcTrackerData.h"
#include "common/models/tcData.h"

#include <QDomDocument>
#include <QDomElement>
#include <QXmlStreamReader>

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
        // A type without a converter still gets its attribute, with a placeholder as the text.
        element.setAttribute(key, converter ? converter->toString(m_node->value(key)) : QStringLiteral("???"));
    }

    for (const QString& elementName : m_node->childNames()) {
        for (tcData* child : m_node->children(elementName))
            tcSerializerData(child, m_scope).write(element);
    }
    return true;
}

void tcSerializerData::readValue(const QString& rKey, const QString& rText)
{
    const tcAbstractConverter* converter = tcTrackerConverter::instance()->find(m_node->typeName(rKey));
    bool known = true;
    // The node's own type name for the key picks the converter. Without one the value becomes an
    // invalid QVariant and is not counted as unknown, since known stays true.
    m_node->setValue(rKey, converter ? converter->fromStringChecked(rText, &known) : QVariant());
    if (!known)
        ++m_unknownTexts;
}

bool tcSerializerData::read(const QDomNode& element)
{
    m_unknownTexts = 0;
    m_node->setName(element.nodeName());

    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        readValue(attribute.name(), attribute.value());
    }

    // Children are replaced, not merged: a node that had three and reads an element with two known
    // ones ends with two.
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
        tcSerializerData reader(copy.get(), m_scope);
        reader.read(child);
        // The child's count already covers its subtree: one unknown text of its own and two below
        // it add three here.
        m_unknownTexts += reader.m_unknownTexts;
        m_node->appendChild(*copy);
    }
    return true;
}

bool tcSerializerData::read(QXmlStreamReader& rReader)
{
    m_unknownTexts = 0;
    m_node->setName(rReader.qualifiedName().toString());

    const QXmlStreamAttributes attributes = rReader.attributes();
    for (const QXmlStreamAttribute& attribute : attributes) {
        // Defaults of a document type's attribute list are not the file's.
        if (!attribute.isDefault())
            readValue(attribute.qualifiedName().toString(), attribute.value().toString());
    }

    m_node->removeChildren();
    const tcTrackerData* prototypes = tcTrackerData::instance();
    // Stops at this element's end tag or on an error, so each pass must consume its child
    // completely.
    while (rReader.readNextStartElement()) {
        const tcData* prototype = prototypes->find(rReader.qualifiedName().toString(), m_scope);
        if (!prototype) {
            // Without this the loop would step into the unknown element and take its children for
            // this node's.
            rReader.skipCurrentElement();
            continue;
        }
        // Values missing from the file keep the prototype's defaults.
        const std::unique_ptr<tcData> copy(prototype->clone());
        tcSerializerData reader(copy.get(), m_scope);
        reader.read(rReader);
        m_unknownTexts += reader.m_unknownTexts;
        m_node->appendChild(*copy);
    }
    // A nested read's result needs no check, because the error stays set in the shared reader. The
    // node keeps what was read before it.
    return !rReader.hasError();
}

} // namespace Vek
