#pragma once

#include "game/common/StageEnums.h"
#include "game/server/member/LocalCastle.h"
#include "game/server/member/LocalOrganize.h"
#include "game/server/member/LocalTower.h"
#include "zelnor/store/LocalItem.h"

namespace Game {
using namespace Zelnor;

// The economy of the battle being played. Entering a stage starts it anew, and it is never saved. Until the first
// battle it has no energy and no mineral item.
class LocalStage {
public:
    static void describe(Fields<LocalStage>& f);

    // The stage must have that difficulty. Leaves the soldier line-up alone.
    void initialize(int stageId, eStageDifficulty difficulty, int accountLevel);
    bool isInitialized() const { return m_energy != nullptr; }

    int stageId() const { return m_stageId; }
    eStageDifficulty difficulty() const { return m_difficulty; }
    int wave() const { return m_wave; }
    void setWave(int wave) { m_wave = wave; }

    // The item's level is the energy level.
    const LocalItemPtr& energy() const { return m_energy; }
    LocalItemPtr addEnergy(std::int64_t value);
    bool tryUseEnergy(std::int64_t value, LocalItemPtr& energy);
    int maxEnergy() const { return m_maxEnergy; }
    void incMaxEnergy(int value) { m_maxEnergy += value; }

    const LocalItemPtr& mineral() const { return m_mineral; }
    LocalItemPtr addMineral(std::int64_t value);
    bool tryUseMineral(std::int64_t value, LocalItemPtr& mineral);

    const std::shared_ptr<LocalCastle>& ourCastle() const { return m_ourCastle; }
    const std::shared_ptr<LocalTowers>& towers() const { return m_towers; }
    void setTowerPreset(std::vector<int> ids) { m_towers->setOwnIds(std::move(ids)); }

    const std::shared_ptr<LocalOrganize>& soldierPreset() const { return m_soldierPreset; }
    void setSoldierPreset(std::shared_ptr<LocalOrganize> organize) { m_soldierPreset = std::move(organize); }
    // 0 for an empty sit.
    int getSoldierId(int index) const { return m_soldierPreset->findId(index); }
    eSoldierAction soldierAction() const { return m_soildierAction; }
    void setSoldierAction(eSoldierAction action) { m_soildierAction = action; }

    // In the order taken, with repeats.
    const std::vector<int>& cardIds() const { return m_cardIds; }
    void addCardId(int cardId) { m_cardIds.push_back(cardId); }
    OrderedSet<int> getCardIdHash() const { return OrderedSet<int>(m_cardIds); }

private:
    int m_stageId = 0;
    eStageDifficulty m_difficulty = eStageDifficulty::None;
    int m_wave = 0;
    LocalItemPtr m_energy;
    LocalItemPtr m_mineral;
    std::shared_ptr<LocalCastle> m_ourCastle = std::make_shared<LocalCastle>();
    std::shared_ptr<LocalTowers> m_towers = std::make_shared<LocalTowers>();
    std::shared_ptr<LocalOrganize> m_soldierPreset = std::make_shared<LocalOrganize>();
    eSoldierAction m_soildierAction = eSoldierAction::Attack;
    std::vector<int> m_cardIds;
    int m_maxEnergy = 0;
};

} // namespace Game
