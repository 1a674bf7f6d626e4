/*
 * Shows one of two objects at a time and swaps them by sliding between three marked places.
 * rolling() moves the shown object out while the other comes in, then has immediatelyRolling()
 * settle both; that can also be called alone to show an object without a slide.
 */
#include "zelnor/ui/motion/UIRollingObject.h"

#include "engine/ui/UiGroup.h"
#include "zelnor/routine/CoroutineHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UIRollingObject);

namespace {
// These index m_positions, so the children of m_position must stand in this order.
constexpr int exitPlace = 0;
constexpr int shownPlace = 1;
constexpr int entryPlace = 2;
} // namespace

void UIRollingObject::describe(Fields<UIRollingObject>& f) {
    f("m_rollingTime", &UIRollingObject::m_rollingTime)("m_mask", &UIRollingObject::m_mask);
    f("m_position", &UIRollingObject::m_position);
    f.method("onClick", &UIRollingObject::onClick);
}

void UIRollingObject::onCreated() {
    Logx::assertTrue(static_cast<bool>(m_mask->get<UiMask>()), "{0} has no UiMask", m_mask->name());
    m_objects = m_mask->children();
    m_positions = m_position->children();
    Logx::assertTrue(m_objects.size() == 2 && m_positions.size() == 3, "Invalid rolling child count");
}

void UIRollingObject::rolling() {
    // A call during a slide is ignored, so two slides never move the same objects.
    if (!m_coRolling)
        m_coRolling = startRoutine(coRolling());
}

void UIRollingObject::immediatelyRolling(int objectIndex) {
    m_activeObjectIndex = objectIndex;
    // The hidden object is put at the entry place, ready for the next slide. For index 1, object 1
    // is active at the shown place and object 0 inactive at the entry place.
    for (const int index : {objectIndex, getOtherObjectIndex(objectIndex)}) {
        m_objects.at(index)->setActive(index == objectIndex);
        m_objects.at(index)->setPosition(m_positions.at(index == objectIndex ? shownPlace : entryPlace)->position());
    }
}

Routine UIRollingObject::coRolling() {
    const int next = getOtherObjectIndex(m_activeObjectIndex);
    m_objects.at(next)->setActive(true);
    const auto slide = [this](int index, int from, int to, float t) {
        // The places are read anew at each step, so the slide keeps to them if they move.
        m_objects.at(index)->setPosition(glm::mix(m_positions.at(from)->position(), m_positions.at(to)->position(), t));
    };
    // Capturing by reference holds, as these locals live in the routine's frame across the wait
    // below.
    const auto step = [&](float t, bool) {
        slide(m_activeObjectIndex, shownPlace, exitPlace, t);
        slide(next, entryPlace, shownPlace, t);
    };
    co_await CoroutineHelper::coChangeValue(0.f, 1.f, CoroutineHelper::createTimeType(m_rollingTime), step);
    // m_activeObjectIndex changes only here, after the slide, because the steps still use it for
    // the object on its way out.
    immediatelyRolling(next);
}

} // namespace Zelnor
