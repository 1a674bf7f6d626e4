/*
 * Draws one hero's name, level, model, stats and skill, and carries out the level upgrade. setHero
 * does all the drawing, both for a newly shown hero and for the one that an upgrade returns. A
 * successful upgrade then tells the other panels by message, updates the gold display and plays an
 * effect.
 */
#include "game/ui/lobby/hero/UIHeroWindowHero.h"

#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/UnitPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIHeroWindowHero);

void UIHeroWindowHero::Upgrade::describe(Fields<Upgrade>& f) {
    f("rootObject", &Upgrade::rootObject)("level", &Upgrade::level)("button", &Upgrade::button);
    f("effectParent", &Upgrade::effectParent);
}

void UIHeroWindowHero::describe(Fields<UIHeroWindowHero>& f) {
    using Self = UIHeroWindowHero;
    f("m_name", &Self::m_name)("m_level", &Self::m_level)("m_attackType", &Self::m_attackType);
    f("m_modelParent", &Self::m_modelParent)("m_upgrade", &Self::m_upgrade)("m_maxLevel", &Self::m_maxLevel);
    f("m_stats", &Self::m_stats)("m_skill", &Self::m_skill);
    f.method("onUpgrade", &Self::onUpgrade);
    f.method("onSelectHero", &Self::onSelectHero);
}

void UIHeroWindowHero::Dispose() {
    // The model comes from a pool, so it is released before the component itself goes.
    m_model.disposeModel();
    UIComponent::Dispose();
}

void UIHeroWindowHero::setHero(const LocalHero& hero, bool isUpgrade) {
    m_heroId = hero.id();
    const auto row = rowOf<HeroRow>(m_heroId);
    m_name->text = StringHelper::get(row->nameId());
    m_level->text = StringHelper::toLevel(hero.level());
    m_attackType->sprite = GameResourceHelper::getInstance()->getSprite(row->attackType());
    m_model.loadModel(*this, m_modelParent, row->skeletonGraphicId());

    const auto& levels = tableOf<HeroUpgradeTable>();
    // With a maximum of 20, a hero at level 19 still gets the upgrade button, and at level 20 the
    // maximum mark takes its place.
    const bool canUpgrade = hero.level() < levels.getMaxLevel(m_heroId);
    m_upgrade.rootObject->setActive(canUpgrade);
    m_maxLevel.rootObject->setActive(!canUpgrade);

    // The row of the current level holds both the stats shown now and the gold needed to reach the
    // next level.
    const auto levelRow = levels.findRow(m_heroId, hero.level());
    for (const UnitStat& stat : m_stats)
        stat.show(levelRow->stats(), isUpgrade);
    m_skill.setSkill(row->skillId());
    // At the maximum level the upgrade group is hidden, and there is no next level to name or
    // price.
    if (canUpgrade) {
        setUpgradeNeedGold(levelRow->needGold());
        setUpgradeLevel(hero.level());
    }
}

void UIHeroWindowHero::setUpgradeLevel(int level) {
    // Level 7 gives the texts for 7 and 8 with the sign between them.
    m_upgrade.level->text = formatText("{0} > {1}", StringHelper::toLevel(level), StringHelper::toLevel(level + 1));
}

void UIHeroWindowHero::requestUpgradeHero() {
    // Nothing is raised in advance: the panel changes only from the hero in a successful answer,
    // and a failure leaves it as it was.
    GameLocalDataHelper::getInstance()->request(
        Req_UpgradeHero{.heroId = m_heroId}, [this](const Res_UpgradeHero& res) {
            if (!res.isSuccess())
                return;
            setHero(*res.hero, true);
            // The equipment slots listen for this and fetch their pieces again, since the new
            // level may open a slot.
            sendMessage(eUIMessage::UpgradeHero, res.hero);
            SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.gold);
            GamePoolHelper::getInstance()->popUpgradeLevelEffect(m_upgrade.effectParent);
        });
}

void UIHeroWindowHero::openSelectHeroWindow() {
    GameUIHelper::getInstance()->openGameWindow(GameUIHelper::makeWindowData(
        eResource::UISelectHeroWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None));
}

} // namespace Game
