#pragma once

#include "game/common/EntityEnums.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "zelnor/ui/tab/UITab.h"

namespace Game {

class UIEntityOrganize;
class UIEntityOrganizeScrollView;
class UIEntityOrganizeSelectObject;

struct UIEntityOrganizeWindowData : UIGameWindowData {
    eEntity entityType = eEntity::None;
    int presetIndex = 0;
    // 0 for the first of the collection.
    int selectId = 0;
};

// Edits the presets of soldiers or of towers. It never changes which of them goes into battle.
class UIEntityOrganizeWindow : public UIGameWindow {
public:
    static void describe(Fields<UIEntityOrganizeWindow>& f);

    void onCreated() override;
    void initialize(const UIWidgetData& data) override;
    void Dispose() override;
    void onSelectTab(int tabId);

protected:
    virtual void checkTutorialFreeGold() {}

    bool m_isTutorialFreeGold = false;

private:
    void onSetReplaceStatus(bool isReplace);

    Ref<UIEntityOrganize> m_organize;
    Ref<UITab> m_tab;
    Ref<UIEntityOrganizeSelectObject> m_selectObject;
    Ref<UIEntityOrganizeScrollView> m_scrollView;
    eEntity m_entityType = eEntity::None;
};

// Its first upgrade is free during the line-up tutorial.
class UISoldierOrganizeWindow : public UIEntityOrganizeWindow {
    void checkTutorialFreeGold() override;
};

} // namespace Game
