#pragma once

#include "engine/core/Notice.h"

#include <filesystem>
#include <optional>

namespace Engine {

// Where a save that cannot be read is kept beside its file, as FILE.damaged-N, and the record beside it, FILE.reset,
// of the copy that the player is still to be told of.
namespace KeptCopies {

// The files that SQLite keeps beside a database, and the database itself, last: a log that a crash left behind
// without its database would be taken for the next one's.
inline constexpr const char* fileSuffixes[] = {"-wal", "-shm", "-journal", ""};

// The first number that no copy of the file, nor any of its side files, has taken.
std::filesystem::path unusedName(const std::filesystem::path& file);
// Moves the file to `target`, with those of its side files that reading it needs: a log or a journal that holds
// something. The rest are deleted, as the index beside a log, which SQLite makes anew.
void moveAside(const std::filesystem::path& file, const std::filesystem::path& target);
// Whether the file holds nothing that can be read, as one that was cut off as it was made. SQLite reads no log
// beside an empty file, and deletes it.
bool holdsNothing(const std::filesystem::path& file);

// FILE.reset beside the file.
std::filesystem::path recordOf(const std::filesystem::path& file);
// What the record owes the player, if it is a file: the copy that it names, when it holds just the name that the game
// gives a copy beside the file and that copy is there, or else the copy of the file with the highest number. `kept` is
// the copy that was made just now, told when no record could be had.
std::optional<Notice> owedNotice(const std::filesystem::path& file, const std::optional<std::filesystem::path>& kept);

} // namespace KeptCopies
} // namespace Engine
