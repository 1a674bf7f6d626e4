#pragma once

#include "zelnor/ui/text/TextSelector.h"
#include "zelnor/ui/window/UIWindow.h"

namespace Zelnor {

// A window with a title, a body and one or two buttons. The back key closes it without a callback.
class UIMsgBox : public UIWindow {
public:
    NESTED_ENUM(eType, Center, OkCancel);

    static void describe(Fields<UIMsgBox>& f);

    void Dispose() override;
    void initialize(const UIWidgetData& data) override;
    using UIWindow::onClose;
    void onClose() override;

    virtual void onOk() { answer(m_okCallback); }
    virtual void onCancel() { answer(m_cancelCallback); }
    virtual void onCenter() { answer(m_centerCallback); }

    void setType(eType type);
    void setTitle(std::string text) { m_title.setText(std::move(text)); }
    void setBody(std::string text) { m_body.setText(std::move(text)); }
    virtual void setOkText(const std::string& text) { setText(m_ok, text); }
    virtual void setCancelText(const std::string& text) { setText(m_cancel, text); }
    virtual void setCenterText(const std::string& text) { setText(m_center, text); }
    // Holds the game's time still until the box closes.
    void setPause(bool isPause);

protected:
    static void setText(Ref<Object> button, const std::string& text);

    TextSelector m_title;
    TextSelector m_body;
    Ref<Object> m_ok;
    Ref<Object> m_cancel;
    Ref<Object> m_center;

private:
    void answer(const UICallback& callback);

    UICallback m_okCallback;
    UICallback m_cancelCallback;
    UICallback m_centerCallback;
    bool m_isPause = false;
};

struct UIMsgBoxData : UIWindowData {
    std::string title;
    std::string body;
    UICallback okCallback;
    UICallback cancelCallback;
    UICallback centerCallback;
    UIMsgBox::eType type = UIMsgBox::eType::Center;
};

} // namespace Zelnor
