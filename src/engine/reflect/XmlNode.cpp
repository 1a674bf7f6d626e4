/*
 * Wraps a pugixml tree in light handles that can tell the file and line they stand on. Parsing
 * fills one Document, and the nodes handed out from the root down share its ownership, so the
 * texts they return stay valid while one of them lives. require and allowOnly report a problem
 * through fail, which works out the line from the element's offset in the source.
 */
#include "engine/reflect/XmlNode.h"

#include "engine/core/Text.h"

#include <pugixml.hpp>

#include <algorithm>

namespace Engine {
namespace {

pugi::xml_node nodeOf(void* element) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(element));
}

} // namespace

struct XmlNode::Document {
    std::string file;
    // Kept beside the tree because load_buffer parses a copy of its own; this text stays
    // unchanged, so offsets into it can be turned into lines.
    std::string source;
    pugi::xml_document xml;

    int lineAt(std::ptrdiff_t offset) const {
        const auto before = std::string_view(source).substr(0, static_cast<std::size_t>(offset));
        return 1 + static_cast<int>(std::ranges::count(before, '\n'));
    }
};

XmlNode XmlNode::parse(std::string file, std::string source) {
    const auto document = std::make_shared<Document>();
    document->file = std::move(file);
    document->source = std::move(source);
    const auto result = document->xml.load_buffer(document->source.data(), document->source.size(), pugi::parse_default,
                                                  pugi::encoding_utf8);
    if (!result)
        throw AssetError(document->file, document->lineAt(result.offset), result.description());
    return {document, document->xml.document_element().internal_object()};
}

std::string_view XmlNode::name() const {
    return nodeOf(m_element).name();
}

std::string_view XmlNode::text() const {
    // child_value takes the first text or CDATA child and leaves out later ones.
    return trimmed(nodeOf(m_element).child_value());
}

std::vector<XmlNode> XmlNode::children() const {
    std::vector<XmlNode> found;
    for (const pugi::xml_node& child : nodeOf(m_element))
        if (child.type() == pugi::node_element)
            found.push_back({m_document, child.internal_object()});
    return found;
}

std::vector<XmlNode::Attribute> XmlNode::attributes() const {
    std::vector<Attribute> found;
    for (const pugi::xml_attribute& attribute : nodeOf(m_element).attributes())
        found.push_back({attribute.name(), attribute.value()});
    return found;
}

// An attribute that is present but empty gives an empty view, which is not the same as nullopt.
std::optional<std::string_view> XmlNode::find(std::string_view attribute) const {
    for (const pugi::xml_attribute& candidate : nodeOf(m_element).attributes())
        if (candidate.name() == attribute)
            return candidate.value();
    return std::nullopt;
}

std::string_view XmlNode::require(std::string_view attribute) const {
    const auto value = find(attribute);
    if (!value)
        fail(fmt::format("<{}> needs the attribute \"{}\"", name(), attribute));
    return *value;
}

void XmlNode::allowOnly(std::initializer_list<std::string_view> allowed) const {
    for (const Attribute& attribute : attributes())
        if (std::ranges::find(allowed, attribute.name) == allowed.end())
            fail(fmt::format("<{}> has no attribute \"{}\"", name(), attribute.name));
}

const std::string& XmlNode::file() const {
    return m_document->file;
}

int XmlNode::line() const {
    return m_document->lineAt(nodeOf(m_element).offset_debug());
}

} // namespace Engine
