#pragma once

#include "engine/scene/Handler.h"
#include "zelnor/ui/core/WrappedValueType.h"

namespace Zelnor {

// What a control announces. A template binds one handler to it ("UIShopWindow.onTab"), which is given the first value
// when that is a number. Code subscribes, and gets them all.
template <class... Values>
struct ControlEvent {
    Subscription subscribe(std::function<void(Values...)> listener) { return signal.subscribe(std::move(listener)); }

    void operator()(Values... values) const {
        callHandler(values...);
        signal.emit(values...);
    }

    Handler handler;
    Signal<Values...> signal;

private:
    void callHandler() const { handler(); }
    template <class First, class... Rest>
    void callHandler(const First& first, const Rest&...) const {
        if constexpr (std::is_arithmetic_v<First>)
            handler(static_cast<float>(first));
        else
            handler();
    }
};

} // namespace Zelnor

template <class... Values>
struct Engine::ValueTypeOf<Zelnor::ControlEvent<Values...>>
    : Zelnor::WrappedValueType<Zelnor::ControlEvent<Values...>, &Zelnor::ControlEvent<Values...>::handler> {};
