#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace Engine {

// The sprites that a tree's clips show. A sprite channel's value is an index into them.
using SpriteTable = std::vector<Asset<Sprite>>;

// One property of one object that clips key. Whatever its type, its values travel as four numbers.
class Channel {
public:
    // `property` is an attribute of a <Track>. Throws when the object has no such thing.
    Channel(Object& object, std::string_view property, SpriteTable& sprites);

    bool isSameAs(const Channel& other) const;
    void remap(const CloneMap& clones);

    Ref<Object> object() const { return m_object; }
    // Whether it is part of the local pose of an object without a rect.
    bool isBone() const { return m_isBone; }
    // Whether it has no values between two keys.
    bool isStepped() const { return m_kind >= Kind::Active; }
    Vec4 rest() const { return m_rest; }

    // A key's value, with a relative one applied to the rest value.
    Vec4 parse(std::string_view property, std::string_view text, SpriteTable& sprites) const;
    Vec4 blend(Vec4 from, Vec4 to, float weight) const;
    // Nothing happens once its object or component is destroyed.
    void write(Vec4 value, const SpriteTable& sprites) const;

private:
    enum class Kind : std::uint8_t { Position, Rotation, Scale, Size, Numbers, Color, Active, Flag, Sprite };

    void bindPose(std::string_view property);
    void bindField(std::string_view className, std::string_view fieldName, SpriteTable& sprites);
    void writeField(Vec4 value, const SpriteTable& sprites) const;

    Ref<Object> m_object;
    Ref<Component> m_component;
    // Of the field, from the component's address.
    std::ptrdiff_t m_offset = 0;
    Vec4 m_rest{0};
    Kind m_kind = Kind::Position;
    std::uint8_t m_numberCount = 0;
    bool m_isBone = false;
};

} // namespace Engine
