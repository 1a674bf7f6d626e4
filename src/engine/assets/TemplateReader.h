#pragma once

#include "engine/scene/Object.h"

namespace Engine {

// Builds an object tree from XML. The whole tree is built before any field is read, so that a field can name an object
// or a handler that comes later, or that only an including template supplies.
class TemplateReader {
public:
    std::unique_ptr<Object> read(const XmlNode& root);

private:
    struct Source {
        XmlNode node;
        Object* object;
        // Null for the attributes of an <Object> itself.
        Component* component;
        // The <Object use="..."> of the outermost file through which this was included.
        std::optional<XmlNode> includedBy;
    };

    void build(Object& object, const XmlNode& node);
    void include(Object& object, const XmlNode& node, std::string_view path);
    void buildChild(Object& object, const XmlNode& child);
    void remember(const XmlNode& node, Object& object, Component* component);
    template <class Action>
    void forEachSource(Action action);

    std::vector<Source> m_sources;
    std::vector<XmlNode> m_includes;
    // Of objects and edits, through the included templates too.
    int m_nesting = 0;
};

} // namespace Engine
