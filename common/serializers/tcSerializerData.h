#pragma once

#include <QString>

class QDomNode;

namespace Vek {

class tcData;

// One node and its subtree as an XML element: declared values become
// attributes through the converters, child elements are read only where the
// scope has a prototype for them.
class tcSerializerData
{
public:
    tcSerializerData(tcData* node, const QString& scope);
    virtual ~tcSerializerData() = default;

    virtual bool write(QDomNode& parent);
    virtual bool read(const QDomNode& element);

    QString scope() const { return m_scope; }

private:
    tcData* m_node;
    QString m_scope;
};

} // namespace Vek
