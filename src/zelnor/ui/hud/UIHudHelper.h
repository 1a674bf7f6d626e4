#pragma once

#include "zelnor/ui/hud/UIHud.h"
#include "zelnor/ui/hud/UIHudFollowers.h"

#include <map>

namespace Zelnor {

// The registered huds of one class, by their objects' instance ids.
class UIHudContainer {
public:
    // Destroys their objects.
    void Dispose();

    void regist(UIHud& hud);
    void unregist(int instanceId, bool isDestroy);
    bool isExist(int instanceId) const { return m_hudes.contains(instanceId); }
    template <class T>
    Ref<T> find(int instanceId) const {
        return isExist(instanceId) ? m_hudes.at(instanceId).as<T>() : nullptr;
    }
    // A snapshot, safe to walk while huds come and go.
    std::map<int, Ref<UIHud>> getEnumerator() const { return m_hudes; }
    // For a walk that registers and unregisters none.
    const std::map<int, Ref<UIHud>>& hudes() const { return m_hudes; }

private:
    std::map<int, Ref<UIHud>> m_hudes;
};

// Every registered hud, by the name of its class.
class UIHudHelper {
public:
    virtual ~UIHudHelper() = default;
    virtual void Dispose();

    void regist(UIHud& hud) { regist(hud.alias(), hud); }
    void regist(const std::string& alias, UIHud& hud);
    void unregist(const UIHud& hud, bool isDestroy) { unregist(hud.alias(), hud.object().instanceId(), isDestroy); }
    void unregist(const std::string& alias, int instanceId, bool isDestroy);
    bool isExist(const UIHud& hud) const { return isExist(hud.alias(), hud.object().instanceId()); }
    bool isExist(const std::string& alias, int instanceId) const;

    // Null when no such hud has registered in this scene.
    const UIHudContainer* find(const std::string& alias) const;
    template <class T>
    const UIHudContainer* find() const {
        return find(typeName(typeid(T)));
    }

    // Whatever follows an object of the world, registered or not.
    UIHudFollowers& followers() { return m_followers; }

private:
    std::map<std::string, UIHudContainer> m_containers;
    UIHudFollowers m_followers;
};

} // namespace Zelnor
