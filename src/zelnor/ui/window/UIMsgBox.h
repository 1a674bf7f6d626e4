#pragma once

#include "zelnor/ui/text/TextSelector.h"
#include "zelnor/ui/window/UIWindow.h"

namespace Zelnor {

// A window with a title, a body and one or two buttons. The back key closes it and answers neither.
class UIMsgBox : public UIWindow {
public:
    NESTED_ENUM(eType, Center, OkCancel);

    static void describe(Fields<UIMsgBox>& f);

    void Dispose() override;
    void initialize(const UIWidgetData& data) override;
    using UIWindow::onClose;
    void onClose() override;
    void back() override;
    // For a box whose caller waits for some answer.
    void setBackCallback(UICallback callback) { m_backCallback = std::move(callback); }

    virtual void onOk() { answer(m_okCallback); }
    virtual void onCancel() { answer(m_cancelCallback); }
    virtual void onCenter() { answer(m_centerCallback); }

    void setType(eType type);
    void setTitle(std::string text);
    void setBody(std::string text) { m_body.setText(std::move(text)); }
    virtual void setOkText(const std::string& text) { setText(m_ok, text); }
    virtual void setCancelText(const std::string& text) { setText(m_cancel, text); }
    virtual void setCenterText(const std::string& text) { setText(m_center, text); }
    // Holds the game's time still until the box closes.
    void setPause(bool isPause);

protected:
    static void setText(Ref<Object> button, const std::string& text);

    TextSelector m_title;
    // Hidden when there is no title.
    Ref<Object> m_titlePlate;
    TextSelector m_body;
    Ref<Object> m_ok;
    Ref<Object> m_cancel;
    Ref<Object> m_center;

private:
    void answer(const UICallback& callback);

    UICallback m_okCallback;
    UICallback m_cancelCallback;
    UICallback m_centerCallback;
    UICallback m_backCallback;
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
