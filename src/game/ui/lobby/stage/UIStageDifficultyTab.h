#pragma once

#include "game/common/StageEnums.h"
#include "zelnor/ui/tab/UITab.h"
#include "zelnor/ui/tab/UITabItem.h"

namespace Game {
using namespace Zelnor;

// The three difficulties. It starts on the hardest one that is open.
class UIStageDifficultyTab : public UITab {
public:
    struct Data : BaseData {
        int stageId = 0;
        eStageDifficulty lastOpenDifficulty = eStageDifficulty::Easy;
    };

    static void describe(Fields<UIStageDifficultyTab>& f) { f("m_notice", &UIStageDifficultyTab::m_notice); }

    void initialize(const BaseData& baseData) override;
    // Below the tabs, so that it hides none of them.
    Ref<Object> notice() const { return m_notice; }

private:
    Ref<Object> m_notice;
};

// Its id is its difficulty. The lock has to cover it: nothing else keeps the player out.
class UIStageDifficultyTabItem : public UITabItem {
public:
    static void describe(Fields<UIStageDifficultyTabItem>& f) {
        f("m_lock", &UIStageDifficultyTabItem::m_lock);
        f.method("onLocked", &UIStageDifficultyTabItem::onLocked);
    }

    void initialize(UITab& tab, const UITabData& baseData) override;
    void setLock(bool isLock) { m_lock->setActive(isLock); }
    // A tap on the lock says what opens it.
    void onLocked();

private:
    Ref<Object> m_lock;
};

} // namespace Game
