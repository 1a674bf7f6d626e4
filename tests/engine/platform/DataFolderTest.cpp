#include "engine/platform/DataFolder.h"

#include "engine/core/TempFolder.h"

#include <gmock/gmock.h>

using namespace Engine;

TEST(DataFolder, IsCreatedAndHeldByOneCopyAtATime) {
    const Engine::TempFolder parent;
    const auto path = parent.path() / "share/game";
    std::optional<DataFolder> first(path);
    EXPECT_TRUE(is_directory(path));
    EXPECT_THAT([&] { DataFolder second(path); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(DataFolder{path});
}
