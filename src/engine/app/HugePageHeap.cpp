#include "engine/app/HugePageHeap.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Engine {

namespace {

constexpr std::string_view setting = "glibc.malloc.hugetlb";

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
constexpr bool hasTunableHeap = true;
#else
// Another C library knows no such setting, and the sanitizers bring an allocator of their own.
constexpr bool hasTunableHeap = false;
#endif

std::string kernelHugePageMode() {
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace

std::optional<std::string> hugePageTunables(const char* tunables, std::string_view kernelMode) {
    // In "always" mode the kernel backs the heap with huge pages anyway, and in "never" mode not at all.
    if (kernelMode.find("[madvise]") == std::string_view::npos)
        return std::nullopt;
    const std::string_view current = tunables ? tunables : "";
    // Set already: by this program before it started again, or by whoever started it.
    if (current.find(setting) != std::string_view::npos)
        return std::nullopt;
    std::string value = std::string(setting) + "=1";
    return current.empty() ? value : std::string(current) + ":" + value;
}

void restartWithHugePageHeap(char** argv) {
    // A tool that stands in front of the allocator (a memory checker, a profiler) would lose the program.
    if (!hasTunableHeap || std::getenv("LD_PRELOAD"))
        return;
    const std::optional<std::string> tunables = hugePageTunables(std::getenv("GLIBC_TUNABLES"), kernelHugePageMode());
    // By its own name, which process lists show, and not by /proc/self/exe: that would name it "exe".
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!tunables || error || !std::filesystem::is_regular_file(program, error) ||
        setenv("GLIBC_TUNABLES", tunables->c_str(), 1) != 0)
        return;
    execv(program.c_str(), argv);
    // Only reached when it failed: the variable stays, which does no harm to what this program starts.
}

} // namespace Engine
