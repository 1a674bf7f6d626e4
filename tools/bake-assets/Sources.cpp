/*
 * Lists source files by walking folders on disk.
 */
#include "Sources.h"

#include <algorithm>

namespace Bake {

Paths filesUnder(const Path& folder, std::string_view extension) {
    Paths files;
    // A missing folder counts as an empty one; the iterator would throw.
    if (!is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the result the same from one run to the
    // next.
    std::ranges::sort(files);
    return files;
}

Paths sharedDrawings(const Path& artFolder) {
    Paths files = filesUnder(artFolder, ".svg");
    std::erase_if(files, [&](const Path& file) { return file.parent_path() != artFolder; });
    return files;
}

} // namespace Bake
