/*
 * Times one request to the local game server after small edits to item, stage and mission data.
 * The login and the filling of the save happen before the loop, so they are not measured.
 */
#include "engine/core/TempFolder.h"
#include "game/app/CommandLine.h"
#include "game/server/data/CampaignDatas.h"
#include "game/server/data/InventoryDatas.h"
#include "game/server/data/RewardDatas.h"
#include "game/server/packet/AccountPackets.h"
#include "game/server/protocol/GameLocalProtocol.h"
#include "game/settings/AppSettings.h"
#include "game/table/lobby/ItemTables.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Game;
using Server = GameLocalProtocol;

void playEverything() {
    for (const auto& row : tableOf<ItemTable>().toList())
        Server::addItem(row->id(), 3);
    // Ten stages make a chapter: stages 1 to 10 give chapter 1, stage 11 gives 2, and stage 40
    // gives 4.
    for (int stageId = 1; stageId <= 40; ++stageId)
        Server::getData<LocalChapterData>().findChapter((stageId + 9) / 10)->getStageProgress(stageId);
}

// A request that rewrites the largest blocks of a late game, on disk. The budget is 1 ms.
void savingRequest(benchmark::State& state) {
    // Declared before the application and so destroyed after it, which keeps the data folder in
    // place for as long as the application lives.
    const TempFolder folder;
    AppOptions options = defaultAppOptions();
    options.dataFolder = folder.path();
    const Application application(options);
    LanguageHelper::setLanguage(eLanguage::En);
    GameTableHelper::instance().initialize(Crypto::empty());
    const auto front = Object::create("Server")->add<GameLocalDataHelper>();
    front->initialize(AESSettings::instance()->localData.iv, AESSettings::instance()->localData.key);
    front->request(Req_Login{});
    playEverything();

    int round = 0;
    for (auto _ : state) {
        Server::addItem(Define::GOLD_ITEM_ID, 1);
        // The count rises and the reward flag below alternates, so these values differ from the
        // previous round's each time.
        Server::getItemData().items()->getEnumerator().front()->setCount(++round);
        Server::getStageProgress(1)->setReceivedFirstClearReward(round % 2 == 0);
        Server::getData<LocalMissionData>().getMissions(eMissionClass::Daily)->getFirstMember()->setAttemptsValue(1);
        front->request(Req_SetIncMaxEnergyToolTipShowCount{});
    }
}
BENCHMARK(savingRequest)->Unit(benchmark::kMillisecond);

} // namespace
