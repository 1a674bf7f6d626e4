#pragma once

#include "engine/ui/Label.h"
#include "game/ui/lobby/equipment/EquipmentTile.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

class LocalHero;

// A place for one piece, which opens at a hero level.
class UIHeroWindowEquipmentSlot : public Component {
public:
    static void describe(Fields<UIHeroWindowEquipmentSlot>& f);

    // The item is null for an empty slot.
    void initialize(int slotIndex, const LocalItemPtr& item, int heroLevel, int heroId);
    void setInfo(int slotIndex, const LocalItemPtr& item, int heroLevel);
    void setActiveExchangeStatus(bool isActive, int exchangeEquipmentId);
    void enhance(const LocalItem& item);
    void onSelect();

    bool isSelectStatus() const { return m_select->isActiveSelf(); }
    bool isLock() const { return m_lock->isActiveSelf(); }

private:
    void openExchangeEquipmentWindow() const;

    Ref<EquipmentTile> m_tile;
    Ref<Object> m_lock;
    Ref<Label> m_unlockHeroLevel;
    Ref<Image> m_selectEffect;
    Ref<Object> m_select;
    int m_heroId = 0;
    int m_equipmentId = 0;
    int m_exchangeEquipmentId = 0;
};

// What the hero wears. In exchange mode the player picks the slot whose piece makes way for another.
class UIHeroWindowEquipmentSlots : public UIComponent {
public:
    static void describe(Fields<UIHeroWindowEquipmentSlots>& f);

    void onCreated() override;
    void initialize(const std::shared_ptr<LocalHero>& hero);
    void onSelectCancel();

private:
    void requestGetEquipmentItems(const std::shared_ptr<LocalHero>& hero);
    void setActiveExchangeStauts(bool isActive, int exchangeEquipmentId);
    void onEquipEquipment(int heroLevel, const LocalItemPtr& item, int slotIndex);
    void onEnhanceEquipment(const LocalItemPtr& item);

    Ref<Object> m_selectBg;
    Ref<Object> m_selectCancel;
    std::vector<Ref<UIHeroWindowEquipmentSlot>> m_slots;
};

} // namespace Game
