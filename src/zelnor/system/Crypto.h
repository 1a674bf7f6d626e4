#pragma once

#include "engine/reflect/Fields.h"

#include <optional>

namespace Zelnor {
using namespace Engine;

// An IV of 16 bytes and a key of 16, 24 or 32, both in Base64. An empty pair means no encryption.
struct Crypto {
    static void describe(Fields<Crypto>& f) { f("iv", &Crypto::iv)("key", &Crypto::key); }
    static Crypto empty() { return {}; }

    bool isEmpty() const { return iv.empty() || key.empty(); }
    void set(std::string newIv, std::string newKey) { *this = {std::move(newIv), std::move(newKey)}; }

    // The text as it is for an empty pair; "" on failure.
    std::string encode(std::string_view text) const;
    std::string decode(std::string_view text) const;
    // As AES::DecodeStrict; for an empty pair, the text unless it is not well-formed UTF-8.
    std::optional<std::string> decodeStrict(std::string_view text) const;

    std::string iv;
    std::string key;
};

// AES-CBC with PKCS#7 padding between UTF-8 text and Base64. Every failure gives "".
namespace AES {

std::string Encode(std::string_view text, std::string_view iv, std::string_view key);
// Bytes that are not UTF-8 become U+FFFD.
std::string Decode(std::string_view text, std::string_view iv, std::string_view key);
// Nothing unless the text is the very one that Encode writes of well-formed UTF-8. One changed character garbles a
// block of 16 bytes, which is well-formed UTF-8 about once in ten thousand; or, in the unused bits of the last Base64
// group, it changes no byte and only the canonical form tells it.
std::optional<std::string> DecodeStrict(std::string_view text, std::string_view iv, std::string_view key);

} // namespace AES
} // namespace Zelnor
