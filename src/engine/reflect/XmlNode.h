#pragma once

#include "engine/core/Error.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// An element of an XML source that knows its file and line. Texts live as long as any node of the document.
class XmlNode {
public:
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };

    // The root element; throws an AssetError for malformed XML.
    static XmlNode parse(std::string file, std::string source);

    std::string_view name() const;
    std::string_view text() const;
    std::vector<XmlNode> children() const;
    std::vector<Attribute> attributes() const;
    std::optional<std::string_view> find(std::string_view attribute) const;
    std::string_view require(std::string_view attribute) const;
    // Fails on any attribute that is not listed.
    void allowOnly(std::initializer_list<std::string_view> attributes) const;

    const std::string& file() const;
    int line() const;
    [[noreturn]] void fail(std::string_view message) const { throw AssetError(file(), line(), message); }

    // Runs `action`; a failure that names no place yet is blamed on this element.
    template <class Action>
    decltype(auto) blame(Action&& action) const {
        try {
            return action();
        } catch (const AssetError&) {
            throw;
        } catch (const std::exception& error) {
            fail(error.what());
        }
    }

private:
    struct Document;
    XmlNode(std::shared_ptr<const Document> document, void* element)
        : m_document(std::move(document)), m_element(element) {}

    std::shared_ptr<const Document> m_document;
    void* m_element;
};

} // namespace Engine
