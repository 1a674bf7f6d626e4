#pragma once

#include "engine/core/Error.h"
#include "zelnor/system/Crypto.h"

// The JSON of records with a field list, plain or encrypted. Reading throws when the text does not decode or fit.
namespace Zelnor::JsonHelper {

using Engine::fromJson;
using Engine::toJson;

template <class T>
std::string toJson(const T& value, const Crypto& crypto, bool prettyPrint = false) {
    return crypto.encode(Engine::toJson(value, prettyPrint));
}

// The text that the pair encrypted. Throws unless it is one that the game writes: one changed by a character might
// still read, with a key turned into U+FFFD and its field left at its default.
inline std::string decode(std::string_view text, const Crypto& crypto) {
    std::optional<std::string> json = crypto.decodeStrict(text);
    if (!json)
        Engine::fail("it is not a text that the game writes");
    return std::move(*json);
}

template <class T>
T fromJson(std::string_view json, const Crypto& crypto) {
    return Engine::fromJson<T>(decode(json, crypto));
}

} // namespace Zelnor::JsonHelper
