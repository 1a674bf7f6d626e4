#pragma once

#include "game/ui/common/badge/UIGameNotification.h"

namespace Game {

class FirebaseRankDatas;

// Lit while last week's place has a reward to claim. A refresh may bring that week's FirebaseRankDatas along; without
// them the badge fetches them.
class UIRankingRewardNotification : public UIGameNotification {
public:
    void refresh(const Args& args) override;

private:
    void ask() override;
    void show(const FirebaseRankDatas& lastWeek);
};

} // namespace Game
