/*
 * Sends long runs of requests with random arguments and checks that the server keeps its promises
 * whatever it is sent. Each request type becomes a function that fills a new request from m_random
 * and notes the protocol when it succeeds. One test watches the currencies after each request and
 * compares the state with the save at intervals. The other damages saved blocks and cloud saves,
 * loads them, and then sends the full set of requests at the result.
 */
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "game/common/Damage.h"
#include "game/server/ProtocolTest.h"
#include "game/server/data/InventoryDatas.h"
#include "game/server/data/UnitDatas.h"
#include "game/server/packet/AllPackets.h"
#include "game/settings/AppSettings.h"
#include "game/table/battle/SkillTables.h"
#include "game/table/lobby/ItemTables.h"

#include <set>

namespace Game {
namespace {

using testing::SizeIs;

// Sends every kind of request with arguments that are as often nonsense as not.
class RandomRequestsTest : public ProtocolTest {
protected:
    template <class... Requests>
    std::vector<std::function<void()>> sendersOf() {
        // The pack expansion makes one function for each request type, in the order of the type
        // list.
        return {[this] { send<Requests>(); }...};
    }

    std::vector<std::function<void()>> allSenders();

    // The limit itself is excluded, which lets below(size) serve as an index. A limit of 4 gives 0
    // to 3.
    int below(int limit) { return m_random.range(0, limit); }

    // Protocols that have gone through without an error at least once. The long run checks at its
    // end that hardly any are left out.
    std::set<eLocalProtocol> succeeded;

private:
    template <class Request>
    void send() {
        Request request;
        // The list of traced fields is the only list of them there is.
        const auto fillAll = [&]<class... Fields>(std::string_view list, const Fields&... fields) {
            // Names and fields arrive in the same order, and the comma fold runs from left to
            // right, so name++ stays in step with the fields. The fields come as const references,
            // but the request is a plain local variable, which makes the const_cast legitimate.
            const auto names = split(list, ',');
            auto name = names.begin();
            (fill(trimmed(*name++), const_cast<Fields&>(fields)), ...);
        };
        // A request without traced fields is sent just as it was constructed.
        if constexpr (requires { request.traceFields(fillAll); })
            request.traceFields(fillAll);
        if (errorOf(request) == Error::None)
            succeeded.insert(Request::protocol);
    }

    int anyOf(const std::vector<int>& values) { return values[below(static_cast<int>(values.size()))]; }

    int anyId() {
        // Half of the picks are 0 to 3, where small tables have their rows. One in eight each goes
        // to extreme or unknown values, to real item ids, to real card ids and to 0 to 11, so that
        // both refusals and successes turn up.
        switch (below(8)) {
        case 0: return anyOf({-1, unknownId, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});
        case 1: return anyOf(tableOf<ItemTable>().getIds());
        case 2: return anyOf(tableOf<CardTable>().getIds());
        case 3: return below(12);
        default: return below(4);
        }
    }

