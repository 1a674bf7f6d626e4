#pragma once

#include "engine/ui/Label.h"
#include "game/common/ItemEnums.h"
#include "game/server/member/LocalSeasonPass.h"
#include "zelnor/store/LocalItem.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/core/UIComponent.h"
#include "zelnor/ui/gauge/UIGauge.h"

namespace Game {
using namespace Zelnor;

// The season's level and experience bar. While it plays a level-up, the pass's buttons are locked.
class UISeasonPassExp : public UIComponent {
public:
    static void describe(Fields<UISeasonPassExp>& f);

    void onCreated() override;
    void onDisabled() override { stopAnimation(); }
    void initialize(const std::shared_ptr<LocalSeasonPass>& seasonPass);
    void onBuyExp();
    void onExpCondition();

private:
    void setLevel(int seasonPassId, int level);
    void checkEnoughGem(std::int64_t count) const;
    void onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item);
    void onLock(bool isLock) { m_isLock = isLock; }
    void requestBuyExp();
    void stopAnimation();
    Routine playBuyExpAnimation(std::shared_ptr<LocalSeasonPass> seasonPass);
    Routine coPlayReservedExpAnimation(std::shared_ptr<LocalSeasonPass> seasonPass);
    // Fills the bar together with the track's way to that level.
    Routine coFillGauge(int level);
    void showRemainingExp(int exp) const;

    Ref<Label> m_levelText;
    Ref<UIGauge> m_gauge;
    Ref<Label> m_expBuyGem;
    Ref<UIInteractableButton> m_buyExp;
    Ref<Object> m_maxLevel;
    bool m_isMaxLevel = false;
    int m_level = 0;
    bool m_isLock = false;
};

} // namespace Game
