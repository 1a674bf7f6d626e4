#pragma once

#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/ui/core/UICallback.h"
#include "zelnor/ui/core/UIComponent.h"

#include <algorithm>

namespace Zelnor {

template <class T>
class UINotificationHelper;

// A badge that answers to some kinds T. A subclass asks its question in refresh and answers with setActive.
template <class T>
class UINotification : public UIComponent {
public:
    static void describe(Fields<UINotification>& f) {
        f("m_types", &UINotification::m_types)("m_icon", &UINotification::m_icon);
    }

    void onStarted() override {
        if (Helper::isNullInstance())
            return;
        Helper::instance()->add(*this);
        setActive(false);
        refresh({});
    }
    void onEnabled() override {
        if (!Helper::isNullInstance() && Helper::instance()->isExist(*this))
            refresh(Args(m_args));
    }
    void onDestroyed() override {
        UIComponent::onDestroyed();
        if (!Helper::isNullInstance())
            Helper::instance()->remove(*this);
    }

    // An override calls this one.
    virtual void refresh(const Args& args) { m_args = args; }

    const std::vector<T>& e_types() const { return m_types; }
    bool isNotificationType(T type) const { return m_icon && std::ranges::count(m_types, type) > 0; }
    bool isActive() const { return m_icon && m_icon->isActiveSelf(); }
    void setActive(bool isActive) { setActiveIfSet(m_icon, isActive); }

private:
    using Helper = UINotificationHelper<T>;

    std::vector<T> m_types;
    Ref<Object> m_icon;
    Args m_args;
};

// The badges of one kind.
template <class T>
class UINotificationContainer {
public:
    using Badge = UINotification<T>;

    void add(Badge& noti) { m_notifications.insert(noti.object().instanceId(), noti); }
    void remove(const Badge& noti) { m_notifications.erase(noti.object().instanceId()); }
    bool isExist(const Badge& noti) const { return m_notifications.contains(noti.object().instanceId()); }

    // A snapshot, safe to walk while badges come and go.
    std::vector<Ref<Badge>> getEnumerator() const {
        std::vector<Ref<Badge>> badges;
        for (const auto& [id, badge] : m_notifications)
            if (badge)
                badges.push_back(badge);
        return badges;
    }
    void setActive(bool isActive) const {
        for (const Ref<Badge>& badge : getEnumerator())
            badge->setActive(isActive);
    }

private:
    OrderedMap<int, Ref<Badge>> m_notifications;
};

// Knows every badge by its kinds, so that any code can announce that a kind may have changed.
template <class T>
class UINotificationHelper : public ComponentSingleton<UINotificationHelper<T>> {
public:
    using Badge = UINotification<T>;

    void Dispose() { m_containers.clear(); }

    void add(Badge& noti) {
        for (const T type : noti.e_types())
            m_containers[type].add(noti);
    }
    void remove(const Badge& noti) {
        for (const T type : noti.e_types())
            if (m_containers.contains(type))
                m_containers[type].remove(noti);
    }
    bool isExist(const Badge& noti) const {
        for (const T type : noti.e_types())
            if (m_containers.contains(type))
                return m_containers.at(type).isExist(noti);
        return false;
    }
    std::vector<Ref<Badge>> getEnumerator(T type) const {
        return m_containers.contains(type) ? m_containers.at(type).getEnumerator() : std::vector<Ref<Badge>>();
    }

    // Asks each visible badge once. A hidden one asks by itself when it is next shown.
    void refresh(T type, const Args& args = {}) { refresh(std::vector{type}, args); }
    void refresh(const std::vector<T>& types, const Args& args = {}) {
        std::vector<Ref<Badge>> asked;
        for (const T type : types)
            for (const Ref<Badge>& badge : getEnumerator(type))
                if (badge->object().isActive() && std::ranges::count(asked, badge) == 0)
                    asked.emplace_back(badge)->refresh(args);
    }
    // Without asking.
    void setActive(T type, bool isActive) {
        Logx::trace("nnnnnnnnnnnnnnnnnnnnnnn> setActive Notification {0} {1}", type, isActive);
        m_containers[type].setActive(isActive);
    }

private:
    std::map<T, UINotificationContainer<T>> m_containers;
};

} // namespace Zelnor
