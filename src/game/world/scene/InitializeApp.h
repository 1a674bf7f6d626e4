#pragma once

#include "zelnor/platform/device/LocalePlugin.h"

namespace Game {
using namespace Zelnor;

// Starts the game's services, each when the one before it has answered.
class InitializeApp : public Component {
public:
    static void create(Ref<Object> parent, Ref<LocalePlugin> localePlugin, std::function<void()> callback);
    // The tables, the local server and the other helpers that need no waiting.
    static void initHelpers();

    void initialize(Ref<LocalePlugin> localePlugin, std::function<void()> callback);

private:
    Routine coInitialize(Ref<LocalePlugin> localePlugin, std::function<void()> callback);
    static Routine coInitializeLocalePlugin(Ref<LocalePlugin> localePlugin);
    // Waits until the player has read which of the save could not be read, and only then forgets it.
    static Routine coTellResetDatas();
    static Routine coNotificationRequestPermission();
    Routine coCheckAndroidVersion();
    static Routine coLoginSocial();
    static Routine coInitializeFirebase();
};

} // namespace Game
