/*
 * Moves a column of image cells downwards and carries each cell that leaves at the bottom back to
 * the top, so a few cells pass for an endless reel. initialize must come first, as it lays out the
 * cells and registers the steps. run then starts a chain in which each step moves the cells
 * through moveDown and picks its successor: speed up, cruise, slow down, creep to the chosen cell.
 * The speed in m_v carries over from step to step.
 */
#include "zelnor/ui/motion/UIVerticalDrawSpriteSelector.h"

#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UIVerticalDrawSpriteSelector);

namespace {

float heightOf(Ref<Image> cell) {
    return cell->object().localPosition().y;
}

void setHeight(Ref<Image> cell, float y) {
    cell->object().setLocalPosition({0, y, 0});
}

} // namespace

void UIVerticalDrawSpriteSelector::describe(Fields<UIVerticalDrawSpriteSelector>& f) {
    using Reel = UIVerticalDrawSpriteSelector;
    f("m_scrollNodes", &Reel::m_scrollNodes)("m_initA", &Reel::m_initA)("m_maxV", &Reel::m_maxV);
    f("m_constantStepTime", &Reel::m_constantStepTime)("m_decelerationThrashHold", &Reel::m_decelerationThrashHold);
}

Asset<Sprite> UIVerticalDrawSpriteSelector::Items::peek() {
    // Each call moves on and wraps at the end: three sprites come out as 0, 1, 2, 0. The test for
    // empty also keeps the modulo from dividing by zero.
    return m_sprites.empty() ? nullptr : m_sprites[m_popIndex++ % m_sprites.size()];
}

void UIVerticalDrawSpriteSelector::initialize(std::vector<Asset<Sprite>> sprites) {
    m_items = {0, std::move(sprites)};
    m_scrollLinkedNodes.assign(m_scrollNodes.rbegin(), m_scrollNodes.rend());
    m_scrollNodeSize = m_scrollLinkedNodes.at(0)->object().rect().size();
    // Rows count down from the top around a middle at height 0: five cells of height 100 stand at
    // 200, 100, 0, -100 and -200.
    int row = static_cast<int>(m_scrollLinkedNodes.size()) / 2;
    for (const Ref<Image>& cell : m_scrollLinkedNodes) {
        cell->sprite = m_items.peek();
        setHeight(cell, m_scrollNodeSize.y * static_cast<float>(row--));
    }
    m_lastScrollNodePos = m_scrollLinkedNodes.back()->object().localPosition();
    // The steps are registered once, so initialize can be called again with other sprites.
    if (m_stateFunction.isEmpty())
        addSteps();
    m_stateFunction.setCase(eStep::None);
}

void UIVerticalDrawSpriteSelector::addSteps() {
    m_stateFunction.addCase(eStep::None, {});
    m_stateFunction.addCase(eStep::Acceleration,
                            {[this](const Args&) { m_v = 0; }, [this](float dt) { accelerate(dt); }});
    m_stateFunction.addCase(eStep::Constant, {[this](const Args&) { m_constantTimer.initialize(m_constantStepTime); },
                                              [this](float dt) { cruise(dt); }});
    m_stateFunction.addCase(eStep::Deceleration, {nullptr, [this](float dt) { decelerate(dt); }});
    m_stateFunction.addCase(eStep::Select, {[this](const Args&) { chooseCell(); }, [this](float dt) { creep(dt); }});
}

void UIVerticalDrawSpriteSelector::run(Asset<Sprite> selectSprite, UICallback selectCallback) {
    m_selectSprite = std::move(selectSprite);
    m_selectCallback = std::move(selectCallback);
    m_stateFunction.setCase(eStep::Acceleration);
}

void UIVerticalDrawSpriteSelector::onFrame() {
    m_stateFunction.update(TimeHelper::deltaTime());
}

void UIVerticalDrawSpriteSelector::accelerate(float dt) {
    // With the default values of 2000 the reel takes about one second to reach full speed.
    m_v = std::min(m_v + m_initA * dt, m_maxV);
    if (m_v >= m_maxV)
        m_stateFunction.setCase(eStep::Constant);
    moveDown(m_v * dt);
}

void UIVerticalDrawSpriteSelector::cruise(float dt) {
    moveDown(m_v * dt, true);
    if (m_constantTimer.update(dt))
        m_stateFunction.setCase(eStep::Deceleration);
}

void UIVerticalDrawSpriteSelector::decelerate(float dt) {
    m_v -= m_initA * dt;
    if (m_v > m_decelerationThrashHold)
        return moveDown(m_v * dt);
    // A long frame must not leave the reel standing, or turning backwards.
    if (m_v <= 0)
        m_v = m_decelerationThrashHold;
    m_stateFunction.setCase(eStep::Select);
}

// The one above the cell in the middle, which has yet to come into view.
void UIVerticalDrawSpriteSelector::chooseCell() {
    const auto middle =
        std::ranges::min_element(m_scrollLinkedNodes, {}, [](Ref<Image> cell) { return std::abs(heightOf(cell)); });
    // Taking the cell above leaves a stretch still to travel, since the reel only moves down. If
    // the middle cell is already the top one, it is used itself.
    m_selectScrollLinkedNode = middle == m_scrollLinkedNodes.begin() ? *middle : *std::prev(middle);
    m_selectScrollLinkedNode->sprite = m_selectSprite;
}

void UIVerticalDrawSpriteSelector::creep(float dt) {
    const float left = heightOf(m_selectScrollLinkedNode);
    // The last move is cut to what is left, so the cell stops exactly at height 0: with 3 left and
    // a step of 5, it moves 3.
    moveDown(std::min(m_v * dt, left));
    if (m_v * dt < left)
        return;
    m_stateFunction.setCase(eStep::None);
    // The step is reset and the callback taken out of its field before the call, so a callback
    // that calls run again does not have its new step or callback wiped.
    callIfSet(std::exchange(m_selectCallback, {}));
}

void UIVerticalDrawSpriteSelector::moveDown(float offset, bool isCycling) {
    for (const Ref<Image>& cell : m_scrollLinkedNodes)
        setHeight(cell, heightOf(cell) - offset);
    // Without the test for a height the loop would never end, as a cell moved to the top would
    // gain nothing. A long frame can carry several cells over.
    while (m_scrollNodeSize.y > 0 && heightOf(m_scrollLinkedNodes.back()) <= m_lastScrollNodePos.y) {
        const Ref<Image> cell = m_scrollLinkedNodes.back();
        setHeight(cell, heightOf(m_scrollLinkedNodes.front()) + m_scrollNodeSize.y);
        // Only cruising changes sprites, so the chosen one survives the creep.
        if (isCycling)
            cell->sprite = m_items.peek();
        m_scrollLinkedNodes.pop_back();
        m_scrollLinkedNodes.push_front(cell);
    }
}

} // namespace Zelnor
