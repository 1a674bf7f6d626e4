#include "zelnor/ui/window/UIMsgBox.h"

#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UIMsgBox);

void UIMsgBox::describe(Fields<UIMsgBox>& f) {
    f("m_title", &UIMsgBox::m_title)("m_titlePlate", &UIMsgBox::m_titlePlate)("m_body", &UIMsgBox::m_body);
    f("m_ok", &UIMsgBox::m_ok)("m_cancel", &UIMsgBox::m_cancel)("m_center", &UIMsgBox::m_center);
    f.method("onOk", &UIMsgBox::onOk).method("onCancel", &UIMsgBox::onCancel).method("onCenter", &UIMsgBox::onCenter);
}

void UIMsgBox::Dispose() {
    setPause(false);
    UIWindow::Dispose();
}

void UIMsgBox::initialize(const UIWidgetData& data) {
    UIWindow::initialize(data);
    const auto* box = data.find<UIMsgBoxData>();
    if (!box)
        return;
    setType(box->type);
    setTitle(box->title);
    setBody(box->body);
    m_okCallback = box->okCallback;
    m_cancelCallback = box->cancelCallback;
    m_centerCallback = box->centerCallback;
}

void UIMsgBox::onClose() {
    setPause(false);
    UIWindow::onClose();
}

void UIMsgBox::back() {
    if (!isClosing())
        answer(m_backCallback);
}

void UIMsgBox::answer(const UICallback& callback) {
    onClose();
    callIfSet(callback);
}

void UIMsgBox::setType(eType type) {
    setActiveIfSet(m_center, type == eType::Center);
    setActiveIfSet(m_ok, type == eType::OkCancel);
    setActiveIfSet(m_cancel, type == eType::OkCancel);
}

void UIMsgBox::setTitle(std::string text) {
    setActiveIfSet(m_titlePlate, !text.empty());
    m_title.setText(std::move(text));
}

void UIMsgBox::setPause(bool isPause) {
    if (std::exchange(m_isPause, isPause) == isPause)
        return;
    if (isPause)
        TimeHelper::pause();
    else
        TimeHelper::resume();
}

void UIMsgBox::setText(Ref<Object> button, const std::string& text) {
    if (const Ref<Label> label = button ? button->getInChildren<Label>() : nullptr)
        label->text = text;
}

} // namespace Zelnor
