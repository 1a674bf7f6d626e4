#include "zelnor/platform/device/AndroidBackButton.h"

namespace Game {
using namespace Zelnor;

// The back key as the game's first scene places it. Tutorials do not block it.
class GameAndroidBackButton : public AndroidBackButton {};

REGISTER_COMPONENT(GameAndroidBackButton);

} // namespace Game
