/*
 * Parses an SVG, checks it, and keeps the source text beside the tree so that a fault can be
 * traced from a byte offset to a line. The constructor refuses broken markup, a foreign root and
 * repeated attributes. Linking then copies in the shared definitions and checks references, while
 * `excerpt` writes out a smaller document without changing this one.
 */
#include "SvgFile.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace Bake {
namespace {

// The id in href="#id" or in "url(#id)"; empty when the attribute refers to none.
std::string_view referenceIn(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
        return value.substr(1);
    // "url(#glow)" gives "glow". The view points into the attribute's own text and lasts only as
    // long as that does.
    const std::string_view opening = "url(#";
    const auto start = value.find(opening);
    if (start == value.npos)
        return {};
    const std::string_view rest = value.substr(start + opening.size());
    return rest.substr(0, rest.find(')'));
}

bool hasId(pugi::xml_node node) {
    return node.attribute("id");
}

// An element with an id is copied whole, as something may refer to it or to its contents. A sprite
// with no id on or below it is dropped. Anything else is copied as a shell with its attributes,
// and its children are decided one by one.
void copyReachable(pugi::xml_node from, pugi::xml_node into) {
    if (hasId(from) || from.type() != pugi::node_element) {
        into.append_copy(from);
    } else if (!from.attribute("data-sprite") || from.find_node(hasId)) {
        pugi::xml_node copy = into.append_child(from.name());
        for (const pugi::xml_attribute attribute : from.attributes())
            copy.append_copy(attribute);
        for (const pugi::xml_node child : from.children())
            copyReachable(child, copy);
    }
}

} // namespace

SvgFile::SvgFile(const Path& file) : m_file(file), m_source(Engine::readFile(file)) {
    if (const auto result = m_document.load_buffer(m_source.data(), m_source.size()); !result)
        failAt(result.offset, result.description());
    if (root().name() != std::string_view("svg"))
        fail(root(), "the outermost element must be <svg>");
    if (!root().attribute("xmlns"))
        root().append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    // pugixml accepts repeated attributes, but looking one up by name finds the first, so a second
    // of the same name differs from what the lookup returns.
    for (const pugi::xml_node element : elements())
        for (const pugi::xml_attribute attribute : element.attributes())
            if (element.attribute(attribute.name()) != attribute)
                fail(element, fmt::format("{} is given twice", attribute.name()));
}

std::vector<pugi::xml_node> SvgFile::elements() const {
    std::vector<pugi::xml_node> found;
    m_document.find_node([&](pugi::xml_node node) {
        if (node.type() == pugi::node_element)
            found.push_back(node);
        // Never reporting a match makes `find_node` visit the whole tree.
        return false;
    });
    return found;
}

std::string SvgFile::excerpt() const {
    pugi::xml_document copy;
    copyReachable(root(), copy);
    std::ostringstream stream;
    copy.save(stream, "", pugi::format_raw);
    return stream.str();
}

void SvgFile::link(const std::vector<SvgFile>& shared) {
    // Gathered before the definitions are added, so that only this file's elements are checked and
    // a fault has a place in its text.
    const auto own = elements();
    // Last in the file, because of two elements with one id the first counts.
    pugi::xml_node definitions = root().append_child("defs");
    for (const SvgFile& file : shared)
        for (const pugi::xml_node child : file.root().children())
            definitions.append_copy(child);

    // The empty id is there from the start because `referenceIn` returns it for attributes that
    // refer to nothing.
    std::set<std::string_view> ids{""};
    for (const pugi::xml_node element : elements())
        ids.insert(element.attribute("id").value());
    for (const pugi::xml_node element : own)
        for (const pugi::xml_attribute attribute : element.attributes())
            if (const auto id = referenceIn(attribute); !ids.contains(id))
                fail(element, fmt::format("nothing has the id \"{}\"", id));
}

std::optional<std::vector<double>> SvgFile::numbers(pugi::xml_node element, const char* name, std::size_t count) const {
    // Afterwards `element` is the one that holds the attribute, so a fault points there and not at
    // the descendant that was asked about.
    while (element && !element.attribute(name))
        element = element.parent();
    if (!element)
        return std::nullopt;
    std::vector<double> values;
    // A word that is no number becomes NaN and fails the check below, instead of shortening the
    // list unnoticed.
    for (const auto word : Engine::words(element.attribute(name).value()))
        values.push_back(Engine::toNumber<double>(word).value_or(NAN));
    if (values.size() != count || !std::ranges::all_of(values, [](double value) { return std::isfinite(value); }))
        fail(element, fmt::format("{} needs {} number{}", name, count, count == 1 ? "" : "s"));
    return values;
}

void SvgFile::fail(pugi::xml_node element, std::string_view message) const {
    failAt(element.offset_debug(), message);
}

void SvgFile::failAt(std::ptrdiff_t offset, std::string_view message) const {
    const auto breaks = std::ranges::count(std::string_view(m_source).substr(0, offset), '\n');
    throw Engine::AssetError(m_file.string(), static_cast<int>(breaks) + 1, message);
}

} // namespace Bake
