/*
 * Declares the row that shows the player's own rank, name, points and reward, and that can be
 * filled again and again from the same labels.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Game {
using namespace Engine;

class FirebaseRankData;

// The player's own line under the ranking.
class UIRankingMyRank : public Component {
public:
    struct RewardGem {
        static void describe(Fields<RewardGem>& f) {
            f("rootObject", &RewardGem::rootObject)("value", &RewardGem::value);
        }

        Ref<Object> rootObject;
        Ref<Label> value;
    };

    static void describe(Fields<UIRankingMyRank>& f);

    // Must run before setEmptyStatus, which puts this colour back after initialize has dimmed the
    // label; otherwise the label would get a colour never read from it.
    void onCreated() override { m_oriRegisteredPointColor = m_registeredPoint->color; }
    void setEmptyStatus() const;
    // Null when the player is not in this week's list.
    void initialize(const FirebaseRankData* thisWeekMyRankData, int curPoint) const;

private:
    void setRegistered(int rank, int point) const;

    Ref<Image> m_bg;
    Ref<Label> m_rank;
    Ref<Object> m_notRegisted;
    Ref<Label> m_userName;
    Ref<Label> m_registeredPoint;
    Ref<Label> m_curPoint;
    RewardGem m_rewardGem;
    Color m_oriRegisteredPointColor;
};

} // namespace Game
