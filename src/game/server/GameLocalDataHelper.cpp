/*
 * Sets up the local server with the game's data blocks and protocol handlers, and passes on what
 * its answers mean for the screens. Blocks are registered under the names of their enum keys, and
 * the same names lead from a reset block back to a title. Each request runs through send, which
 * emits the signals for a successful answer before the caller's completion runs.
 */
#include "game/server/GameLocalDataHelper.h"

#include "game/server/data/CampaignDatas.h"
#include "game/server/data/InventoryDatas.h"
#include "game/server/data/LocalAFKData.h"
#include "game/server/data/PlayerDatas.h"
#include "game/server/data/RewardDatas.h"
#include "game/server/data/UnitDatas.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/text/StringHelper.h"

namespace Game {

REGISTER_COMPONENT(GameLocalDataHelper);

namespace {

// The screen or the thing whose state the block holds.
std::string_view titleCodeOf(eLocalData data) {
    switch (data) {
    case eLocalData::Uuid:
    case eLocalData::User:
    case eLocalData::Game:
    case eLocalData::Ad: return stringCode("lobby_account");
    case eLocalData::Item: return stringCode("equipment_info_title");
    case eLocalData::Currency: return stringCode("currency");
    case eLocalData::Hero: return stringCode("lobby_hero");
    case eLocalData::Soldier: return stringCode("organize_soldiers");
    case eLocalData::Chapter:
    case eLocalData::Stage: return stringCode("saved_stage_progress");
    case eLocalData::Organize: return stringCode("lobby_organize");
    case eLocalData::Shop: return stringCode("shop_title");
    case eLocalData::Mission: return stringCode("mission_title");
    case eLocalData::SeasonPass: return stringCode("season_title");
    case eLocalData::Attendance: return stringCode("lobby_attendance");
    case eLocalData::Ranking: return stringCode("ranking_title");
    case eLocalData::Tutorial: return stringCode("saved_tutorials");
    case eLocalData::AFK: return stringCode("lobby_afk");
    }
    // Reached only by a value outside the cases above, which gets an empty code.
    return {};
}

} // namespace

GameLocalDataHelper::GameLocalDataHelper() : m_stage(std::make_shared<LocalStage>()) {}

// The fold calls addData once for each block, from left to right. The name comes from the block's
// key, as in getData, so the two must keep using the same one.
template <class... Blocks>
void GameLocalDataHelper::addDatas() {
    (addData<Blocks>(enumName(Blocks::key)), ...);
}

void GameLocalDataHelper::initDatas() {
    LocalDataHelper::initDatas();
    addDatas<LocalUuidData, LocalGameData, LocalUserData, LocalItemData, LocalCurrencyData, LocalHeroData,
             LocalSoldierData, LocalChapterData, LocalStageData, LocalOrganizeData, LocalShopData, LocalMissionData,
             LocalSeasonPassData, LocalAttendanceData, LocalAdData, LocalRankingData, LocalTutorialData,
             LocalAFKData>();
}

void GameLocalDataHelper::initProtocols() {
    LocalDataHelper::initProtocols();
    // One handler is created per registered protocol, along with a flag that tells whether it is a
    // saving one.
    for (const auto& [protocol, create] : registeredProtocols())
        addProtocol(toInt(protocol), isSavingProtocol(protocol), create());
}

std::int64_t GameLocalDataHelper::makeMemberUuid() {
    return LocalUuidData::instance()->makeUuid();
}

std::vector<std::string> GameLocalDataHelper::resetDataTitles() const {
    std::vector<std::string> titles;
    for (const std::string& name : resetDatas()) {
        // A name that another build wrote.
        const auto data = enumFromName<eLocalData>(name);
        if (!data)
            continue;
        std::string title = StringHelper::get(titleCodeOf(*data));
        // The finished texts are compared, not the codes. If User, Ad and Item were reset, the
        // first two both give the lobby_account text, and the list has two titles.
        if (std::ranges::find(titles, title) == titles.end())
            titles.push_back(std::move(title));
    }
    return titles;
}

void GameLocalDataHelper::send(const Req_LocalData& request, const std::type_info& type, const Completion& completion) {
    // The lambda holds request and completion by reference, so it may run only while this call is
    // still in progress.
    LocalDataHelper::send(request, type, [&](const ResponsePtr& response) {
        // The cast is unchecked and relies on every protocol added here being a GameLocalProtocol.
        const auto protocol = std::static_pointer_cast<GameLocalProtocol>(findProtocol(request.pid()));
        // An answer that is no Res_GameData gives null here and is passed on without any signal,
        // as is a failed one.
        if (const Res_GameData* gameData = protocol->asGameData(*response); gameData && gameData->isSuccess())
            announce(*gameData);
        if (completion)
            completion(response);
    });
}

// The two checks are independent, so one answer can emit both signals, the mission first.
void GameLocalDataHelper::announce(const Res_GameData& response) const {
    if (response.isNewClearMission)
        missionCleared.emit();
    if (!response.newPackageShopIds.empty())
        packagesUnlocked.emit(response.newPackageShopIds);
}

std::string GameLocalDataHelper::errorToText(int error) const {
    return StringHelper::get("system_protocol_error_occur", enumName(static_cast<eLocalProtocolError>(error)));
}

// Opens nothing itself: the text goes to the listeners of errorShown. Ignore is the one error that
// stays silent.
void GameLocalDataHelper::openErrorMsgBox(int error, const Args&, const std::string& errorText) {
    if (error != toInt(eLocalProtocolError::Ignore))
        errorShown.emit(errorText);
}

} // namespace Game
