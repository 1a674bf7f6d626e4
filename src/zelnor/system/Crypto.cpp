/*
 * Encrypts text to Base64 and decrypts it again with OpenSSL's AES-CBC, or passes it through when
 * the Crypto pair is empty. Encoding runs the cipher and then Base64; decoding goes the other way
 * and ends with a UTF-8 check. The lenient path repairs bad bytes, while the strict path refuses
 * anything that is not canonical Base64 of well-formed UTF-8. Inside, a failure travels as an
 * empty string, which works because the cipher step also refuses empty input.
 */
#include "zelnor/system/Crypto.h"

#include "engine/core/Owned.h"

#include <openssl/evp.h>

namespace Zelnor {
namespace {

// The AES block size in bytes, which is also the length of a CBC IV.
constexpr std::size_t blockSize = 16;

unsigned char* bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string toBase64(std::string_view data) {
    // Four characters for each full group of three, four more for a partial group, and one for the
    // NUL that EVP_EncodeBlock writes. 16 bytes reserve 25 and use 24 plus the NUL; the resize
    // then drops the rest.
    std::string text(data.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(bytes(text), bytes(data), static_cast<int>(data.size())));
    return text;
}

std::string fromBase64(std::string_view source) {
    std::string text(source);
    // Blanks go first, since they would upset both the padding count and the decoder.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Counts from the first '=' to the end; min() turns "not found" into 0. "QQ==" gives 4 - 2 =
    // 2.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (padding > 2 || (padding == 2 && text.back() != '='))
        return {};
    std::string data(text.size(), '\0');
    const int size = EVP_DecodeBlock(bytes(data), bytes(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes, so "QQ==" returns 3 and 3 - 2 leaves the one
    // real byte. A failure returns -1 and gives empty data.
    data.resize(size > 0 ? size - padding : 0);
    return data;
}

// As toBase64 writes it: padded, no blanks, and no bit set beyond the data.
std::optional<std::string> fromCanonicalBase64(std::string_view text) {
    std::string data = fromBase64(text);
    // "QR==" decodes to the same byte as "QQ==", but encoding that byte again gives "QQ==", so
    // "QR==" is refused. Text that fails to decode is refused too, as its empty data encodes to
    // "".
    if (toBase64(data) != text)
        return std::nullopt;
    return data;
}

const EVP_CIPHER* cipherFor(std::size_t keySize) {
    if (keySize == 16)
        return EVP_aes_128_cbc();
    if (keySize == 24)
        return EVP_aes_192_cbc();
    return keySize == 32 ? EVP_aes_256_cbc() : nullptr;
}

std::string runCipher(std::string_view input, std::string_view ivText, std::string_view keyText, bool isEncrypting) {
    const std::string iv = fromBase64(ivText);
    const std::string key = fromBase64(keyText);
    const EVP_CIPHER* cipher = cipherFor(key.size());
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    if (input.empty() || !cipher || iv.size() != blockSize || !context)
        return {};

    // Padding adds 1 to 16 bytes, so 16 bytes of input encrypt to 32. The extra two blocks leave
    // room for that.
    std::string output(input.size() + 2 * blockSize, '\0');
    int size = 0;
    int lastSize = 0;
    const bool isDone =
        EVP_CipherInit_ex(context.get(), cipher, nullptr, bytes(key), bytes(iv), isEncrypting) &&
        EVP_CipherUpdate(context.get(), bytes(output), &size, bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), bytes(output) + size, &lastSize);
    // The final step checks the padding when decrypting, so output already written is dropped if
    // it fails.
    output.resize(isDone ? size + lastSize : 0);
    return output;
}

// The length of the well-formed character that the text begins with, or 0.
std::size_t characterLength(std::string_view text) {
    // The text must not be empty, as its first byte is read unchecked.
    const unsigned char* byte = bytes(text);
    if (byte[0] < 0x80)
        return 1;
    // The count of leading one bits is the length: 0xE2 is 11100010 and gives 3. A stray
    // continuation byte gives 1 and is refused.
    const std::size_t length = std::countl_one(byte[0]);
    if (length < 2 || length > 4 || length > text.size())
        return 0;
    // Keeps the payload bits of the first byte: for length 3 the mask is 0x0f, so 0xE2 leaves 2.
    char32_t code = byte[0] & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (byte[i] >> 6 != 2)
            return 0;
        code = code << 6 | (byte[i] & 0x3f);
    }
    // The smallest code that needs 2, 3 or 4 bytes. It rules out overlong forms: C0 80 yields code
    // 0, which is below 0x80.
    constexpr std::array<char32_t, 3> smallest{0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    return code >= smallest[length - 2] && code <= 0x10ffff && !isSurrogate ? length : 0;
}

bool isUtf8(std::string_view data) {
    for (std::size_t length = 0; !data.empty(); data.remove_prefix(length)) {
        length = characterLength(data);
        if (length == 0)
            return false;
    }
    return true;
}

std::string validUtf8(std::string_view data) {
    std::string text;
    while (!data.empty()) {
        const std::size_t length = characterLength(data);
        text += length > 0 ? data.substr(0, length) : "\uFFFD";
        // A bad byte is replaced and skipped alone, so decoding picks up again at the next byte.
        data.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
}

} // namespace

std::string AES::Encode(std::string_view text, std::string_view iv, std::string_view key) {
    return toBase64(runCipher(text, iv, key, true));
}

std::string AES::Decode(std::string_view text, std::string_view iv, std::string_view key) {
    return validUtf8(runCipher(fromBase64(text), iv, key, false));
}

std::optional<std::string> AES::DecodeStrict(std::string_view text, std::string_view iv, std::string_view key) {
    const std::optional<std::string> data = fromCanonicalBase64(text);
    if (!data)
        return std::nullopt;
    // Encode writes no empty text, and the cipher's failure is one.
    std::string decoded = runCipher(*data, iv, key, false);
    if (decoded.empty() || !isUtf8(decoded))
        return std::nullopt;
    return decoded;
}

std::string Crypto::encode(std::string_view text) const {
    return isEmpty() ? std::string(text) : AES::Encode(text, iv, key);
}

std::string Crypto::decode(std::string_view text) const {
    return isEmpty() ? std::string(text) : AES::Decode(text, iv, key);
}

std::optional<std::string> Crypto::decodeStrict(std::string_view text) const {
    if (!isEmpty())
        return AES::DecodeStrict(text, iv, key);
    if (!isUtf8(text))
        return std::nullopt;
    return std::string(text);
}

} // namespace Zelnor
