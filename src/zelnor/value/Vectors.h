/*
 * Holds coordinates as plain named fields that reflection can store, and converts them to and from
 * the engine's vector types. Text is read by the engine's own parser for the matching vector and
 * then copied field by field. Conversions from engine vectors are explicit, so none happens
 * unnoticed in a call.
 */
#pragma once

#include "engine/reflect/Fields.h"

// Plain vectors for stored data.
namespace Zelnor {
using namespace Engine;

struct Int2 {
    static void describe(Fields<Int2>& f) { f("x", &Int2::x)("y", &Int2::y); }
    static Int2 parse(std::string_view text) {
        const auto v = parseValue<IVec2>(text);
        return {v.x, v.y};
    }

    // The product must fit in an int, as must the sum and the difference below.
    int multi() const { return x * y; }
    int sum() const { return x + y; }
    int sub() const { return x - y; }
    bool operator==(const Int2&) const = default;

    int x = 0;
    int y = 0;
};

struct SVector2 {
    static void describe(Fields<SVector2>& f) { f("x", &SVector2::x)("y", &SVector2::y); }
    static SVector2 parse(std::string_view text) { return SVector2(parseValue<Vec2>(text)); }

    SVector2() = default;
    SVector2(float x, float y) : x(x), y(y) {}
    explicit SVector2(Vec2 v) : x(v.x), y(v.y) {}
    // Drops z, and toVector3 puts 0 in its place: (1, 2, 5) comes back as (1, 2, 0).
    explicit SVector2(Vec3 v) : x(v.x), y(v.y) {}

    Vec2 toVector2() const { return {x, y}; }
    Vec3 toVector3() const { return {x, y, 0}; }

    float x = 0;
    float y = 0;
};

struct SVector3 {
    static void describe(Fields<SVector3>& f) { f("x", &SVector3::x)("y", &SVector3::y)("z", &SVector3::z); }
    static SVector3 parse(std::string_view text) { return SVector3(parseValue<Vec3>(text)); }

    SVector3() = default;
    SVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit SVector3(Vec3 v) : x(v.x), y(v.y), z(v.z) {}

    Vec3 toVector3() const { return {x, y, z}; }

    float x = 0;
    float y = 0;
    float z = 0;
};

} // namespace Zelnor
