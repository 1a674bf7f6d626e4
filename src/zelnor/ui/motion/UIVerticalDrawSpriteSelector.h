#pragma once

#include "engine/ui/Image.h"
#include "zelnor/common/StateFunction.h"
#include "zelnor/time/UpdateTimer.h"
#include "zelnor/ui/core/UICallback.h"
#include "zelnor/ui/core/UIComponent.h"

#include <deque>

namespace Zelnor {

// A reel of images that spins up, runs, slows down and stops with a chosen sprite in the middle.
class UIVerticalDrawSpriteSelector : public UIComponent {
public:
    NESTED_ENUM(eStep, None, Acceleration, Constant, Deceleration, Select);

    static void describe(Fields<UIVerticalDrawSpriteSelector>& f);

    void onFrame() override;

    void initialize(std::vector<Asset<Sprite>> sprites);
    void run(Asset<Sprite> selectSprite, UICallback selectCallback);
    bool isRunning() const { return m_stateFunction.curType() > toInt(eStep::None); }

private:
    // The sprites that cycle through the cells.
    struct Items {
        Asset<Sprite> peek();

        std::size_t m_popIndex = 0;
        std::vector<Asset<Sprite>> m_sprites;
    };

    void addSteps();
    void accelerate(float dt);
    void cruise(float dt);
    void decelerate(float dt);
    void chooseCell();
    void creep(float dt);
    void moveDown(float offset, bool isCycling = false);

    std::vector<Ref<Image>> m_scrollNodes;
    float m_initA = 2000;
    float m_maxV = 2000;
    float m_constantStepTime = 1;
    float m_decelerationThrashHold = 200;

    // The top one first.
    std::deque<Ref<Image>> m_scrollLinkedNodes;
    Ref<Image> m_selectScrollLinkedNode;
    Vec2 m_scrollNodeSize{0};
    Vec3 m_lastScrollNodePos{0};
    float m_v = 0;
    UpdateTimer m_constantTimer;
    StateFunction m_stateFunction;
    Items m_items;
    Asset<Sprite> m_selectSprite;
    UICallback m_selectCallback;
};

} // namespace Zelnor