    template <class T>
    void fill(std::string_view name, T& field) {
        // Types are sorted out before names. An enum is cast from an arbitrary id once in eight
        // times, so it may hold a value with no enumerator. A reductionPercent runs from -150 to
        // 149, beyond a full discount on one side. Numbers not known as ids are 0 to 59, or up to
        // 19,999 for currencyValue.
        if constexpr (std::same_as<T, bool>)
            field = below(2) == 0;
        else if constexpr (std::is_enum_v<T>)
            field = below(8) == 0 ? static_cast<T>(anyId()) : enumValues<T>()[below(std::ssize(enumValues<T>()))];
        else if (name == "reductionPercent")
            field = below(300) - 150;
        else if (name.ends_with("Id") || name.ends_with("Index") || name == "id" || name == "sit" || name == "level")
            field = anyId();
        else
            field = below(name == "currencyValue" ? 20'000 : 60);
    }
    template <class T>
    void fill(std::string_view, std::vector<T>& values) {
        // Zero to three elements, so empty lists occur too. The name "id" sends integers through
        // anyId(), while enums still take their own branch.
        values.resize(below(4));
        for (T& value : values)
            fill("id", value);
    }
    void fill(std::string_view, OrderedMap<int, int>& counts) { counts.insert(anyId(), below(20)); }
    void fill(std::string_view, std::shared_ptr<LocalGameOption>& option) {
        option = below(2) == 0 ? std::make_shared<LocalGameOption>() : nullptr;
    }

    // The fixed seed repeats the same sequence of picks, so a round named in a failure can be
    // reached again.
    Random m_random{2027};
};

std::vector<std::function<void()>> RandomRequestsTest::allSenders() {
    return sendersOf<
        Req_Login, Req_GetGameOption, Req_SetGameOption, Req_GetChapterStatus, Req_GetIsChapterLock, Req_GetChapter,
        Req_GetStageStatus, Req_GetCurrencies, Req_GetCurrency, Req_AddCurrency, Req_UseCurrency, Req_GetEnergyLevel,
        Req_UpgradeEnergy, Req_GetStageTowers, Req_GetStageTower, Req_DeployTower, Req_UndeployTower, Req_RepairTower,
        Req_UpgradeTower, Req_EnterStage, Req_BeginBattle, Req_EndBattle, Req_IsShowUpgradeTip, Req_IsShowNarrative,
        Req_ReceiveFirstStageClearReward, Req_ReceiveChapterReward, Req_ChargeEnergy, Req_SpawnSoldier, Req_GetSoldier,
        Req_AddMineral, Req_SetSoldierAction, Req_GetSoldierAction, Req_UpgradeCastle, Req_GetCastle,
        Req_UpgradeSoldier, Req_GetHeros, Req_GetHero, Req_GetSelectHero, Req_SelectHero, Req_UpgradeHero, Req_BuyHero,
        Req_SpawnHero, Req_UseHeroSkill, Req_GetStage, Req_IncMaxEnergy, Req_GetStageProgress, Req_DrawCards,
        Req_SelectCard, Req_PayToDrawCard, Req_BuySpecialCard, Req_GetOrganize, Req_GetOrganizes, Req_RegistOrganize,
        Req_UnregistOrganize, Req_GetIsAllOrganize, Req_SelectOrganzePreset, Req_GetAccountLevel, Req_UpgradeAccount,
        Req_DrawEquipmentItem, Req_BuyCurrencyShopItem, Req_GetCurrencyShopDailyAdViewCount, Req_GetShop,
        Req_IsGeneralShopAutoRenewaled, Req_ResetGeneralShopAutoRenewaled, Req_RenewalGeneralShopItems,
        Req_BuyGeneralShopItem, Req_CheckPackageShopItem, Req_ExpiredPackageShopItem, Req_RemovePackageShopItem,
        Req_BuyPackageShopItem, Req_GetPackageShopItem, Req_GetPackageShopItems, Req_GetPackageShop, Req_GetGeneralShop,
        Req_GetItem, Req_GetItems, Req_GetAllItems, Req_EnhanceEquipment, Req_EquipEquipment, Req_ExchangeEquipment,
        Req_GetEquipmentItems, Req_ContinueBattle, Req_GetMissions, Req_GetAllMissions, Req_ReceiveMissionReward,
        Req_ReceiveAdditionalMissionReward, Req_BuyPremiumPass, Req_BuySeasonPassExp, Req_GetSeasonPass,
        Req_ResetSeasonPass, Req_ReceiveAllSeasonPassReward, Req_ReceiveSeasonPassReward, Req_ReceiveAttendanceReward,
        Req_ReceiveGemSubscriptionReward, Req_GetAttendance, Req_ResetAttendance, Req_BuyNoAds, Req_ReceiveAdMineral,
        Req_GetRankingPoint, Req_ResetRankingPoint, Req_ReceiveRankingReward, Req_ReceiveNextWaveWaitReward,
        Req_UnlockTreasureBag, Req_ReceiveTreasureBagItems, Req_GetTreasureBags, Req_GetAFKStatus, Req_EnterAFK,
        Req_IsActiveTutorial, Req_SetCompleteTutorial, Req_GetCompletedTutorials, Req_GetIncMaxEnergyToolTipShowCount,
        Req_SetIncMaxEnergyToolTipShowCount>();
}

TEST_F(RandomRequestsTest, ALongRunNeverCrashesOrOverdraws) {
    const auto senders = allSenders();
    const int protocolCount = static_cast<int>(enumValues<eLocalProtocol>().size());
    // A new protocol has to be added to allSenders() as well, or this stops the test. The loop
    // below also relies on it, as it uses the protocol count as the limit of its index.
    ASSERT_THAT(senders, SizeIs(protocolCount));

    for (int round = 1; round <= 100'000; ++round) {
        senders[below(protocolCount)]();
        for (const eCurrency type : {eCurrency::Mineral, eCurrency::Energy, eCurrency::Gold, eCurrency::Gem}) {
            // A currency the player does not have yet comes back as null and counts as 0.
            const LocalItemPtr currency = Server::getCurrency(type);
            ASSERT_GE(currency ? currency->count() : 0, 0) << enumName(type) << " in round " << round;
        }
        if (round % 500 == 0)
            passDays(below(4));
        if (round % 10'000 == 0) {
            for (const LocalItemPtr& item : *block<LocalItemData>().items())
                ASSERT_GE(item->count(), 0);
            // Taken just before the server is dropped: what is loaded afterwards has to give the
            // same text, so nothing may live in memory alone.
            const std::string state = wholeState();
            killServer();
            ASSERT_TRUE(wholeState() == state) << "the save reads back changed in round " << round;
            ASSERT_TRUE(ask(Req_GetSelectHero{}).hero);
        }
    }
    // Or the run would show little. With a single hero in the tables there is none to buy.
    for (const eLocalProtocol protocol : enumValues<eLocalProtocol>())
        EXPECT_TRUE(succeeded.contains(protocol) || protocol == eLocalProtocol::BuyHero) << enumName(protocol);
}

// The damage is encrypted like a save, or the cipher would refuse nearly all of it.
TEST_F(RandomRequestsTest, DamagedBlocksAndCloudSavesNeverCrashTheServer) {
    const auto senders = allSenders();
    for (int round = 0; round < 3000; ++round)
        senders[below(std::ssize(senders))]();
    auto& preferences = service<Preferences>();
    const Crypto& pair = AESSettings::instance()->localData;
    // Written out before the cloud save is taken from it, so that the copy holds what the 3000
    // requests have done. The preferences are emptied only after that.
    front().saveUsedDatas();
    const std::string cloudSave = front().getCloudData(pair.iv, pair.key);
    const std::string cloudJson = pair.decode(cloudSave);
    preferences = {};

    Random random(13);
    for (int round = 0; round < 600; ++round) {
        // Each round starts from the sound cloud save again, so damage from one round does not
        // pile up in the next.
        ASSERT_TRUE(front().setCloudData(cloudSave, pair.iv, pair.key));
        // Every fourth round damages the cloud save itself. If it is refused, the state must be
        // untouched; if it is accepted, it has to pass the same checks as below. The other rounds
        // damage a single stored block and load everything anew.
        if (round % 4 == 0) {
            const std::string before = wholeState();
            if (!front().setCloudData(pair.encode(damaged(cloudJson, random)), pair.iv, pair.key)) {
                ASSERT_TRUE(wholeState() == before) << "a refused cloud save made a change in round " << round;
            }
        } else {
            const std::string name =
                enumName(enumValues<eLocalData>()[random.range(0, int(enumValues<eLocalData>().size()))]);
            preferences.setString(name, pair.encode(damaged(pair.decode(preferences.getString(name)), random)));
            front().initialize(pair.iv, pair.key);
        }
        // The screens count on these.
        ASSERT_TRUE(Server::getCurrency(eCurrency::Gold) && Server::getCurrency(eCurrency::Gem)) << round;
        ASSERT_TRUE(block<LocalHeroData>().getSelectHero()) << round;
        for (const eEntity type : {eEntity::Tower, eEntity::Soldier})
            ASSERT_TRUE(Server::getOrganizes(type) && Server::getOrganizes(type)->getSelectPreset()) << round;
        // Login and entering a stage come first, so that the requests after them have a chance of
        // meeting a player and a battle. Their answers are not examined.
        logExceptions([] { errorOf(Req_Login{}); });
        logExceptions([] { errorOf(Req_EnterStage{.stageId = 1, .difficulty = eStageDifficulty::Easy}); });
        for (const auto& send : senders)
            logExceptions(send);
        takeFailures();
    }
}

} // namespace
} // namespace Game
