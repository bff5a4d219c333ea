#pragma once

#include <QString>

class QDomNode;
class QXmlStreamReader;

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
    // The same from a reader that stands on the element's start; it leaves
    // the reader on the element's end. Each attribute is taken once, in
    // the order of the file, so the time grows with the file's size alone.
    bool read(QXmlStreamReader& rReader);

    QString scope() const { return m_scope; }
    // Values of the last read whose text the converter did not know (an
    // enumeration's name, say), so the fallback stands in for them; the
    // subtree's included.
    int unknownTexts() const { return m_unknownTexts; }

private:
    void readValue(const QString& rKey, const QString& rText);

    tcData* m_node;
    QString m_scope;
    int m_unknownTexts = 0;
};

} // namespace Vek
