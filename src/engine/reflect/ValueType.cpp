/*
 * Holds the fallbacks for values that lack a form of their own: JSON output is null, while reading
 * from JSON or an attribute throws.
 */
#include "engine/reflect/ValueType.h"

#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/XmlNode.h"

namespace Engine {

void ValueType::writeJson(const void*, JsonWriter& writer) const {
    writer.null();
}

void ValueType::readJson(void*, const JsonValue&) const {
    fail("this kind of value cannot be read from JSON");
}

void ValueType::parse(void*, std::string_view, Object*) const {
    fail("this kind of value is written as an element, not as an attribute");
}

void ValueType::readXml(void* value, const XmlNode& node, Object* owner) const {
    node.allowOnly({});
    // Calls the derived type's parse; blame adds this element's file and line to a failure.
    node.blame([&] { parse(value, node.text(), owner); });
}

} // namespace Engine
