/*
 * Binds one animated property to an object or to a component's field, and converts its values to
 * and from Vec4. The constructor finds the target and records its current value as the rest value,
 * which relative keys build on and to which a player returns the property. Parsing happens while
 * clips are read; blend and write run during playback and look up no names. Sprites travel as
 * indices, so parse and write must be given the same sprite table.
 */
#include "engine/animation/Channel.h"

#include "engine/assets/Placement.h"
#include "engine/scene/UiRect.h"

#include <cstring>

namespace Engine {
namespace {

Vec4 numbersOf(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// A sprite not yet in the table is appended: the third different one gets index 2. Indices stay
// valid because entries are only added.
Vec4 indexOf(const Asset<Sprite>& sprite, SpriteTable& sprites) {
    const auto index = std::ranges::find(sprites, sprite) - sprites.begin();
    if (index == std::ssize(sprites))
        sprites.push_back(sprite);
    return Vec4(static_cast<float>(index));
}

// The same angles between -180 and 180.
Vec4 shortest(Vec4 degrees) {
    // 270 becomes 270 - 360 * round(0.75) = -90.
    return degrees - 360.f * glm::round(degrees / 360.f);
}

Vec4 parseNumbers(std::string_view text, std::size_t count) {
    const auto parts = words(text);
    if (parts.size() != count)
        fail("\"{}\" is not {} number(s)", text, count);
    Vec4 numbers(0);
    for (int i = 0; i < std::ssize(parts); ++i)
        numbers[i] = parseValue<float>(parts[i]);
    return numbers;
}

Component& componentOfClass(const Object& object, std::string_view className) {
    for (int i = 0; i < object.componentCount(); ++i)
        if (object.component(i).fieldList().isA(className))
            return object.component(i);
    fail("\"{}\" has no {}", object.name(), className);
}

} // namespace

Channel::Channel(Object& object, std::string_view property, SpriteTable& sprites) : m_object(object) {
    // A dot separates a component's class from its field; a property without one belongs to the
    // object's pose.
    if (const auto dot = property.find('.'); dot != property.npos)
        bindField(property.substr(0, dot), property.substr(dot + 1), sprites);
    else
        bindPose(property);
}

void Channel::bindPose(std::string_view property) {
    const Object& object = *m_object;
    if (property == "pos" || property == "move") {
        m_kind = Kind::Position;
        m_rest = object.hasRect() ? Vec4(object.rect().anchoredPosition(), 0, 0) : Vec4(object.localPosition(), 0);
    } else if (property == "rot" || property == "turn") {
        m_kind = Kind::Rotation;
        m_rest = shortest(Vec4(object.localEulerAngles(), 0));
    } else if (property == "scale" || property == "grow") {
        m_kind = Kind::Scale;
        m_rest = Vec4(object.localScale(), 0);
    } else if (property == "size") {
        m_kind = Kind::Size;
        m_rest = Vec4(object.rect().sizeDelta(), 0, 0);
    } else if (property == "active") {
        m_kind = Kind::Active;
        m_rest = Vec4(object.isActiveSelf());
    } else {
        fail("a track cannot key \"{}\"", property);
    }
    // Relies on Position, Rotation and Scale standing first in Kind, just as isStepped relies on
    // Active, Flag and Sprite standing last.
    m_isBone = m_kind <= Kind::Scale && !object.hasRect();
}

void Channel::bindField(std::string_view className, std::string_view fieldName, SpriteTable& sprites) {
    m_component = componentOfClass(*m_object, className);
    const RecordType::Place field = m_component->findField(fieldName);
    if (!field)
        fail("{} has no field \"{}\"", className, fieldName);
    // Kept as an offset instead of a pointer, so that after remap it finds the same field in the
    // clone's component.
    m_offset = static_cast<char*>(field.value) - reinterpret_cast<char*>(m_component.get());

    m_numberCount = field.as<float>() ? 1 : field.as<Vec2>() ? 2 : field.as<Vec3>() ? 3 : field.as<Vec4>() ? 4 : 0;
    if (m_numberCount > 0) {
        m_kind = Kind::Numbers;
        // Copies only the numbers that the field has; the others stay 0.
        std::memcpy(static_cast<void*>(&m_rest), field.value, m_numberCount * sizeof(float));
    } else if (const Color* color = field.as<Color>()) {
        m_kind = Kind::Color;
        m_rest = numbersOf(*color);
    } else if (const bool* flag = field.as<bool>()) {
        m_kind = Kind::Flag;
        m_rest = Vec4(*flag);
    } else if (const auto* sprite = field.as<Asset<Sprite>>()) {
        m_kind = Kind::Sprite;
        m_rest = indexOf(*sprite, sprites);
    } else {
        fail("{}.{} is not a float, vector, colour, bool or sprite", className, fieldName);
    }
}

bool Channel::isSameAs(const Channel& other) const {
    // The rest value is left out. Pose channels have no component and offset 0, so their object
    // and kind tell them apart.
    return m_object == other.m_object && m_component == other.m_component && m_kind == other.m_kind &&
           m_offset == other.m_offset;
}

void Channel::remap(const CloneMap& clones) {
    // The rest value is kept, so a clone returns to the values recorded from the template.
    m_object = clones.remap(m_object);
    m_component = clones.remap(m_component);
}

Vec4 Channel::parse(std::string_view property, std::string_view text, SpriteTable& sprites) const {
    switch (m_kind) {
    case Kind::Position: {
        const Vec4 given(parseValue<Vec3>(text), 0);
        // "move" adds to the rest position: rest (1, 2, 0) and a key of (3, 0, 0) give (4, 2, 0).
        // A "pos" of two numbers keeps the rest z.
        return property == "move" ? m_rest + given : words(text).size() == 2 ? Vec4(Vec2(given), m_rest.z, 0) : given;
    }
    case Kind::Rotation: return Vec4(parseAngles(text), 0) + (property == "turn" ? m_rest : Vec4(0));
    // "grow" multiplies: a rest scale of 2 and a key of 1.5 give 3 on that axis.
    case Kind::Scale: return Vec4(parseScale(text), 0) * (property == "grow" ? m_rest : Vec4(1));
    case Kind::Size: return parseNumbers(text, 2);
    case Kind::Numbers: return parseNumbers(text, m_numberCount);
    case Kind::Color: return numbersOf(Color::parse(text));
    case Kind::Sprite: return indexOf(parseValue<Asset<Sprite>>(text), sprites);
    default: return Vec4(parseValue<bool>(text));
    }
}

Vec4 Channel::blend(Vec4 from, Vec4 to, float weight) const {
    if (isStepped())
        return to;
    // Measured back from `to`, so weight 1 gives exactly `to`. Rotations take the short way round:
    // from 350 to 10 the difference 340 becomes -20, and weight 0.25 gives 10 - 20 * 0.75 = -5,
    // which is the same angle as 355.
    return to + (m_kind == Kind::Rotation ? shortest(from - to) : from - to) * (1 - weight);
}

void Channel::write(Vec4 value, const SpriteTable& sprites) const {
    Object* object = m_object.get();
    if (!object)
        return;
    switch (m_kind) {
    case Kind::Position: return m_isBone ? object->setLocalPosition(value) : object->rect().setAnchoredPosition(value);
    case Kind::Rotation: return object->setLocalEulerAngles(value);
    case Kind::Scale: return object->setLocalScale(value);
    case Kind::Size: return object->rect().setSizeDelta(value);
    case Kind::Active: return object->setActive(value.x != 0);
    default: return writeField(value, sprites);
    }
}

void Channel::writeField(Vec4 value, const SpriteTable& sprites) const {
    // A component can be destroyed while its object lives on, so it is checked separately from the
    // object.
    if (!m_component)
        return;
    void* field = reinterpret_cast<char*>(m_component.get()) + m_offset;
    switch (m_kind) {
    case Kind::Color: *static_cast<Color*>(field) = {value.x, value.y, value.z, value.w}; break;
    case Kind::Flag: *static_cast<bool*>(field) = value.x != 0; break;
    case Kind::Sprite: *static_cast<Asset<Sprite>*>(field) = sprites[static_cast<std::size_t>(value.x)]; break;
    // Only Kind::Numbers gets here, as write handles the pose kinds itself.
    default: std::memcpy(field, &value.x, m_numberCount * sizeof(float));
    }
}

} // namespace Engine
