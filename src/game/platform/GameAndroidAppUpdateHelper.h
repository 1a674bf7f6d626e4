#pragma once

#include "zelnor/ui/core/UICallback.h"

namespace Game {

using namespace Zelnor;

// Offers a newer version once. The callback lets start-up go on, and never comes when the player goes to the store.
class GameAndroidAppUpdateHelper {
public:
    static void check(Component& owner, UICallback notUpdateCallback);

private:
    static void openUpdateMsgBox(const UICallback& notUpdateCallback);
};

} // namespace Game
