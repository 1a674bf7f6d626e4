#pragma once

#include "zelnor/common/Disposable.h"
#include "zelnor/ui/core/SetParentOption.h"
#include "zelnor/ui/core/UIHelperMsg.h"

namespace Zelnor {

// The base of UI components: listens to the UI's messages for as long as it lives. An override of onDestroyed calls
// this one.
class UIComponent : public Disposable {
public:
    void onDestroyed() override { unregistMessages(); }

    // Once for each id. The callback may capture `this`.
    void registMessage(IntKey messageId, UIComponentCallback callback);
    // The method takes the message's first arguments, as exactly the types they were sent as:
    //     registMessage(eUIMessage::StartWave, &UIWaveProgress::onStartWave); // void onStartWave(int wave)
    template <class T, class... Parameters>
    void registMessage(IntKey messageId, void (T::*method)(Parameters...)) {
        registMessage(messageId, [self = static_cast<T*>(this), method](const Args& args) {
            [&]<int... index>(std::integer_sequence<int, index...>) {
                (self->*method)(args.get<std::remove_cvref_t<Parameters>>(index)...);
            }
            (std::make_integer_sequence<int, sizeof...(Parameters)>());
        });
    }
    template <class T>
    void registMessage(IntKey messageId, void (T::*method)(const Args&)) {
        registMessage(messageId, UIComponentCallback(std::bind_front(method, static_cast<T*>(this))));
    }
    void unregistMessages();

    // Takes the values, or one Args.
    template <class... Values>
    static void sendMessage(IntKey messageId, const Values&... values) {
        send(messageId, Args(values...));
    }

    void setParent(Ref<Object> parent, SetParentOption option);
    void setSafeAreaParent(IntKey layer, SetParentOption option);

private:
    static void send(int messageId, const Args& args);

    std::map<int, UIHelperMsg::Listener> m_callbacks;
};

// The base of the sequences that screens play out, such as the arrival of items.
class UIEvent {
public:
    virtual ~UIEvent() = default;
};

} // namespace Zelnor
