#pragma once

#include "game/common/ProgressEnums.h"
#include "game/server/member/LocalSeasonPass.h"
#include "game/ui/lobby/season/UISeasonPassRewardScrollItem.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {

// A cell for each level of the season. It follows the experience bar's animations by their messages.
class UISeasonPassRewardScrollView : public UIScrollView {
public:
    using Cell = UISeasonPassRewardScrollItem;

    struct Data : BaseData {
        std::shared_ptr<LocalSeasonPass> seasonPass;
    };

    void onCreated() override;
    void initialize(const BaseData& data) override;
    void updateItemStatus(const LocalSeasonPass& seasonPass, bool isForce) const;
    void updateItemStatus(eSeasonPass type, const LocalSeasonPass& seasonPass, bool isForce) const;
    void setEnableReceiveToReceived() const;
    // Null for a level that the season lacks.
    Ref<Cell> findItem(int level) const;
    void snapToFirstEnableReceiveItem(bool isActivePremium);

private:
    void onUpdateStatus(const std::shared_ptr<LocalSeasonPass>& seasonPass);
    void onBuyPremiumPass(const std::shared_ptr<LocalSeasonPass>& seasonPass);
    void onApplyReservedExp(int level, bool isActivePremium);
    void onPlayGaugeAnimation(int level, float time);
};

} // namespace Game
