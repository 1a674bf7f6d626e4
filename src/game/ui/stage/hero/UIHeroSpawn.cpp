/*
 * Sells the hero's place on the field for minerals. The price is set at the start and again at
 * each death, a click during battle sends it with the request, and a successful reply creates the
 * hero. The creation callback then announces him, which the skill button and the hero menu listen
 * for. One flag blocks further purchases until he dies or the battle is continued.
 */
#include "game/ui/stage/hero/UIHeroSpawn.h"

#include "game/common/GameHelper.h"
#include "game/common/SoundIds.h"
#include "game/entity/EntityHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/BattlePackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/ui/common/eUIMessage.h"
#include "game/world/StageHelper.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "game/world/stage/WaveSystem.h"

namespace Game {

REGISTER_COMPONENT(UIHeroSpawn);

void UIHeroSpawn::describe(Fields<UIHeroSpawn>& f) {
    f("m_icon", &UIHeroSpawn::m_icon)("m_button", &UIHeroSpawn::m_button);
    f.method("onClick", &UIHeroSpawn::onClick);
}

void UIHeroSpawn::onCreated() {
    registMessage(eUIMessage::TransformHero, &UIHeroSpawn::setIcon);
    registMessage(eUIMessage::DeadHero, &UIHeroSpawn::onDeadHero);
}

void UIHeroSpawn::initialize() {
    setNeedMineral(1);
    setIcon(StageHelper::instance().heroId());
}

void UIHeroSpawn::onDeadHero() {
    // Lifts the block set by the purchase, so that the button accepts clicks again.
    resetSpawnHero();
    object().setActive(true);
    setNeedMineral(WaveSystem::instance()->wave());
}

void UIHeroSpawn::setNeedMineral(int wave) {
    // Waves below 1 use row 1: wave 0 costs what wave 1 does, and wave 7 reads row 7.
    m_button->setNeedCurrency(eCurrency::Mineral, rowOf<HeroSpawnRow>(std::max(wave, 1))->mineral());
}

void UIHeroSpawn::setIcon(int heroId) {
    m_icon->sprite = GameResourceHelper::getInstance()->getSprite(rowOf<HeroRow>(heroId)->spriteId());
}

void UIHeroSpawn::onClick() {
    // A hero bought while the keep is being rebuilt would lose his controls when the battle begins again.
    if (!m_isSpawnHero && GameHelper::isBattleState())
        requestSpawnHero();
}

void UIHeroSpawn::requestSpawnHero() {
    const Req_SpawnHero req{.mineral = static_cast<int>(m_button->needValue())};
    GameLocalDataHelper::getInstance()->request(req, [this](const Res_SpawnHero& res) {
        if (!res.isSuccess())
            return;
        // Set only on success, so a refused request leaves the button usable.
        m_isSpawnHero = true;
        const StageHelper& run = StageHelper::instance();
        const auto units = EntityHelper::instance();
        units->createStageHero(run.heroId(), run.heroLevel(), units->getCastleHeroPosition(),
                               [] { sendMessage(eUIMessage::CompleteSpawnHero); });
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.mineral);
        GameSoundHelper::getInstance()->playSingle(toInt(eSfx::SpawnHero));
    });
}

} // namespace Game
