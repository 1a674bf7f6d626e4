#pragma once

#include "zelnor/system/Crypto.h"

// The JSON of records with a field list, plain or encrypted. Reading throws when the text does not decode or fit.
namespace Zelnor::JsonHelper {

using Engine::fromJson;
using Engine::toJson;

template <class T>
std::string toJson(const T& value, const Crypto& crypto, bool prettyPrint = false) {
    return crypto.encode(Engine::toJson(value, prettyPrint));
}

template <class T>
T fromJson(std::string_view json, const Crypto& crypto) {
    return Engine::fromJson<T>(crypto.decode(json));
}

} // namespace Zelnor::JsonHelper
