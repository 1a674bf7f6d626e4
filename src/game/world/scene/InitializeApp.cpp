/*
 * Runs the game's start-up as one coroutine on a component made for it, and calls the given
 * callback when the last step is done. A step that depends on a service makes an Answer, hands a
 * copy to the service as its callback, and returns a routine that polls the shared flag once a
 * frame. The order matters: the language comes first, then the helpers, because the later steps
 * talk to helpers that initHelpers has set up. None of the steps passes a result on; what a
 * service reports is stored or logged, and the start-up goes on.
 */
#include "game/world/scene/InitializeApp.h"

#include "engine/app/Application.h"
#include "game/helper/GameExceptionHelper.h"
#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/platform/GameAndroidAppUpdateHelper.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/platform/GameNotificationHelper.h"
#include "game/platform/GameSocialHelper.h"
#include "game/quadtree/GameQuadTreeHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/ranking/GameFireBaseDataBaseHelper.h"
#include "game/settings/AppSettings.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameOptionHelper.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/world/scene/GameSceneHelper.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/store/PrefsKey.h"

namespace Game {

REGISTER_COMPONENT(InitializeApp);

namespace {

constexpr int targetFrameRate = 30;

// A step's completion flag. Copies share it, so a service may answer after the routine is gone.
class Answer {
public:
    // Const although it sets the flag, since it writes through the pointer and not to it. The
    // callbacks below hold their copy in lambdas that are not mutable, and could not call it
    // otherwise. A second call changes nothing.
    void operator()() const { *m_hasCome = true; }

    // Takes the flag by value, so the routine's frame owns a copy. The callers are plain functions
    // whose local Answer ends as they return, before the wait is over.
    static Routine wait(Answer answer) {
        // A flag that is already set ends the wait without a frame passing. Nothing else ends it,
        // so a service has to answer on failure too.
        while (!*answer.m_hasCome)
            co_await nextFrame();
    }

private:
    std::shared_ptr<bool> m_hasCome = std::make_shared<bool>(false);
};

} // namespace

void InitializeApp::create(Ref<Object> parent, Ref<LocalePlugin> localePlugin, std::function<void()> callback) {
    Object::create("InitializeApp", parent)->add<InitializeApp>()->initialize(localePlugin, std::move(callback));
}

void InitializeApp::initialize(Ref<LocalePlugin> localePlugin, std::function<void()> callback) {
    startRoutine(coInitialize(localePlugin, std::move(callback)));
}

Routine InitializeApp::coInitialize(Ref<LocalePlugin> localePlugin, std::function<void()> callback) {
    Application::current().setTargetFrameRate(targetFrameRate);
    if (const DebugSettings* debug = DebugSettings::instance())
        debug->apply();
    co_await coInitializeLocalePlugin(localePlugin);
    initHelpers();
    // Has to follow initHelpers: the titles come from the local data helper, which is initialized
    // there.
    co_await coTellResetDatas();
    co_await coNotificationRequestPermission();
    co_await coCheckAndroidVersion();
    co_await coLoginSocial();
    co_await coInitializeFirebase();
    callback();
}

Routine InitializeApp::coInitializeLocalePlugin(Ref<LocalePlugin> localePlugin) {
    // None stands for a language that was not saved yet.
    const int saved = PrefsHelper::getInt(PrefsKey::Language, toInt(eLanguage::None));
    const Answer answer;
    localePlugin->initialize(static_cast<eLanguage>(saved), [saved, answer](eLanguage language) {
        // Written only on a change. At a first start saved is None, so the language that the
        // plugin settles on is stored, and the next start hands it back to the plugin.
        if (toInt(language) != saved)
            PrefsHelper::setInt(PrefsKey::Language, toInt(language));
        answer();
    });
    return Answer::wait(answer);
}

void InitializeApp::initHelpers() {
    const AESSettings& keys = *AESSettings::instance();
    GameExceptionHelper::instance().initialize(GameSettings::instance()->app().helpMailAddress, {});
    GameTableHelper::instance().initialize(keys.table);
    GameLocalDataHelper::getInstance()->initialize(keys.localData.iv, keys.localData.key);
    GameSceneHelper::getInstance()->initialize();
    GamePoolHelper::getInstance()->initialize();
    GameSocialHelper::getInstance()->initialize();
    GameSoundHelper::getInstance()->initialize();
    GameOptionHelper::instance().initialize();
    GameQuadTreeHelper::getInstance()->initialize();
}

// A plain function and not a coroutine: the box is opened during the call, and only the returned
// wait runs over frames. With nothing reset the flag is set at once, and the start-up goes
// straight on.
Routine InitializeApp::coTellResetDatas() {
    const Answer answer;
    const std::vector<std::string> titles = GameLocalDataHelper::getInstance()->resetDataTitles();
    if (titles.empty()) {
        answer();
    } else {
        // Only now: a game that ends while the box is up tells it again at the next start.
        const auto read = [answer] {
            answer();
            // A save that fails now tells it again at the next start, and must not hold this one.
            logExceptions([] { GameLocalDataHelper::getInstance()->forgetResetDatas(); });
        };
        // The titles become one argument with a line for each: "A" and "B" give "A", a line break,
        // "B".
        const std::string body = StringHelper::get("saved_data_reset", fmt::format("{}", fmt::join(titles, "\n")));
        // The same callback serves the box and its back action, so that leaving by either one ends
        // the wait.
        GameUIHelper::getInstance()->openCenterMsgBox(StringHelper::get("warning"), body, read)->setBackCallback(read);
    }
    return Answer::wait(answer);
}

// The flag takes no arguments, so whether the player agreed is not known here, and the start-up
// goes on after either choice.
Routine InitializeApp::coNotificationRequestPermission() {
    const Answer answer;
    GameNotificationHelper::getInstance()->requestPermission(answer);
    return Answer::wait(answer);
}

Routine InitializeApp::coCheckAndroidVersion() {
    const Answer answer;
    GameAndroidAppUpdateHelper::check(*this, answer);
    return Answer::wait(answer);
}

Routine InitializeApp::coLoginSocial() {
    Logx::trace("coLoginSocial");
    const auto social = GameSocialHelper::getInstance();
    const Answer answer;
    if (social->isLoggedIn()) {
        Logx::trace("Gpg isLoggedIn");
        answer();
    } else {
        // A failed login sets the flag as well. It is logged, and the game starts without the
        // login.
        social->login(SocialHelper::mediaType(), false, [answer](bool isSuccess, const std::string& error) {
            Logx::trace("Gpg login success {0}, error {1}", isSuccess, error);
            answer();
        });
    }
    return Answer::wait(answer);
}

Routine InitializeApp::coInitializeFirebase() {
    const Answer answer;
    // The database helper is initialized inside Firebase's own callback and before the flag is
    // set, so it is ready when coInitialize calls back.
    GameFirebaseHelper::instance().initialize([answer] {
        GameFireBaseDataBaseHelper::instance().initialize();
        answer();
    });
    return Answer::wait(answer);
}

} // namespace Game
