/*
 * Walks a record's lists of fields and bases to write, read, copy and look up members by name. A
 * base is reached by casting the pointer and a field by adding its offset; the field's own
 * ValueType does the rest, so nested records recurse. Lookups try a class's own members before its
 * bases, while writing and copying take the bases first. JSON reading skips unknown names, whereas
 * XML reading fails on them.
 */
#include "engine/reflect/RecordType.h"

#include "engine/reflect/JsonValue.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/XmlNode.h"

#include <algorithm>

namespace Engine {
namespace {

// The offset counts from the start of the class that lists the field, so `record` must already
// point at that class and not at one derived from it.
void* at(const void* record, const RecordType::Field& field) {
    return static_cast<char*>(const_cast<void*>(record)) + field.offset;
}

// A base need not start where the record does, as with the second of two bases, so the pointer has
// to go through a real cast.
void* at(const void* record, const RecordType::Base& base) {
    return base.cast(const_cast<void*>(record));
}

// Puts the field's name in front of a failure that names no place yet.
template <class Action>
void inField(std::string_view name, Action&& action) {
    try {
        action();
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        fail("{}: {}", name, error.what());
    }
}

} // namespace

bool RecordType::isA(std::string_view className) const {
    return name == className || std::ranges::any_of(bases, [&](const Base& base) { return base.type->isA(className); });
}

RecordType::Place RecordType::findField(void* record, std::string_view fieldName) const {
    for (const Field& field : fields)
        if (field.name == fieldName)
            return {at(record, field), &field.type()};
    for (const Base& base : bases)
        if (const Place place = base.type->findField(at(record, base), fieldName))
            return place;
    // An empty place tests as false: requireField() turns it into an error, and readJson() skips
    // the member.
    return {};
}

RecordType::Place RecordType::requireField(void* record, std::string_view fieldName) const {
    const Place place = findField(record, fieldName);
    if (!place)
        fail("{} has no field \"{}\"", name, fieldName);
    return place;
}

// Methods registered through Fields parse the argument while the call is made, so bad text fails
// here and not when the handler runs. The call keeps the bare record pointer, so the record must
// outlive it.
std::function<void()> RecordType::findMethod(void* record, std::string_view methodName,
                                             std::string_view argument) const {
    for (const Method& method : methods)
        if (method.name == methodName)
            return method.makeCall(record, argument);
    for (const Base& base : bases)
        if (auto call = base.type->findMethod(at(record, base), methodName, argument))
            return call;
    return {};
}

void RecordType::writeFields(const void* record, JsonWriter& writer) const {
    // Base fields go into the same JSON object without brackets of their own, and findField()
    // reaches them there again on reading.
    for (const Base& base : bases)
        base.type->writeFields(at(record, base), writer);
    for (const Field& field : fields) {
        writer.key(field.name);
        field.type().writeJson(at(record, field), writer);
    }
}

void RecordType::writeJson(const void* record, JsonWriter& writer) const {
    writer.beginObject();
    writeFields(record, writer);
    writer.endObject();
}

void RecordType::readJson(void* record, const JsonValue& json) const {
    for (const auto& member : json.members())
        if (const Place place = findField(record, member.first); place && !member.second.isNull())
            inField(member.first, [&] { place.type->readJson(place.value, member.second); });
}

void RecordType::parse(void* record, std::string_view text, Object* owner) const {
    if (parseText)
        parseText(record, text);
    else
        ValueType::parse(record, text, owner);
}

void RecordType::parseField(void* record, std::string_view fieldName, std::string_view text, Object* owner) const {
    const Place place = requireField(record, fieldName);
    inField(fieldName, [&] { place.type->parse(place.value, text, owner); });
}

void RecordType::readFieldElements(void* record, const XmlNode& node, Object* owner) const {
    for (const XmlNode& child : node.children())
        child.blame([&] {
            // An element's name picks the field, and its content becomes the value.
            const Place place = requireField(record, child.name());
            place.type->readXml(place.value, child, owner);
        });
}

void RecordType::readXml(void* record, const XmlNode& node, Object* owner) const {
    // An element with text spells the record as a single value, so its attributes and children are
    // not read here.
    if (!node.text().empty())
        return ValueType::readXml(record, node, owner);
    // Attributes come before child elements, so if both name the same field, the element is
    // applied last.
    for (const XmlNode::Attribute& attribute : node.attributes())
        node.blame([&] { parseField(record, attribute.name, attribute.value, owner); });
    readFieldElements(record, node, owner);
}

// Both pointers must be of this very record type. Members that are not listed as fields keep their
// value in the target.
void RecordType::copy(void* to, const void* from, const CloneMap* clones) const {
    for (const Base& base : bases)
        base.type->copy(at(to, base), at(from, base), clones);
    for (const Field& field : fields)
        field.type().copy(at(to, field), at(from, field), clones);
}

} // namespace Engine
