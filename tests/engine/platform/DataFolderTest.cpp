/*
 * Checks that a data folder has one holder at a time. A DataFolder creates the folder and holds it
 * for its own lifetime, so a second one on the same path throws until the first is destroyed or
 * its process is killed.
 */
#include "engine/platform/DataFolder.h"

#include "engine/core/TempFolder.h"
#include "support/Holder.h"

#include <gmock/gmock.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

const auto refused = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running"));

TEST(DataFolder, IsCreatedAndHeldByOneCopyAtATime) {
    const Engine::TempFolder parent;
    const auto path = parent.path() / "share/game";
    std::optional<DataFolder> first(path);
    EXPECT_TRUE(is_directory(path));
    EXPECT_THAT([&] { DataFolder second(path); }, refused);
    first.reset();
    EXPECT_NO_THROW(DataFolder{path});
}

TEST(DataFolder, StaysHeldWhateverIsDeletedInside) {
    const Engine::TempFolder parent;
    const DataFolder first(parent.path());
    parent.write("lock", "");
    parent.write("prefs.db", "saved");
    // This empties the folder, including whatever the holder may have put there, so the hold can't
    // rest on finding a file again by its name.
    for (const fs::directory_entry& entry : fs::directory_iterator(parent.path()))
        fs::remove_all(entry.path());
    EXPECT_THAT([&] { DataFolder second(parent.path()); }, refused);
}

// A forked child, such as the one that hands a link to the desktop, may live on when the game is killed.
TEST(DataFolder, IsFreeOnceTheHolderIsKilledThoughItsChildLivesOn) {
    const Engine::TempFolder folder;
    Testing::Holder holder([&] { return std::make_shared<DataFolder>(folder.path()); });
    ASSERT_TRUE(holder.isReady());
    holder.kill();
    EXPECT_NO_THROW(DataFolder{folder.path()});
}

} // namespace
