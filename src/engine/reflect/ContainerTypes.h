/*
 * Gives lists, sets, maps, optionals and shared pointers their reading, writing and copying
 * through untyped pointers. The items or the held value are handed to the ValueType of the inner
 * type, so nested containers recurse without code of their own. Lists are built aside and then
 * assigned, maps are cleared and filled in place, and nullable holders get a fresh value that is
 * read into afterwards.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/Text.h"
#include "engine/reflect/ScalarTypes.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// A JSON array. In a template, a comma-separated attribute or an element with one child per item. Reading replaces
// the items.
template <class List>
class ListType : public AssignedType<List> {
public:
    static ListType make() { return {}; }

    void writeJson(const void* value, JsonWriter& writer) const override {
        writer.beginArray();
        for (const Item& item : this->as(value))
            itemType().writeJson(&item, writer);
        writer.endArray();
    }
    void readJson(void* value, const JsonValue& json) const override {
        fill(value, json.items(), [](Item& item, const JsonValue& source) { itemType().readJson(&item, source); });
    }
    void parse(void* value, std::string_view text, Object* owner) const override {
        // Empty text is a case of its own: it means no items, not one empty item. Items are
        // trimmed, so "a, b" gives "a" and "b".
        fill(value, text.empty() ? std::vector<std::string_view>() : split(text, ','),
             [&](Item& item, std::string_view source) { itemType().parse(&item, trimmed(source), owner); });
    }
    void readXml(void* value, const XmlNode& node, Object* owner) const override {
        // An element without children is not taken for an empty list here; the general reading of
        // a value decides what it means.
        if (node.children().empty())
            return ValueType::readXml(value, node, owner);
        fill(value, node.children(),
             [&](Item& item, const XmlNode& child) { itemType().readXml(&item, child, owner); });
    }
    void copy(void* to, const void* from, const CloneMap* clones) const override {
        fill(to, this->as(from), [&](Item& item, const Item& source) { itemType().copy(&item, &source, clones); });
    }

private:
    using Item = typename List::value_type;
    static const ValueType& itemType() { return valueType<Item>(); }

    // Builds the new list apart from the old one and assigns it last, so an exception from `read`
    // leaves the target as it was.
    template <class Sources, class Read>
    static void fill(void* value, const Sources& sources, Read read) {
        List list;
        for (const auto& source : sources) {
            // Starting from a value-initialised item means that a record whose source omits a
            // field keeps that field's default.
            Item item{};
            read(item, source);
            // A container without push_back, such as a set, takes its items through insert.
            if constexpr (requires { list.push_back(item); })
                list.push_back(std::move(item));
            else
                list.insert(std::move(item));
        }
        *static_cast<List*>(value) = std::move(list);
    }
};

template <class T>
struct ValueTypeOf<std::vector<T>> : ListType<std::vector<T>> {};
template <class T>
struct ValueTypeOf<OrderedSet<T>> : ListType<OrderedSet<T>> {};

// A JSON object whose keys are spelt as in a template.
template <class Key, class Value>
struct ValueTypeOf<OrderedMap<Key, Value>> : AssignedType<OrderedMap<Key, Value>> {
    static ValueTypeOf make() { return {}; }

    void writeJson(const void* map, JsonWriter& writer) const override {
        writer.beginObject();
        for (const auto& [key, value] : this->as(map)) {
            // readJson() turns this spelling back with parseValue, so a key type needs both, and
            // they must agree.
            writer.key(fmt::format("{}", key));
            valueType<Value>().writeJson(&value, writer);
        }
        writer.endObject();
    }
    void readJson(void* map, const JsonValue& json) const override {
        // Clearing comes first, so entries that the JSON does not mention are gone afterwards. The
        // loop then makes each entry through operator[] and reads into it in place.
        this->as(map).clear();
        for (const auto& [key, value] : json.members())
            valueType<Value>().readJson(&this->as(map)[parseValue<Key>(key)], value);
    }
    // The two maps must be different objects, since clearing the target would otherwise empty the
    // source before the loop.
    void copy(void* to, const void* from, const CloneMap* clones) const override {
        this->as(to).clear();
        for (const auto& [key, value] : this->as(from))
            valueType<Value>().copy(&this->as(to)[key], &value, clones);
    }
};

// A value that may be absent (null in JSON). Reading makes a new one. Copies share a const value and duplicate any
// other.
template <class Holder, class T>
class NullableType : public AssignedType<Holder> {
public:
    static NullableType make() { return {}; }

    void writeJson(const void* value, JsonWriter& writer) const override {
        if (const Holder& holder = this->as(value))
            heldType().writeJson(&*holder, writer);
        else
            writer.null();
    }
    // A null in a record's field does not get this far: RecordType::readJson skips it, and the
    // holder keeps what it had.
    void readJson(void* value, const JsonValue& json) const override { heldType().readJson(renew(value), json); }
    void parse(void* value, std::string_view text, Object* owner) const override {
        heldType().parse(renew(value), text, owner);
    }
    void readXml(void* value, const XmlNode& node, Object* owner) const override {
        heldType().readXml(renew(value), node, owner);
    }
    void copy(void* to, const void* from, const CloneMap* clones) const override {
        // An absent value also takes the plain assignment, which empties the target. Two holders
        // of one non-const value end up with separate copies, because renew() makes a new one for
        // each.
        if (const Holder& holder = this->as(from); holder && !std::is_const_v<T>)
            heldType().copy(renew(to), &*holder, clones);
        else
            this->as(to) = holder;
    }

private:
    using Held = std::remove_const_t<T>;
    static const ValueType& heldType() { return valueType<Held>(); }

    // Puts a default-made value into the holder and returns it for the caller to fill.
    static Held* renew(void* value) {
        Holder& holder = *static_cast<Holder*>(value);
        if constexpr (std::is_same_v<Holder, std::optional<T>>) {
            return &holder.emplace();
        } else {
            // A new object is made instead of writing into the old one, so other owners of the old
            // value see no change. It is filled through the non-const pointer even when the holder
            // itself gives only const access.
            const auto fresh = std::make_shared<Held>();
            holder = fresh;
            return fresh.get();
        }
    }
};

template <class T>
struct ValueTypeOf<std::shared_ptr<T>> : NullableType<std::shared_ptr<T>, T> {};
template <class T>
struct ValueTypeOf<std::optional<T>> : NullableType<std::optional<T>, T> {};

} // namespace Engine
