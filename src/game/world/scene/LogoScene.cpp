/*
 * Takes the game from its first visible scene to the start scene through a chain of callbacks. The
 * ads are initialized first, their callback starts InitializeApp, and its callback sets up the
 * tutorial and starts the routine that shows the logo. Tutorial and logo have to wait for
 * InitializeApp, because they use the local server, the tables, the texts and the sounds that it
 * prepares.
 */
#include "game/world/scene/LogoScene.h"

#include "engine/platform/services/Analytics.h"
#include "engine/text/Typesetter.h"
#include "game/common/Define.h"
#include "game/common/SoundIds.h"
#include "game/helper/GameResourceHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/platform/GameAdHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/TutorialPackets.h"
#include "game/settings/AppSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/system/TutorialTables.h"
#include "game/text/StringHelper.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/scene/UIGameScene.h"
#include "game/ui/stage/energy/UIChargeEnergyGauge.h"
#include "game/world/scene/GameSceneHelper.h"
#include "game/world/scene/InitializeApp.h"

namespace Game {

REGISTER_COMPONENT(LogoScene);

namespace {

constexpr std::string_view latinSample = "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz!?";

} // namespace

void LogoScene::describe(Fields<LogoScene>& f) {
    f("m_localePlugin", &LogoScene::m_localePlugin)("m_loadSceneWaitTime", &LogoScene::m_loadSceneWaitTime);
}

void LogoScene::initialize(const SceneLoadDataPtr& loadData) {
    GameScene::initialize(loadData);
    Logx::trace(Define::toString());
    GameAdHelper::getInstance()->initialize(*AdSettings::instance(), boundTo(this, [this] { initApp(); }));
}

void LogoScene::initApp() {
    service<Analytics>().startAttribution();
    InitializeApp::create(object(), m_localePlugin, boundTo(this, [this] {
                              initTutorial();
                              startRoutine(coLoadStartScee());
                          }));
}

// The helper is made only while tutorials are left. With 10 rows in the table, 9 completed ids
// create it and 10 do not. A failed request creates none either.
void LogoScene::initTutorial() {
    GameLocalDataHelper::getInstance()->request(Req_GetCompletedTutorials{}, [](const Res_GetCompletedTutorials& res) {
        if (res.isSuccess() && std::ssize(res.completedIds) != tableOf<TutorialTable>().rowCount())
            GameResourceHelper::getInstance()
                ->instantiate<UITutorialHelper>(eResource::UITutorialHelper)
                ->initialize(res.completedIds);
    });
}

// Begins when the start-up is done, so the logo gets its full time however long the services took.
Routine LogoScene::coLoadStartScee() {
    UIScene::instance<UILogoScene>()->showLogo();
    // In the player's language, which is known by now, the weights of the kit's texts, and the energy's smaller
    // figures (the size of its label in UI/Stage/UIChargeEnergyLeft): the first soldiers' window held its frame
    // for 15 ms, and 3 ms of it for those.
    std::vector<FontSample> samples;
    // Two weights by two texts give four samples, and the gauge's figures below make the fifth.
    // The text is taken by value because the elements of a braced list are const, and could not be
    // moved from.
    for (const FontWeight weight : {TextStyle{}.weight, FontWeight::Bold})
        for (std::string text : {std::string(latinSample), StringHelper::get("information")})
            samples.push_back({std::move(text), {.weight = weight}});
    samples.push_back({UIChargeEnergyGauge::countText(0, 0), {.size = 30}});
    // Asked for ahead of the wait, so that the work falls while the logo stands and not in a later
    // frame of play.
    service<Typesetter>().prepareFonts(std::move(samples));
    GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::Logo));
    // Two seconds, unless the scene's data sets the field that describe names.
    co_await waitSeconds(m_loadSceneWaitTime);
    GameSceneHelper::getInstance()->loadStartScene(true);
}

} // namespace Game
