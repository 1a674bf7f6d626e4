#pragma once

#include "engine/ui/Label.h"

namespace Game {

using namespace Engine;

// Says which stage opens a locked chapter.
class UIChapterUnlockToolTip : public Component {
public:
    static void describe(Fields<UIChapterUnlockToolTip>& f) {
        f("m_stage", &UIChapterUnlockToolTip::m_stage)("m_difficulty", &UIChapterUnlockToolTip::m_difficulty);
    }

    void initialize(int unlockStageDifficultyId);

private:
    Ref<Label> m_stage;
    Ref<Label> m_difficulty;
};

} // namespace Game
