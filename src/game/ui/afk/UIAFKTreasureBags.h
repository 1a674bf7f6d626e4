#pragma once

#include "game/ui/common/currency/UIOutOfCurrencyButton.h"
#include "zelnor/ui/button/UIInteractableButton.h"

namespace Game {

// One slot: locked, empty, or holding a bag whose content is already drawn.
class UIAFKTreasureBag : public UIComponent {
public:
    static void describe(Fields<UIAFKTreasureBag>& f);

    void initialize(bool isLock);
    void setItem();
    void clear();
    void onClick();

    int itemId() const { return m_itemId; }
    int itemCount() const { return m_itemCount; }
    bool isLock() const { return m_lock->isActiveSelf(); }
    bool isEmpty() const { return m_itemId == 0; }

private:
    Ref<Object> m_bag;
    Ref<Object> m_lock;
    int m_itemId = 0;
    int m_itemCount = 0;
};

// The row of slots. What the bags hold is never saved: it is lost with the screen.
class UIAFKTreasureBags : public UIComponent {
public:
    static void describe(Fields<UIAFKTreasureBags>& f);

    void onCreated() override;
    void initialize();
    void onUnlock();
    void onOpenAll();

    bool isLeastNotEmpty() const;
    bool isEmptyBag() const { return static_cast<bool>(findEmptyBag()); }

private:
    Ref<UIAFKTreasureBag> findEmptyBag() const;
    void runBezierThrowItemEvent(Ref<Object> marker);
    void onBagArrived();
    void requestUnlock();
    void refreshButtons();

    Ref<Object> m_bagsParent;
    Ref<UIOutOfCurrencyButton> m_unlockButton;
    Ref<UIInteractableButton> m_openAllButton;
    std::vector<Ref<UIAFKTreasureBag>> m_bags;
};

} // namespace Game
