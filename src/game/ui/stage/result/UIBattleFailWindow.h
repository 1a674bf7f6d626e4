/*
 * Declares the defeat window and its panel of tips. The window hands itself to the panel, which
 * uses it to leave for the lobby, and the panel marks the tips whose content stage progress has
 * not yet unlocked.
 */
#pragma once

#include "game/common/ProgressEnums.h"
#include "game/ui/stage/result/UIBattleResultWindow.h"
#include "zelnor/ui/button/UIInteractableButton.h"

namespace Game {

// Ways to grow stronger, each leading to its window in the lobby.
class UIBattleFailBattleTip : public Component {
public:
    // While type is locked, check shows rootObject and writes into desc the stage that unlocks it.
    struct LockContent {
        static void describe(Fields<LockContent>& f) {
            f("type", &LockContent::type)("rootObject", &LockContent::rootObject)("desc", &LockContent::desc);
        }

        void check(int lastClearStageId) const;

        eUnlockContentType type = eUnlockContentType::None;
        Ref<Object> rootObject;
        Ref<Label> desc;
    };

    static void describe(Fields<UIBattleFailBattleTip>& f);

    void initialize(Ref<UIBattleResultWindow> window);
    // An eLobbyEnterActivate.
    void onMove(int tip);

private:
    LockContent m_heroItemLock;
    LockContent m_soldierUpgradeLock;
    Ref<UIBattleResultWindow> m_window;
};

// The defeat, which gems can undo.
class UIBattleFailWindow : public UIBattleResultWindow {
public:
    static void describe(Fields<UIBattleFailWindow>& f);

    void initialize(const UIWidgetData& data) override;
    void onContinue();

private:
    void checkContinue();
    void checkSoldierTutorial();
    void requestContinueBattle();

    Ref<Label> m_continueGemText;
    Ref<UIInteractableButton> m_continue;
    Ref<Object> m_lobby;
    Ref<UIBattleFailBattleTip> m_battleTip;
    // The price, read in initialize before the gem check compares against it.
    int m_continueGem = 0;
};

} // namespace Game
