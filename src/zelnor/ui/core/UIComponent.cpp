/*
 * Links a component to the UIHelper, passing on its messages and changes of parent. The component
 * keeps the listeners it registered, because withdrawing one takes the same listener again as well
 * as the id.
 */
#include "zelnor/ui/core/UIComponent.h"

#include "zelnor/ui/core/UIHelper.h"

namespace Zelnor {

void UIComponent::registMessage(IntKey messageId, UIComponentCallback callback) {
    // Without a helper the callback is dropped, not kept for a later try.
    if (UIHelper::isNullInstance())
        return;
    // The first callback for an id stays in force; a second one is logged and ignored.
    if (m_callbacks.contains(messageId))
        return Logx::error("Duplicated regist message id {0}", messageId.value);
    // A component that was never active is destroyed without a hook, so the callback must know its owner too.
    const auto listener = std::make_shared<const UIComponentCallback>(boundTo(this, std::move(callback)));
    m_callbacks.emplace(messageId, listener);
    UIHelper::instance()->registMessage(messageId, listener);
}

void UIComponent::unregistMessages() {
    if (UIHelper::isNullInstance())
        return;
    // The exchange empties the map before the loop starts, so a repeated call finds nothing left
    // to withdraw.
    for (const auto& [id, listener] : std::exchange(m_callbacks, {}))
        UIHelper::instance()->unregistMessage(id, listener);
}

void UIComponent::send(int messageId, const Args& args) {
    if (const Ref<UIHelper> helper = UIHelper::instance())
        helper->sendMessage(messageId, args);
}

void UIComponent::setParent(Ref<Object> parent, SetParentOption option) {
    UIHelper::setParent(parent, object(), option);
}

void UIComponent::setSafeAreaParent(IntKey layer, SetParentOption option) {
    setParent(UIHelper::instance()->canvasGroup().getSafeArea(layer), option);
}

} // namespace Zelnor
