#include "game/ui/common/widget/UIGameToastMsg.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/common/GameHelper.h"
#include "game/helper/GamePoolHelper.h"
#include "game/settings/GameSettings.h"
#include "game/tutorial/TutorialLayout.h"
#include "game/ui/common/scene/UIGameScene.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIGameToastMsg);

namespace {

// In UI units: the room left below a title plate or a banner, and the steps in which a free place is sought.
constexpr float gapBelowTitle = 8;
constexpr float searchStep = 8;

// What says what a window is and what it does: its title plate, and every button of it that shows.
std::vector<Rect> keptClearOf(const Object& window, const Object& titlePlate) {
    std::vector<Rect> kept{TutorialLayout::areaOf(titlePlate)};
    for (const Ref<Button>& button : window.getAllInChildren<Button>())
        if (button->isLive())
            kept.push_back(TutorialLayout::areaOf(button->object()));
    return kept;
}

// Down from `start`, and at each height from the middle outwards: the centre of the first place of that half size that
// lies on the screen clear of all that is kept. Nothing when there is none.
std::optional<Vec2> firstClearPlace(Vec2 start, Vec2 half, const Rect& screen, std::span<const Rect> kept, float step) {
    for (float y = start.y; y - half.y >= screen.min.y; y -= step)
        for (float offset = 0; start.x - offset - half.x >= screen.min.x || start.x + offset + half.x <= screen.max.x;
             offset += step)
            for (const float x : {start.x + offset, start.x - offset})
                if (const Vec2 centre{x, y}; TutorialLayout::isClear({centre - half, centre + half}, screen, kept))
                    return centre;
    return std::nullopt;
}

// A banner and the parts of it that show, such as a reward hanging below it.
Rect shownArea(const Object& banner) {
    Rect area = TutorialLayout::areaOf(banner);
    for (const Ref<Object>& part : banner.children())
        if (part->isActive() && part->hasRect())
            if (const Rect more = TutorialLayout::areaOf(*part); !more.isEmpty())
                area = area.isEmpty() ? more : Rect{glm::min(area.min, more.min), glm::max(area.max, more.max)};
    return area;
}

} // namespace

void UIGameToastMsg::describe(Fields<UIGameToastMsg>& f) {
    f("m_toast", &UIGameToastMsg::m_toast)("m_msg", &UIGameToastMsg::m_msg)("m_animator", &UIGameToastMsg::m_animator);
    f.method("onAnimationOpenEndEvent", &UIGameToastMsg::onAnimationOpenEndEvent);
    f.method("onAnimationCloseEndEvent", &UIGameToastMsg::onAnimationCloseEndEvent);
}

void UIGameToastMsg::create(const std::string& msg, UICallback disposeCallback, PopCallback<UIGameToastMsg> callback) {
    create(UIHelper::instance()->canvasGroup().getLastSafeArea(), msg,
           GameSettings::instance()->common().toastMsgShowTime, std::move(disposeCallback), std::move(callback));
}

void UIGameToastMsg::create(Ref<Object> parent, const std::string& msg, float showTime, UICallback disposeCallback,
                            PopCallback<UIGameToastMsg> callback) {
    GamePoolHelper::getInstance()->pop<UIGameToastMsg>(eResource::UIGameToastMsg, [=](Ref<UIGameToastMsg> toast) {
        if (toast)
            toast->initialize(parent, msg, showTime, disposeCallback);
        callIfSet(callback, toast);
    });
}

void UIGameToastMsg::Dispose() {
    PoolObject::Dispose();
    callIfSet(std::exchange(m_disposeCallback, {}));
}

void UIGameToastMsg::initialize(Ref<Object> parent, const std::string& msg, float showTime,
                                UICallback disposeCallback) {
    UIHelper::setParent(parent, object(), SetParentOption::fullAndReset());
    m_disposeCallback = std::move(disposeCallback);
    setMsg(msg, showTime);
}

void UIGameToastMsg::setMsg(const std::string& msg, float showTime) {
    stopAllRoutines();
    m_msg->text = msg;
    m_msg->object().setActive(!msg.empty());
    m_showTime = showTime;
    placeClearOfWindow();
    m_animator->play(enumName(eMotion::Open));
}

// Moved by its anchors, which the open and close motions leave alone.
void UIGameToastMsg::placeClearOfWindow() {
    UiRect& rect = m_toast->rect();
    if (!m_templateAnchor)
        m_templateAnchor = rect.anchorMin();
    rect.setAnchors(*m_templateAnchor, *m_templateAnchor);
    const auto window = GameHelper::isStageScene() ? nullptr : UIHelper::instance()->getCurrentWindow();
    const Ref<Object> titlePlate = window ? window->object().find("Box/Dialog/TitlePlate") : nullptr;
    if (!titlePlate)
        return;

    layOutNow(object());
    const Rect screen = TutorialLayout::areaOf(object());
    const float perUnit = screen.size().y / object().rect().size().y;
    const Vec2 half = rect.size() * perUnit * 0.5f;
    const std::vector<Rect> kept = keptClearOf(window->object(), *titlePlate);
    const Vec2 belowTitle{screen.min.x + m_templateAnchor->x * screen.size().x,
                          kept.front().min.y - gapBelowTitle * perUnit - half.y};
    // Where no place is free, a button is covered for a moment rather than the title.
    const Vec2 centre = firstClearPlace(belowTitle, half, screen, kept, searchStep * perUnit).value_or(belowTitle);
    const Vec2 anchor = (centre - screen.min) / screen.size();
    rect.setAnchors(anchor, anchor);
}

// Each frame, for a banner may open or close while it shows.
void UIGameToastMsg::keepBelowBanners() {
    const auto scene = UIScene::instance<UIGameScene>();
    if (!scene || scene->toastsKeepClearOf().empty() || !m_templateAnchor)
        return;
    const Rect screen = TutorialLayout::areaOf(object());
    const float perUnit = screen.size().y / object().rect().size().y;
    const Vec2 half = m_toast->rect().size() * perUnit * 0.5f;
    Vec2 centre = screen.min + *m_templateAnchor * screen.size();
    for (const Ref<Object>& banner : scene->toastsKeepClearOf()) {
        const auto group = banner ? banner->get<UiGroup>() : nullptr;
        if (!banner || !banner->isActive() || (group && group->alpha <= 0))
            continue;
        if (const Rect area = shownArea(*banner); area.overlaps({centre - half, centre + half}))
            centre.y = area.min.y - gapBelowTitle * perUnit - half.y;
    }
    const Vec2 anchor = (centre - screen.min) / screen.size();
    m_toast->rect().setAnchors(anchor, anchor);
}

Routine UIGameToastMsg::coClose() {
    co_await waitSeconds(m_showTime);
    m_animator->play(enumName(eMotion::Close));
}

} // namespace Game
