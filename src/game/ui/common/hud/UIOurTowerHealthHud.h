#pragma once

#include "game/common/StageEnums.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/common/hud/UIHealthHud.h"
#include "zelnor/ui/core/UIHelperMsg.h"

namespace Game {

// The bar of the player's tower: it blinks when the tower is about to fall, and marks auto repair and an upgrade that
// can be paid for.
class UIOurTowerHealthHud : public UIHealthHud {
public:
    struct AutoRepair {
        static void describe(Fields<AutoRepair>& f) { f("icon", &AutoRepair::icon); }

        Ref<Object> icon;
    };

    static void describe(Fields<UIOurTowerHealthHud>& f);

    void initializePop() override;
    void pushRestore() override;

    using UIHealthHud::initialize;
    void initialize(Ref<Object> parent, const Data& data) override;
    void setHealth(float health) override;
    void setHealing(float health) override;

private:
    void listen(eUIMessage message, UIComponentCallback callback);
    // To a message whose first argument is this tower's uuid.
    void listenForTower(eUIMessage message, UIComponentCallback callback);

    bool isLow() const { return gauge()->fillAmount() <= m_warningPercent; }
    void updateWarning();
    void startWarning();
    void stopWarning();
    Routine coWarning();

    void setAutoRepair(eTowerAutoRepairStatus status);
    void setNeedUpgradeMineral(int level);
    void checkEnoughUpgradeMineral(std::int64_t current);
    void requestMineral();

    float m_warningInterval = 0.2f;
    Ref<Object> m_warningBalloon;
    AutoRepair m_autoRepair;
    Ref<Object> m_enableUpgrade;
    int m_towerId = 0;
    bool m_isConstructing = false;
    bool m_isMaxLevel = false;
    float m_warningPercent = 0;
    RoutineHandle m_coWarning;
    std::int64_t m_upgradeNeedMineral = 0;
    std::map<eUIMessage, UIHelperMsg::Listener> m_listeners;
};

} // namespace Game
