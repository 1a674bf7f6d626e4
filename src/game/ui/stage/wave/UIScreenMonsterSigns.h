#pragma once

#include "engine/core/OrderedMap.h"
#include "game/ui/stage/wave/UIScreenMonsterSign.h"

namespace Game {

// The signs of a stage's spawn points. While they wait, one tap arms them and a second calls the next wave early.
class UIScreenMonsterSigns : public UIComponent {
public:
    static void describe(Fields<UIScreenMonsterSigns>& f) {
        f("m_castleOffset", &UIScreenMonsterSigns::m_castleOffset)("m_keepClearOf",
                                                                   &UIScreenMonsterSigns::m_keepClearOf);
    }

    void onCreated() override;
    void onFrame() override;

    void create(int stageDifficultyId);
    void endBattle();
    void resume();

    // Where the screen's controls are, which every sign keeps clear of.
    const std::vector<Ref<Object>>& keepClearOf() const { return m_keepClearOf; }
    // Null without signs.
    Ref<Object> getFirstSignObject() const;

private:
    void onSpawnMonster(std::int64_t monsterUuid, int spawnMapPointId);
    void onStartWave(int wave, int stageDifficultyId);
    void onNextWaveWait();
    void onClickNextWaveWait() { setActiveNextWaveWaitEffect(true); }
    void setActiveNextWaveWaitEffect(bool isActive);
    void requestReceiveNextWaveWaitReward(Ref<Object> pressed) const;

    Vec3 m_castleOffset{0};
    std::vector<Ref<Object>> m_keepClearOf;
    bool m_isActiveNextWaveWaitEffect = false;
    // By map point.
    OrderedMap<int, Ref<UIScreenMonsterSign>> m_signs;
};

} // namespace Game
