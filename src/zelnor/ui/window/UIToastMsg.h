#pragma once

#include "engine/ui/UiGroup.h"
#include "zelnor/pool/PoolHelper.h"
#include "zelnor/ui/core/UIHelper.h"
#include "zelnor/ui/text/TextSelector.h"

namespace Zelnor {

// A pooled text that fades in, stays a moment, fades out and returns to its pool.
class UIToastMsg : public PoolObject {
public:
    static void describe(Fields<UIToastMsg>& f);

    // The callback gets null when the pool has nothing.
    template <class T = UIToastMsg>
    static void create(Ref<Object> parent, const std::string& poolName, const std::string& msg,
                       std::type_identity_t<PopCallback<T>> callback = {}) {
        PoolHelper::instance()->pop<T>(poolName, [=](Ref<T> toast) {
            if (toast) {
                toast->setMsg(msg);
                UIHelper::setParent(parent, toast->object(), SetParentOption::notFullAndReset());
            }
            callIfSet(callback, toast);
        });
    }

    void onCreated() override;
    void setMsg(std::string msg);

private:
    Routine coMsg();
    Routine fadeTo(float alpha);

    TextSelector m_msg;
    float m_animationSpeed = 1;
    float m_middleDelay = 1;
    Ref<UiGroup> m_canvasGroup;
};

} // namespace Zelnor
