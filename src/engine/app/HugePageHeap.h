#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The C library puts its heap on huge pages only when told so as the program starts, through GLIBC_TUNABLES, and
// the kernel's "madvise" mode gives huge pages only where they are asked for. A frame reads the state of thousands
// of units all over the heap, and with small pages most of those reads also miss the processor's table of pages.
// So a program calls this first in main: it starts itself once more with that setting, when the setting would
// change anything and nobody chose otherwise. Where it cannot, the program goes on as it is.
void restartWithHugePageHeap(char** argv);

// The value that GLIBC_TUNABLES must take, or nothing when the program should go on as it is. `tunables` is the
// variable's value, or null; `kernelMode` the contents of the kernel's transparent_hugepage/enabled file.
std::optional<std::string> hugePageTunables(const char* tunables, std::string_view kernelMode);

} // namespace Engine
