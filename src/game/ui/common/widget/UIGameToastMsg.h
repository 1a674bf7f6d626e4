#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "zelnor/pool/PoolObject.h"
#include "zelnor/ui/core/UICallback.h"

namespace Game {

using namespace Zelnor;

// A line of text that opens, stays for a while and returns to its pool. In a battle it stands where its template puts
// it, or below the banners of its screen while they show; over a window elsewhere it takes the first place below the
// window's title that covers none of its buttons.
class UIGameToastMsg : public PoolObject {
public:
    NESTED_ENUM(eMotion, Open, Close);

    static void describe(Fields<UIGameToastMsg>& f);

    // On the top layer, for the usual time.
    static void create(const std::string& msg, UICallback disposeCallback = {},
                       PopCallback<UIGameToastMsg> callback = {});
    static void create(Ref<Object> parent, const std::string& msg, float showTime, UICallback disposeCallback = {},
                       PopCallback<UIGameToastMsg> callback = {});

    void Dispose() override;
    void initialize(Ref<Object> parent, const std::string& msg, float showTime, UICallback disposeCallback);
    // Starts it over.
    void setMsg(const std::string& msg, float showTime);

    void onLateFrame() override { keepBelowBanners(); }
    void onAnimationOpenEndEvent() { startRoutine(coClose()); }
    void onAnimationCloseEndEvent() { Dispose(); }

private:
    Routine coClose();
    void placeClearOfWindow();
    void keepBelowBanners();

    Ref<Object> m_toast;
    // Where the template hangs the toast, which a place over a window replaces until the next.
    std::optional<Vec2> m_templateAnchor;
    Ref<Label> m_msg;
    Ref<Animator> m_animator;
    UICallback m_disposeCallback;
    float m_showTime = 0;
};

} // namespace Game
