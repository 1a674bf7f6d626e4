#pragma once

#include "game/ui/lobby/equipment/EquipmentTile.h"
#include "game/ui/lobby/equipment/UIHeroWindowEquipment.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {

class LocalHero;

// A piece in the list. One that is not owned shows its base grade under a lock.
class UIHeroWindowEquipmentScrollItem : public UIScrollItem {
public:
    static void describe(Fields<UIHeroWindowEquipmentScrollItem>& f);

    using UIScrollItem::initialize;
    // The item is null when the piece is not owned.
    void initialize(int heroId, int equipmentId, eGrade baseGrade, const LocalItemPtr& item, bool isEquip);
    void setEquip(bool isEquip);
    void enhance(const LocalItem& item);
    void onClick() override;

    int equipmentId() const { return m_equipmentId; }
    bool isLock() const { return m_lock->isActiveSelf(); }

private:
    void openEquipmentInfoWindow() const;

    Ref<EquipmentTile> m_tile;
    Ref<Object> m_equipMark;
    Ref<Object> m_conver;
    Ref<Object> m_lock;
    int m_heroId = 0;
    int m_equipmentId = 0;
    eGrade m_grade = eGrade::None;
    bool m_isEquip = false;
};

// Every piece that can be drawn and that passes the tab's filter.
class UIHeroWindowEquipmentScrollView : public UIScrollView {
public:
    using eTab = UIHeroWindowEquipment::eTab;

    struct Data : BaseData {
        int heroId = 0;
        eTab tab = eTab::All;
    };

    void onCreated() override;
    void initialize(const BaseData& data) override;

private:
    using Item = UIHeroWindowEquipmentScrollItem;

    void requestGetHero();
    void initItems(const LocalHero& hero);
    Ref<Item> findItem(int equipmentId) const;
    void enhanceEquipmentCallback(const LocalItemPtr& item);
    void equipEquipmentCallback(int heroLevel, const LocalItemPtr& item, int slotIndex, int oldEquipmentId);

    int m_heroId = 0;
    eTab m_tab = eTab::All;
};

} // namespace Game
