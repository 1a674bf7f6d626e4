/*
 * Upper-cases UTF-8 through GLib; the copy supplies the terminating zero that -1 relies on.
 */
#include "engine/text/UpperCase.h"

#include "engine/core/Owned.h"

#include <glib.h>

namespace Engine {

std::string toUpperCase(std::string_view text) {
    const Owned<char, g_free> upper(g_utf8_strup(std::string(text).c_str(), -1));
    return upper.get();
}

} // namespace Engine
