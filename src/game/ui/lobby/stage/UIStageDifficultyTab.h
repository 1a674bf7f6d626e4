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

    void initialize(const BaseData& baseData) override;
};

// Its id is its difficulty. The lock has to cover it: nothing else keeps the player out.
class UIStageDifficultyTabItem : public UITabItem {
public:
    static void describe(Fields<UIStageDifficultyTabItem>& f) { f("m_lock", &UIStageDifficultyTabItem::m_lock); }

    void initialize(UITab& tab, const UITabData& baseData) override;
    void setLock(bool isLock) { m_lock->setActive(isLock); }

private:
    Ref<Object> m_lock;
};

} // namespace Game
