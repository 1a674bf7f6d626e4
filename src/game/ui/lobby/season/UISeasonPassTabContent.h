/*
 * Declares a tab that feeds one season pass to an experience part and a reward part, and remembers
 * whether it has been filled before.
 */
#pragma once

#include "game/server/member/LocalSeasonPass.h"
#include "game/ui/lobby/season/UISeasonPassExp.h"
#include "game/ui/lobby/season/UISeasonPassReward.h"
#include "zelnor/ui/tab/UITabContent.h"

namespace Game {

// The mission window's season tab, which reads the pass whenever it is selected.
class UISeasonPassTabContent : public UITabContent {
public:
    static void describe(Fields<UISeasonPassTabContent>& f) {
        f("m_exp", &UISeasonPassTabContent::m_exp)("m_reward", &UISeasonPassTabContent::m_reward);
    }

    void onCreated() override;
    void select() override;

private:
    using UITabContent::initialize;
    // An overload beside the inherited initialize, which the using line above keeps from being
    // hidden.
    void initialize(const std::shared_ptr<LocalSeasonPass>& seasonPass);
    void reset(const std::shared_ptr<LocalSeasonPass>& seasonPass);

    Ref<UISeasonPassExp> m_exp;
    Ref<UISeasonPassReward> m_reward;
    // Set by the first successful request in select, and not cleared afterwards.
    bool m_isInitialized = false;
};

} // namespace Game
