/*
 * Makes a uniquely named folder in the system's temporary directory and deletes the whole tree on
 * destruction.
 */
#include "engine/core/TempFolder.h"

#include "engine/core/Error.h"

#include <cstdlib>
#include <fstream>

namespace Engine {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "bramblekeep-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards name holds the real path.
    if (!mkdtemp(name.data()))
        fail("cannot make {}", name);
    m_path = name;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::write(const std::filesystem::path& name, std::string_view content) const {
    std::filesystem::path file = m_path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

} // namespace Engine
