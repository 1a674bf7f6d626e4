#pragma once

#include "engine/assets/Template.h"
#include "engine/render/Atlas.h"
#include "zelnor/common/Callback.h"
#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/resource/TempInstanceBuffer.h"

#include <any>

namespace Zelnor {

// Loads assets by path and keeps them for the whole run. What is missing is logged and answered with null.
class ResourceHelper : public ComponentSingleton<ResourceHelper> {
public:
    static void describe(Fields<ResourceHelper>& f) { f("m_spriteAtlas", &ResourceHelper::m_spriteAtlas); }

    // Null too when the path is cached as another kind of asset.
    template <Loadable T>
    Asset<T> load(const std::string& resPath) {
        return m_resourcePools.contains(resPath) ? cached<T>(resPath)
                                                 : keep(resPath, service<Resources>().find<T>(resPath));
    }

    // Answers at once from the cache.
    template <Loadable T>
    void asyncLoad(const std::string& resPath, std::function<void(Asset<T>)> callback) {
        if (m_resourcePools.contains(resPath))
            callIfSet(callback, cached<T>(resPath));
        else
            startRoutine(coAsyncLoad<T>(resPath, std::move(callback)));
    }

    // A copy of the template, as its component T or as the Object itself.
    template <class T>
    Ref<T> instantiate(const std::string& resPath) {
        checkPath(resPath);
        return copyOf<T>(load<Template>(resPath));
    }

    template <class T>
    void instantiateAsync(const std::string& resPath, std::function<void(Ref<T>)> callback) {
        checkPath(resPath);
        Logx::assertTrue(callback != nullptr, "callback is null");
        asyncLoad<Template>(resPath, [callback](Asset<Template> loaded) { callIfSet(callback, copyOf<T>(loaded)); });
    }

    // Looks in the listed atlases first.
    Asset<Sprite> getSprite(const std::string& resPath);
    // These two keep nothing and report no miss. A texture is a sprite's picture, cut out of its atlas.
    static Asset<Sprite> loadSprite(const std::string& resPath);
    static Asset<Texture> loadTexture(const std::string& resPath);

    TempInstanceBuffer& tempInstanceBuffer() { return m_tempInstanceBuffer; }

private:
    static void checkPath(const std::string& resPath) {
        Logx::assertTrue(!resPath.empty(), "resPath is null or empty");
    }

    template <class T>
    static Ref<T> copyOf(const Asset<Template>& original) {
        if (!original)
            return {};
        if constexpr (std::is_same_v<T, Object>)
            return original->instantiate();
        else
            return original->instantiate()->get<T>();
    }

    template <class T>
    Asset<T> cached(const std::string& resPath) const {
        const auto* asset = std::any_cast<Asset<T>>(&m_resourcePools.at(resPath));
        return asset ? *asset : nullptr;
    }

    template <class T>
    Asset<T> keep(const std::string& resPath, Asset<T> asset) {
        if (asset)
            m_resourcePools.emplace(resPath, asset);
        else
            Logx::error("Failed loadObject(), {0} is not found", resPath);
        return asset;
    }

    template <class T>
    Routine coAsyncLoad(std::string resPath, std::function<void(Asset<T>)> callback) {
        const auto request = service<Resources>().findAsync<T>(resPath);
        while (!request->isDone)
            co_await nextFrame();
        callIfSet(callback, keep(resPath, request->asset));
    }

    Asset<Sprite> findInAtlases(const std::string& name) const;

    std::vector<Asset<Atlas>> m_spriteAtlas;
    std::unordered_map<std::string, std::any> m_resourcePools;
    std::unordered_map<std::string, Asset<Sprite>> m_spritePools;
    TempInstanceBuffer m_tempInstanceBuffer;
};

} // namespace Zelnor
