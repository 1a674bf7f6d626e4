/*
 * Scrolls the view to an item or a position, and selects the tab that matches where the view
 * stands. A snap request waits for the end of the frame, is turned into a normalized target from 0
 * to 1, and is then applied at once or eased over several frames. Scrolling starts one polling
 * routine for its axis, which reads the position and selects tabs until it is stopped. Both
 * directions share this code, each with its own Axis for handles and tab starts.
 */
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/ui/scroll/UIScrollView.h"
#include "zelnor/value/MathHelper.h"

namespace Zelnor {

namespace {

constexpr float snapSmoothTime = 0.3f;
constexpr float syncInterval = 0.1f;
constexpr float syncDelayAfterSnap = 1;

// The id of the first tab whose section holds the whole view, or starts inside it.
std::optional<int> tabInView(const std::vector<float>& starts, float position, float visibleShare) {
    constexpr float slack = 0.01f;
    const float viewEnd = position + visibleShare;
    for (int i = 0; i < std::ssize(starts); ++i) {
        const float end = i + 1 < std::ssize(starts) ? starts[i + 1] : 1;
        // With starts at 0 and 0.5 and a share of 0.2, position 0.1 ends at 0.3 and gives tab 1.
        // Position 0.4 ends at 0.6, past the first section but inside the second, and gives tab 2.
        if (position - slack >= starts[i] ? viewEnd <= end : viewEnd > starts[i])
            return i + 1;
    }
    return std::nullopt;
}

Routine coAtEndOfFrame(UICallback action) {
    co_await endOfFrame();
    action();
}

} // namespace

void UIScrollView::onFrame() {
    if (service<Input>().isPointerPressed() && isSnapping())
        stopSnap();
}

float UIScrollView::normalize(const Axis& axis, int itemIndex) const {
    layOutNow(*content());
    return normalize(axis, getItem(itemIndex)->object().localPosition()[axis.index]);
}

float UIScrollView::normalize(const Axis& axis, float position) const {
    layOutNow(*content());
    // Distances count from the first item, so the list must not be empty.
    const float distance = std::abs(position - getItem(0)->object().localPosition()[axis.index]);
    const float extent = getScrolledContentSizeDelta()[axis.index];
    const float share = extent > 0 ? std::min(distance / extent, 1.f) : 0;
    // Vertical positions run from the bottom, hence the reversal: 250 from the first item with
    // 1000 to scroll is 0.25 across, but 0.75 upwards. A content that fits gives the left or top
    // end.
    return &axis == &m_horizontal ? share : 1 - share;
}

void UIScrollView::setPosition(const Axis& axis, float normalized) {
    if (&axis == &m_horizontal)
        scrollRect()->setHorizontalPosition(normalized);
    else
        scrollRect()->setVerticalPosition(normalized);
}

void UIScrollView::snapToBottom(bool isImmediately, UICallback doneCallback) {
    if (!isEmpty())
        snapToVertical(itemCount() - 1, isImmediately, std::move(doneCallback));
}

void UIScrollView::snapToItem(Axis& axis, int itemIndex, bool isImmediately, UICallback done) {
    // A bad index schedules nothing, and the callback is not called. The position is worked out
    // only when the action runs, so it includes changes made later in the frame.
    if (getItem(itemIndex))
        atEndOfFrame(axis, [=, this, &axis] { scrollTo(axis, normalize(axis, itemIndex), isImmediately, done); });
}

void UIScrollView::snapToPosition(Axis& axis, float position, bool isImmediately, UICallback done) {
    atEndOfFrame(axis, [=, this, &axis] { scrollTo(axis, normalize(axis, position), isImmediately, done); });
    // Tab syncing pauses, so the bar does not run through the sections passed on the way. The next
    // change of value starts it again, after this delay.
    axis.syncDelay = syncDelayAfterSnap;
    axis.sync.stop();
}

void UIScrollView::atEndOfFrame(Axis& axis, UICallback action) {
    // On an inactive object the action runs at once instead of in a routine, and scrollTo then
    // jumps.
    if (object().isActive())
        axis.pendingSnap = startRoutine(coAtEndOfFrame(std::move(action)));
    else
        action();
}

void UIScrollView::scrollTo(Axis& axis, float target, bool isImmediately, UICallback done) {
    // A newer target replaces the running snap, whose callback is dropped.
    axis.snap.stop();
    layOutNow(*content());
    if (isImmediately || !object().isActive())
        setPosition(axis, target);
    else if (!isAt(axis, target)) {
        axis.snap = startRoutine(coSnap(&axis, target, std::move(done)));
        return;
    }
    callIfSet(done);
}

bool UIScrollView::isAt(const Axis& axis, float target) const {
    // A content that fits cannot get any nearer.
    return std::abs(position(axis) - target) <= m_snapBounary || !scrollRect()->canScroll();
}

Routine UIScrollView::coSnap(Axis* axis, float target, UICallback done) {
    float velocity = 0;
    do {
        // Easing closes in on the target without having to hit it, so the loop ends within
        // m_snapBounary.
        setPosition(*axis, smoothDamp(position(*axis), target, velocity, snapSmoothTime, TimeHelper::deltaTime()));
        co_await nextFrame();
    } while (!isAt(*axis, target));
    // Cleared before the callback, so that a snap started from there keeps its handle.
    axis->snap = {};
    callIfSet(done);
}

void UIScrollView::onValueChanged(Axis& axis) {
    // A running routine already polls the position, so further changes need no restart.
    if (!axis.sync)
        startSync(axis);
}

void UIScrollView::startSync(Axis& axis) {
    axis.sync.stop();
    axis.sync = startRoutine(coSync(&axis));
}

Routine UIScrollView::coSync(Axis* axis) {
    co_await endOfFrame();
    if (axis->syncDelay > 0) {
        co_await waitSeconds(axis->syncDelay);
        // Used up once waited for, so a later start without a new snap is not delayed.
        axis->syncDelay = 0;
    }
    const float extent = getScrolledContentSizeDelta()[axis->index];
    // Nothing to scroll means no sections to follow, and the division below would have a zero
    // divisor.
    if (MathHelper::isZero(extent))
        co_return;
    const float visibleShare = getViewPortRect().size()[axis->index] / extent;
    const Ref<UITab> tab = axis == &m_horizontal ? m_horizontalTab : m_VerticalTab;
    while (tab) {
        // When no section matches, the bar keeps its current tab.
        if (const std::optional<int> id = tabInView(axis->tabStarts, position(*axis), visibleShare))
            tab->selectTab(*id);
        co_await waitSeconds(syncInterval);
    }
}

} // namespace Zelnor
