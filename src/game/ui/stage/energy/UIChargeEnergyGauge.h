#pragma once

#include "engine/ui/Label.h"
#include "zelnor/store/LocalItem.h"
#include "zelnor/ui/core/UIComponent.h"
#include "zelnor/ui/gauge/UIGauge.h"

namespace Game {

using namespace Zelnor;

// Shows the energy, and is the clock that asks the server for each new point.
class UIChargeEnergyGauge : public UIComponent {
public:
    static void describe(Fields<UIChargeEnergyGauge>& f);
    static void requestGetEnergyLevel(const std::function<void(int energyLevel)>& callback);
    // The count and, smaller, the most there can be.
    static std::string countText(int count, int maxEnergy);

    void onCreated() override;
    void initialize(int energy);
    void startCharge();
    void stopUpdate() { m_coUpdate.stop(); }

    bool isMaxEnergy() const { return m_curEnergy >= m_maxEnergy; }

private:
    void requestGetMaxEnergy(const std::function<void()>& callback);
    void onRefreshEnergy(const LocalItemPtr& energy) { setEnergyCount(static_cast<int>(energy->count())); }
    void onUpdateMaxEnergy(int maxEnergy);
    void setEnergyCount(int count);
    void setEnergyLevel(int energyLevel);
    void setChargeTime();
    void startUpdate(int energyLevel);
    Routine coUpdate();

    Ref<Label> m_energyCount;
    Ref<Label> m_chargeSpeed;
    Ref<UIGauge> m_chargeGauge;
    RoutineHandle m_coUpdate;
    int m_energyLevel = 1;
    // Seconds for one point.
    float m_chargeTime = 0;
    int m_maxEnergy = 0;
    int m_curEnergy = 0;
};

} // namespace Game
