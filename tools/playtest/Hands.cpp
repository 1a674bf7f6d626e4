/*
 * Turns what the bot wants into presses, drags and the back key, picking each point from what is
 * on screen at that moment. Gestures report a miss or let it pass, and persist repeats an attempt
 * until the screen shows that it worked. Closing windows is built that way: one action, then a
 * fresh look.
 */
#include "playtest/Hands.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/HitTest.h"
#include "game/server/protocol/GameLocalProtocol.h"
#include "game/ui/common/currency/UIOutOfCurrencyButton.h"
#include "playtest/Targets.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Playtest {

using namespace Game;

namespace {

Vec2 screenSize() {
    return service<Screen>().size;
}

bool isOpenField(Vec2 point) {
    // A point equals its clamped self only when it lies at least 10 pixels inside every edge.
    return point == glm::clamp(point, Vec2(10), screenSize() - 10.f) && uiHitsAt(point).empty();
}

// Near the middle, where a press picks no building.
Vec2 bareGround() {
    const std::vector<Touchable> things = findTouchables();
    for (float x = 0.5f; x < 0.8f; x += 0.05f) {
        const Vec2 point = screenSize() * Vec2(x, 0.5f);
        if (std::ranges::none_of(things, [&](const Touchable& it) { return glm::distance(it.position, point) < 110; }))
            return point;
    }
    // With no bare spot found the middle has to do, even if a building is near it.
    return screenSize() / 2.f;
}

} // namespace

bool isShown(std::string_view target) {
    return !findTargets(target).empty();
}

// A button that needs 0 is passed over, so it gives no price.
std::optional<std::int64_t> priceOf(std::string_view target) {
    for (const Ref<Object>& object : findTargets(target))
        if (const auto button = object->get<UIOutOfCurrencyButton>(); button && button->needValue() > 0)
            return button->needValue();
    return std::nullopt;
}

std::int64_t held(eCurrency currency) {
    return GameLocalProtocol::getCurrency(currency)->count();
}

bool Hands::tap(std::string_view target) {
    if (!canReach(target))
        return false;
    touch(pointToTouch(target));
    return true;
}

bool Hands::open(std::string_view target) {
    if (!tap(target))
        return false;
    wait(1);
    // At most ten tutorial steps are passed, so a longer tutorial cannot hold the bot here; the
    // result is true even if one remains.
    for (int steps = 0; steps < 10 && passTutorial(); ++steps)
        wait(1);
    return true;
}

void Hands::tapField(Vec3 place) {
    // Worked out anew at each call, because the drag moves the field under the camera.
    const auto point = [&] { return Vec2(Camera::main()->worldToScreen(place)); };
    if (!isOpenField(point())) {
        const Vec2 from = bareGround();
        const Vec2 reach = screenSize() * 0.2f;
        // The drag runs from the place towards the middle, by at most a fifth of the screen each
        // way. At 1280 wide, a place at x = 1500 asks for -860 and gets -256. If that is not
        // enough, nothing is touched below.
        m_session.drag(from, from + glm::clamp(screenSize() / 2.f - point(), -reach, reach), 0.2f, 0.3f);
    }
    if (isOpenField(point()))
        touch(point());
    wait(0.4f);
}

bool Hands::passTutorial() {
    if (tap("Tutorial/Skip"))
        return true;
    if (!isShown("Guide"))
        return false;
    const auto pointers = findTargets("UITutorialHand");
    // Without a pointing hand, a press in the middle of the screen stands for obeying the step.
    touch(pointers.empty() ? screenSize() / 2.f
                           : Vec2(UIHelper::instance()->uiCamera()->worldToScreen(pointers.front()->position())));
    return true;
}

void Hands::closeWindows() {
    persist("closing the windows", 60, [this] {
        if (passTutorial())
            return false;
        if (isShown("UIUpgradeTowerPanel") || isShown("UIUpgradeCastlePanel")) {
            if (!tap("UIOutOfMineralWindow/Close"))
                touch(screenSize() * Vec2(0.99f, 0.01f));
            return false;
        }
        // Success is only told from a look that finds nothing left to do, so each action above and
        // below returns false.
        if (!UIHelper::instance()->getCurrentWindow())
            return true;
        // These are answered, not closed.
        if (isShown("UIBattleSuccessWindow") || isShown("UIBattleFailWindow") || isShown("UISelectCardWindow"))
            return true;
        m_session.pressBack();
        return false;
    });
}

void Hands::persist(std::string_view aim, float seconds, const std::function<bool()>& attempt) {
    const double end = service<Clock>().unscaledTime() + seconds;
    // The attempt comes before the time check, so it runs at least once however short the limit.
    while (!attempt()) {
        if (service<Clock>().unscaledTime() > end)
            fail("the bot is stuck {} on this screen:\n{}", aim, describeScreen());
        wait(0.5f);
    }
}

} // namespace Playtest
