/*
 * Runs a child program to its end through GLib and hands back its standard output followed by its
 * standard error.
 */
#include "Process.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"

#include <glib.h>

namespace Bake {

std::string run(Command command) {
    std::vector<char*> arguments;
    // The pointers lead into `command`, which is held by value and so outlives the spawn call.
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    // The argument array must end with a null pointer.
    arguments.push_back(nullptr);

    g_autofree char* output = nullptr;
    g_autofree char* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &complaints,
                      &status, &error))
        Engine::fail("{}", error->message);
    std::string printed = std::string(output) + complaints;
    if (status != 0)
        Engine::fail("{} failed: {}", command.front(), Engine::trimmed(printed));
    return printed;
}

} // namespace Bake
