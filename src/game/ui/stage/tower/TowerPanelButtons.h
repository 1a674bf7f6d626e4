#pragma once

#include "game/entity/EntityTypes.h"
#include "game/ui/common/currency/UIOutOfCurrencyButton.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/core/UICallback.h"

namespace Game {

class OurTower;

// Mends a damaged tower, or rebuilds a wreck.
class UITowerPanelRepair : public UIComponent {
public:
    static void describe(Fields<UITowerPanelRepair>& f);

    void onCreated() override;
    // The callback runs after a repair.
    void initialize(bool isDead, int mapPointId, Uuid towerUuid, int repairMineral, float healthPercenage,
                    UICallback callback);
    void onClick() { requestRepairTower(); }

private:
    static int calcRepairMineral(bool isDead, int repairMineral);
    Ref<OurTower> tower() const;
    void onUpdateCurrency(eCurrency currencyType);
    void checkEnableRepair();
    void setRepairMineral(bool isDead, int repairMineral);
    void setActiveWarning(float healthPercenage);
    void setIcon(bool isDead);
    void requestRepairTower();

    Ref<Object> m_repairIcon;
    Ref<Object> m_rebuildIcon;
    Ref<Object> m_warning;
    Ref<UIInteractableButton> m_button;
    Ref<UIOutOfCurrencyButton> m_outOfCurrencyButton;
    int m_mapPointId = 0;
    Uuid m_towerUuid = 0;
    UICallback m_callback;
};

// Takes a tower down, for a share of what was paid for it.
class UITowerPanelUndeploy : public Component {
public:
    static void describe(Fields<UITowerPanelUndeploy>& f);

    // The callback runs after the sale.
    void initialize(const OurTower& tower, int mapPointId, UICallback callback);
    void onClick();

private:
    void setRefundMineral(const OurTower& tower);

    Ref<Label> m_refundMineral;
    bool m_isDead = false;
    int m_mapPointId = 0;
    Uuid m_towerUuid = 0;
    int m_orderMineral = 0;
    UICallback m_callback;
};

} // namespace Game
