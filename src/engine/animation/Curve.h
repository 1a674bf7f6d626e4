#pragma once

#include "engine/animation/Easing.h"
#include "engine/core/Color.h"
#include "engine/reflect/Fields.h"

namespace Engine {

template <class T>
struct Key {
    float time;
    T value;
    // How the value gets here from the key before.
    eEase ease;
};

// Splits "0: 1, 0.2: 5 Out, 0" into keys whose values are still text. Without a time the first key is at 0, the last
// at `length`, and others are spread evenly between their neighbours.
std::vector<Key<std::string_view>> splitKeys(std::string_view text, float length, eEase defaultEase);

// A value over time. It holds its first key before that key's time and its last one after.
template <class T>
struct KeyedValue {
    static KeyedValue parse(std::string_view text) {
        KeyedValue parsed;
        for (const auto& key : splitKeys(text, 1, eEase::Linear))
            parsed.keys.push_back({key.time, parseValue<T>(key.value), key.ease});
        return parsed;
    }

    bool isEmpty() const { return keys.empty(); }
    float endTime() const { return isEmpty() ? 0 : keys.back().time; }

    // T's default without keys.
    T evaluate(float time) const {
        using glm::mix;
        const auto next = std::ranges::find_if(keys, [time](const Key<T>& key) { return key.time > time; });
        if (next == keys.begin())
            return isEmpty() ? T{} : next->value;
        const Key<T>& last = next[-1];
        if (next == keys.end())
            return last.value;
        return mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
    }

    std::vector<Key<T>> keys;
};

using Curve = KeyedValue<float>;
using ColorCurve = KeyedValue<Color>;

} // namespace Engine
