#include "game/ui/common/widget/UIGameToastMsg.h"

#include "game/helper/GamePoolHelper.h"
#include "game/settings/GameSettings.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIGameToastMsg);

void UIGameToastMsg::describe(Fields<UIGameToastMsg>& f) {
    f("m_msg", &UIGameToastMsg::m_msg)("m_animator", &UIGameToastMsg::m_animator);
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
    m_animator->play(enumName(eMotion::Open));
}

Routine UIGameToastMsg::coClose() {
    co_await waitSeconds(m_showTime);
    m_animator->play(enumName(eMotion::Close));
}

} // namespace Game
