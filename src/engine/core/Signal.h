#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Keeps a listener subscribed for as long as it is held. Assign {} to unsubscribe.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> isLive) : m_isLive(std::move(isLive)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription other) noexcept {
        std::swap(m_isLive, other.m_isLive);
        return *this;
    }
    ~Subscription() {
        if (m_isLive)
            *m_isLive = false;
    }

    explicit operator bool() const { return m_isLive != nullptr; }

private:
    std::shared_ptr<bool> m_isLive;
};

// Calls its listeners in the order they subscribed. They may subscribe, unsubscribe or destroy the signal meanwhile;
// one that subscribes during a call first hears the next.
template <class... Args>
class Signal {
public:
    Subscription subscribe(std::function<void(Args...)> listener) {
        std::erase_if(m_slots, [](const auto& slot) { return !slot->isLive; });
        const auto slot = m_slots.emplace_back(std::make_shared<Slot>(std::move(listener)));
        return Subscription({slot, &slot->isLive});
    }

    bool hasListeners() const {
        return std::ranges::any_of(m_slots, [](const auto& slot) { return slot->isLive; });
    }

    void emit(Args... args) const {
        for (const auto& slot : std::vector(m_slots))
            if (slot->isLive)
                slot->listener(args...);
    }

private:
    struct Slot {
        explicit Slot(std::function<void(Args...)> function) : listener(std::move(function)) {}
        std::function<void(Args...)> listener;
        bool isLive = true;
    };

    std::vector<std::shared_ptr<Slot>> m_slots;
};

} // namespace Engine
