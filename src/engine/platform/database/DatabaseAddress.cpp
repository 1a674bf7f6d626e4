/*
 * Turns the text of an address into a file path or a server's user, host and port, and back. For a
 * server, parse cuts the text from both ends, first the scheme and a closing slash, then the user,
 * then the port, so that what remains is the host.
 */
#include "engine/platform/database/DatabaseAddress.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"

namespace Engine {

DatabaseAddress DatabaseAddress::parse(std::string_view text) {
    constexpr std::string_view scheme = "redis://";
    constexpr std::string_view expected = "expected a file or redis://[user@]host[:port]";
    if (!text.starts_with(scheme)) {
        // With a colon it is more likely a mistyped address than a file.
        if (text.empty() || (!text.starts_with('/') && text.find(':') != text.npos))
            fail("{}", expected);
        return {.file = text};
    }

    DatabaseAddress address;
    text.remove_prefix(scheme.size());
    if (text.ends_with('/'))
        text.remove_suffix(1);
    if (const auto at = text.rfind('@'); at != text.npos) {
        address.user = text.substr(0, at);
        text.remove_prefix(at + 1);
        if (address.user.find(':') != text.npos)
            fail("the password belongs in the environment, not in the address");
    }
    // A closing bracket means no port follows: "[::1]" keeps 6379, while "[::1]:7000" gives 7000.
    if (const auto colon = text.rfind(':'); colon != text.npos && !text.ends_with(']')) {
        // A port that cannot be read becomes 0, which is refused below.
        address.port = toNumber<std::uint16_t>(text.substr(colon + 1)).value_or(0);
        text = text.substr(0, colon);
    }
    const bool isBracketed = text.starts_with('[') && text.ends_with(']');
    address.host = isBracketed ? text.substr(1, text.size() - 2) : text;
    // An empty host must not pass, since isServer() would take the result for a file.
    if (address.host.empty() || address.port == 0 || address.host.find_first_of("/?#= ") != text.npos)
        fail("{}", expected);
    return address;
}

std::string DatabaseAddress::toString() const {
    if (!isServer())
        return file.string();
    // Brackets keep the host's own colons apart from the port's.
    const bool needsBrackets = host.find(':') != host.npos;
    return fmt::format("redis://{}{}:{}", user.empty() ? "" : user + "@", needsBrackets ? "[" + host + "]" : host,
                       port);
}

} // namespace Engine
