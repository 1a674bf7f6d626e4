/*
 * Declares the slot that offers a tower, adding the free offer and the deploy order to the common
 * building slot.
 */
#pragma once

#include "game/ui/stage/tower/UIDeployBuildingScrollItem.h"

namespace Game {

class LocalTower;

// A tower that can be built, for minerals or by a card's gift.
class UIDeployTowerScrollItem : public UIDeployBuildingScrollItem {
public:
    static void describe(Fields<UIDeployTowerScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;
    void onClick() override;
    void onEmpty() override;

private:
    std::optional<LocalStats> getStats(int id) const override;
    void setEmpty() override;
    eUnlockContentType indexToUnlockContentType(int index) const override;

    void setFreeCount();
    void requestDeployTower();
    void createTower(const LocalTower& tower, int orderMineral) const;

    UITextObject m_freeCount;
    UITextObject m_freeDeploy;
    Ref<Object> m_deployObject;
    // Set by setFreeCount() at setup; requestDeployTower() later puts it in the order and uses it
    // to choose what to update afterwards.
    bool m_isFree = false;
};

} // namespace Game
