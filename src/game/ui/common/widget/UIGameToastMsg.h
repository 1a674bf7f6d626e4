#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "zelnor/pool/PoolObject.h"
#include "zelnor/ui/core/UICallback.h"

namespace Game {

using namespace Zelnor;

// A line of text that opens, stays for a while and returns to its pool.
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

    void onAnimationOpenEndEvent() { startRoutine(coClose()); }
    void onAnimationCloseEndEvent() { Dispose(); }

private:
    Routine coClose();

    Ref<Label> m_msg;
    Ref<Animator> m_animator;
    UICallback m_disposeCallback;
    float m_showTime = 0;
};

} // namespace Game
