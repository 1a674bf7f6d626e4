/*
 * Holds the parts of the wave banner and turns a StartWave message into the call that shows it.
 * The nested structs group the references and colours that are described by name along with the
 * component's own fields.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

// The banner of each wave after the first. It pays the reward of the wave before.
class UIWaveProgress : public UIComponent {
public:
    // playMotion passes the value to the animator as an int, so reordering these needs the same
    // change in the animator.
    NESTED_ENUM(eMotion, Close, Open);

    struct BgColor {
        static void describe(Fields<BgColor>& f) {
            f("bg", &BgColor::bg)("normalWave", &BgColor::normalWave)("lastWave", &BgColor::lastWave);
        }

        Ref<Image> bg;
        Color normalWave;
        Color lastWave;
    };

    struct Reward {
        static void describe(Fields<Reward>& f) {
            f("rootObject", &Reward::rootObject)("icon", &Reward::icon)("value", &Reward::value);
        }

        // Switched on or off by whether the wave pays.
        Ref<Object> rootObject;
        Ref<Object> icon;
        Ref<Label> value;
    };

    static void describe(Fields<UIWaveProgress>& f);

    void onCreated() override;
    void setStartWave(int stageDifficultyId, int wave);

private:
    // The message carries the wave first and setStartWave takes the difficulty first. Both are
    // ints, so the compiler would not notice a mix-up.
    void onStartWave(int wave, int stageDifficultyId) { setStartWave(stageDifficultyId, wave); }
    void setRewardMineral(int stageDifficultyId, int wave);
    void playMotion(eMotion motion) { m_animator->setMotion(toInt(motion)); }
    Routine coShow();

    Ref<Animator> m_animator;
    Ref<Label> m_title;
    BgColor m_bgColor;
    Reward m_reward;
    // In seconds, from the start of the open motion to that of the close motion.
    float m_startWaveCloseDelay = 3;
};

} // namespace Game
