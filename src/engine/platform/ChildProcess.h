#pragma once

#include <functional>
#include <string>

namespace Engine {

// Runs `work` in a forked child and waits for it: what it answers, or why it could not run. The child dies with this
// process however this one ends, killed too, and so does every process that the child forks in turn; it keeps no
// descriptor of this one's but the standard three, so that it holds no file or lock of the game. Its `muted` leads
// nowhere: what the child writes to it is lost, as should be what a toolkit sends through this process's connection.
std::string runInChild(const std::function<std::string()>& work, int muted = -1);

} // namespace Engine
