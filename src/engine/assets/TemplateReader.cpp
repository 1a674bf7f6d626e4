/*
 * Builds the tree in one pass and fills it in two more. build() walks the XML, pulls in included
 * templates, creates objects and components, applies the objects' own attributes and remembers
 * each node in m_sources. read() then goes through m_sources in that order to parse component
 * fields, and once more to validate. The order decides who wins: an included template's nodes are
 * remembered before the node that includes it, so the including values overwrite. A reader's state
 * is not reset, so each read needs a new one.
 */
#include "engine/assets/TemplateReader.h"

#include "engine/assets/Placement.h"
#include "engine/assets/Resources.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// Counts the includes that are open at once, not those in the whole template.
constexpr std::size_t deepestInclude = 32;
// Far past any real template, and far short of what would overflow the stack here or in the walks over the tree.
constexpr int deepestNesting = 100;

// Any other attribute of an object is looked up as a component field, so an attribute newly
// handled by applyObjectAttributes() must be listed here too.
bool isObjectAttribute(std::string_view name) {
    constexpr std::array own{"name", "use", "path", "tag", "layer", "active", "index"};
    return std::ranges::find(own, name) != own.end() || isPlacementAttribute(name);
}

void setLayerOfTree(Object& object, int layer) {
    object.setLayer(layer);
    for (const Ref<Object>& child : object.children())
        setLayerOfTree(*child, layer);
}

void applyObjectAttributes(Object& object, const XmlNode& node) {
    if (const auto name = node.find("name"))
        object.setName(std::string(*name));
    if (const auto tag = node.find("tag"))
        object.setTag(std::string(*tag));
    if (const auto active = node.find("active"))
        object.setActive(parseValue<bool>(*active));
    if (const auto index = node.find("index"))
        object.setSiblingIndex(parseValue<int>(*index));
    applyPlacement(object, node);
    // Reaches the children that "use" brought in. The node's own children do not exist yet; they
    // take the layer over in buildChild().
    if (const auto layer = node.find("layer"))
        setLayerOfTree(object, toInt(parseValue<eLayer>(*layer)));
}

// A component that the included template already has is changed, not added again.
Component& findOrAdd(Object& object, std::string_view typeName) {
    const ComponentType* type = findComponentType(typeName);
    if (!type)
        fail("there is no component \"{}\"", typeName);
    // Types are compared by address. Two elements of one type under the same object therefore set
    // fields of a single component.
    for (int i = 0; i < object.componentCount(); ++i)
        if (&object.component(i).componentType() == type)
            return object.component(i);
    return object.add(*type);
}

void parseField(Component& component, const XmlNode::Attribute& attribute) {
    if (attribute.name == "enabled")
        component.setEnabled(parseValue<bool>(attribute.value));
    else
        component.fieldList().parseField(component.fieldOwner(), attribute.name, attribute.value, &component.object());
}

// An attribute that an object does not have itself is a field of the one component that has it.
Component& componentWithField(Object& object, std::string_view field) {
    Component* found = nullptr;
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        if (!component.findField(field))
            continue;
        // The search goes on after a match, since a name that two components share is an error
        // rather than a win for the first.
        if (found)
            fail("both {} and {} have a field \"{}\"", found->fieldList().name, component.fieldList().name, field);
        found = &component;
    }
    if (!found)
        fail("no component of \"{}\" has a field \"{}\"", object.name(), field);
    return *found;
}

// With a component every attribute is a field; without one, the node is an object's and the
// attributes it handles itself are skipped.
void readFields(const XmlNode& node, Object& object, Component* component) {
    for (const XmlNode::Attribute& attribute : node.attributes()) {
        if (component)
            parseField(*component, attribute);
        else if (!isObjectAttribute(attribute.name))
            parseField(componentWithField(object, attribute.name), attribute);
    }
    if (component)
        component->fieldList().readFieldElements(component->fieldOwner(), node, &object);
}

} // namespace

template <class Action>
void TemplateReader::forEachSource(Action action) {
    for (const Source& source : m_sources) {
        try {
            source.node.blame([&] { action(source); });
        } catch (const AssetError& error) {
            // An error inside an included template is raised again from the outermost including
            // node, with the first message as its text.
            if (!source.includedBy)
                throw;
            source.includedBy->fail(error.what());
        }
    }
}

std::unique_ptr<Object> TemplateReader::read(const XmlNode& root) {
    if (root.name() != "Object" && root.name() != "Scene")
        root.fail("a template starts with <Object> or <Scene>");
    auto object = Object::makePrototype(std::filesystem::path(root.file()).stem());
    build(*object, root);
    forEachSource([](const Source& source) { readFields(source.node, *source.object, source.component); });

    // A component set by both a template and an edit has two sources. It is validated once, after
    // all its fields are in.
    std::set<Component*> validated;
    forEachSource([&](const Source& source) {
        if (source.component && validated.insert(source.component).second)
            source.component->validate();
    });
    return object;
}

void TemplateReader::build(Object& object, const XmlNode& node) {
    // The root is built at nesting 0, so 100 levels pass and the 101st fails. An included root
    // counts as a level of its own.
    if (m_nesting == deepestNesting)
        node.fail(fmt::format("objects are nested more than {} deep", deepestNesting));
    ++m_nesting;
    // The include comes first, so that the attributes and children of this node act on what it
    // brought in.
    if (const auto path = node.find("use"))
        include(object, node, *path);
    node.blame([&] { applyObjectAttributes(object, node); });
    remember(node, object, nullptr);
    for (const XmlNode& child : node.children())
        child.blame([&] { buildChild(object, child); });
    --m_nesting;
}

void TemplateReader::include(Object& object, const XmlNode& node, std::string_view path) {
    const auto included = service<Resources>().readXml(path);
    if (!included)
        node.fail(fmt::format("there is no template \"{}\"", path));
    // A cycle is found by depth alone: with 32 includes open, the next one fails.
    if (m_includes.size() == deepestInclude)
        node.fail(fmt::format("\"{}\" includes itself", path));

    // The included root may set a name of its own. A name the object had before is put back; an
    // unnamed object keeps the template's.
    const std::string ownName = object.name();
    m_includes.push_back(node);
    build(object, *included);
    m_includes.pop_back();
    if (!ownName.empty())
        object.setName(ownName);
}

void TemplateReader::buildChild(Object& object, const XmlNode& child) {
    if (child.name() == "Object") {
        Object& added = *Object::create(std::string(child.find("name").value_or("")), object);
        added.setLayer(object.layer());
        build(added, child);
    } else if (child.name() == "Edit") {
        // An edit builds on an object that is already there, so it can change attributes, add
        // children or include a template into it.
        build(object.resolveBelow(child.require("path")), child);
    } else {
        // Elements inside a component are not built here; readFields() reads them later.
        remember(child, object, &findOrAdd(object, child.name()));
    }
}

void TemplateReader::remember(const XmlNode& node, Object& object, Component* component) {
    m_sources.push_back({node, &object, component, m_includes.empty() ? std::nullopt : std::optional(m_includes[0])});
}

} // namespace Engine
