#pragma once

#include "game/common/EntityEnums.h"
#include "game/common/ItemEnums.h"
#include "game/common/ProgressEnums.h"
#include "game/common/StageEnums.h"
#include "game/server/packet/GamePacket.h"
#include "game/ui/common/currency/eUICurrencyPosition.h"
#include "zelnor/store/LocalDataHelper.h"
#include "zelnor/store/LocalItems.h"

namespace Game {

class EquipmentDrawResults;
class LocalGameOption;
class LocalHero;
class LocalOrganize;
class LocalPackageShop;
class LocalSoldier;
class LocalStage;
class LocalStageStatus;
struct AddItemResults;
struct Res_GetShop;

// The front of the game's local server, through which every change of the player's state goes:
//     GameLocalDataHelper::getInstance()->request(Req_UpgradeHero{.heroId = 1}, [&](const Res_UpgradeHero& res) {...});
// The records are in server/packet.
class GameLocalDataHelper : public LocalDataHelper {
public:
    template <class T>
    using Receiver = std::function<void(std::shared_ptr<T>)>;

    static Ref<GameLocalDataHelper> getInstance() { return instance().as<GameLocalDataHelper>(); }

    GameLocalDataHelper();

    const std::shared_ptr<LocalStage>& stage() const { return m_stage; }
    // For the handlers; everyone else sends a request.
    template <class T>
    std::shared_ptr<T> getData() {
        return LocalDataHelper::getData<T>(enumName(T::key));
    }
    std::int64_t makeMemberUuid() override;
    // What the player knows the blocks by that could not be read and started anew, each once, until the player has
    // read them (forgetResetDatas); none when all could.
    std::vector<std::string> resetDataTitles() const;

    // What the screens hear of an answer, before the caller's callback does.
    Signal<const std::string&> errorShown;
    Signal<> missionCleared;
    Signal<const OrderedSet<int>&> packagesUnlocked;

    // Shortcuts that also tell the screens. They call back only on success.
    void requestUseCurrency(eCurrency currencyType, std::int64_t value, const Receiver<LocalItem>& callback = {});
    void requestAddCurrency(eUICurrencyPosition position, eCurrency currencyType, std::int64_t value,
                            Ref<Object> throwEventStartObject = {}, int throwEventItemCount = 0);
    void requestChargeEnergy(int chargeValue);
    // Also removes the tower and gives its site a deploy slot again.
    void requestUndeployTower(std::int64_t towerUuid, int mapPointId, bool isDead, Ref<Object> throwEventObject,
                              int orderMineral, const std::function<void()>& callback = {});
    void requestDrawEquipmentItem(eEquipmentItemDrawType drawType, eEquipmentItemDrawCount drawCount,
                                  const std::function<void(const EquipmentDrawResults&)>& callback);

    // Shortcuts that move the game on when they succeed.
    void enterStage(int stageId, eStageDifficulty difficulty) { requestEnterStage(stageId, difficulty); }
    void requestEnterStage(int stageId, eStageDifficulty difficulty);
    void requestEnterAFK();
    void requestBeginBattle();
    // Begins the first of them that is due; with none, calls back with false.
    void requestIsActiveTutorial(std::vector<eTutorialId> tutorialIds, int enterStageId,
                                 const std::function<void(bool)>& activeStepCallback);

    // Shortcuts, which call back only on success.
    void requestGetCurrency(eCurrency currencyType, const std::function<void(std::int64_t count)>& callback);
    void requestAddCurrencyCallback(eCurrency currencyType, std::int64_t value, const Receiver<LocalItem>& callback);
    void requestGetItem(int itemId, const Receiver<LocalItem>& callback);
    void requestGetItems(const Receiver<LocalItems<LocalItem>>& callback);
    void requestReceiveTreasureBagItems(OrderedMap<int, int> items,
                                        const std::function<void(const AddItemResults&)>& callback);
    void requestGetShop(const std::function<void(const Res_GetShop&)>& callback);
    void
    requestGetPackageShop(const std::function<void(std::shared_ptr<LocalPackageShop>, int lastClearStageId)>& callback);
    void requestExpiredPackageShopItem(int packageShopId, const Receiver<LocalPackageShop>& callback = {});
    void requestGetSelectHero(const Receiver<LocalHero>& callback);
    void requestGetSoldier(int soldierId, const Receiver<LocalSoldier>& callback);
    void requestGetOrganize(eEntity entityType, int presetIndex, const Receiver<LocalOrganize>& callback);
    void requestGetAccountLevel(const std::function<void(int level)>& callback);
    void requestGetGameOption(const Receiver<LocalGameOption>& callback);
    void requestGetStageStatus(const Receiver<LocalStageStatus>& callback);
    void requestGetIsContentLock(eUnlockContentType unlockContentType,
                                 const std::function<void(bool isLock, int unlockStageId)>& callback);
    void requestGetIsChapterLock(int chapterId, const std::function<void(bool isLock)>& callback);
    void requestSetCompleteTutorial(eTutorialId tutorialId);

protected:
    void initDatas() override;
    void initProtocols() override;
    void send(const Req_LocalData& request, const std::type_info& type, const Completion& completion) override;
    std::string errorToText(int error) const override;
    void openErrorMsgBox(int error, const Args& errorArgs, const std::string& errorText) override;

private:
    template <class... Blocks>
    void addDatas();
    void announce(const Res_GameData& response) const;

    template <class Request, class Callback>
    void onSuccess(const Request& req, Callback callback) {
        request(req, [&](const typename Request::Response& res) {
            if (res.isSuccess())
                callback(res);
        });
    }

    std::shared_ptr<LocalStage> m_stage;
};

} // namespace Game
