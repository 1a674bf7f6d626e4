#pragma once

#include "Sources.h"

#include <pugixml.hpp>

#include <optional>

namespace Bake {

// An SVG source as a tree, which can point at the line of any of its elements.
class SvgFile {
public:
    explicit SvgFile(const Path& file);

    pugi::xml_node root() const { return m_document.document_element(); }
    // In the file's order, the root first.
    std::vector<pugi::xml_node> elements() const;
    // The text without the sprites that no id leads to: parsing is most of a large sheet's cost.
    std::string excerpt() const;

    // Adds the definitions of the shared files, and checks that everything this file refers to now exists.
    void link(const std::vector<SvgFile>& shared);

    // The attribute of the element, or of its nearest ancestor that has it, as `count` numbers.
    std::optional<std::vector<double>> numbers(pugi::xml_node element, const char* name, std::size_t count) const;

    [[noreturn]] void fail(pugi::xml_node element, std::string_view message) const;

private:
    [[noreturn]] void failAt(std::ptrdiff_t offset, std::string_view message) const;

    Path m_file;
    std::string m_source;
    pugi::xml_document m_document;
};

} // namespace Bake
