#pragma once

#include "engine/core/Log.h"
#include "engine/reflect/Fields.h"

#include <filesystem>
#include <map>
#include <set>
#include <typeindex>

namespace Engine {

// A loaded asset. As a field it is spelt as its path, or "" for none.
template <class T>
using Asset = std::shared_ptr<const T>;

// An asset kind loads itself from a path without extension: null when there is no such asset, an exception when it is
// malformed.
template <class T>
concept Loadable = requires(const std::string& path) {
    { T::load(path) } -> std::convertible_to<Asset<T>>;
};

// An asynchronous load: done in a later frame, with a null asset when it failed.
template <class T>
struct AssetRequest {
    bool isDone = false;
    Asset<T> asset;
};

// Finds the files of the mounted asset packs and caches what is loaded from them: service<Resources>().
class Resources {
public:
    // The pack of that name which was built or installed beside this program.
    static std::filesystem::path builtPack(std::string_view name);

    // A pack has "assets" (the sources) and "baked". Later packs hide the files of earlier ones.
    void mount(std::filesystem::path pack) { m_packs.insert(m_packs.begin(), std::move(pack)); }
    // The newest first.
    const std::vector<std::filesystem::path>& packs() const { return m_packs; }

    std::optional<std::filesystem::path> findSource(std::string_view file) const { return findIn("assets", file); }
    std::optional<std::filesystem::path> findBaked(std::string_view file) const { return findIn("baked", file); }
    // A source, or else a file that the build has made.
    std::optional<std::string> readText(std::string_view file) const;
    // The root element of `path` + ".xml".
    std::optional<XmlNode> readXml(std::string_view path) const;
    // The sorted paths, without the extension, of the sources under a folder.
    std::vector<std::string> list(std::string_view folder, std::string_view extension) const;

    // Null when the asset is missing. A malformed one is logged as an error and is null too.
    template <Loadable T>
    Asset<T> find(const std::string& path) {
        try {
            return load<T>(path);
        } catch (const std::exception& error) {
            Log::error(error.what());
            return nullptr;
        }
    }

    // Throws when the asset is missing or malformed.
    template <Loadable T>
    Asset<T> require(const std::string& path) {
        Asset<T> asset = load<T>(path);
        if (!asset)
            fail("there is no {} \"{}\"", typeName(typeid(T)), path);
        return asset;
    }

    template <Loadable T>
    std::shared_ptr<const AssetRequest<T>> findAsync(const std::string& path) {
        const auto request = std::make_shared<AssetRequest<T>>();
        defer([this, request, path] { *request = {true, find<T>(path)}; });
        return request;
    }

    // Forgets the assets that nothing else holds.
    void releaseUnused();

private:
    using Key = std::pair<std::type_index, std::string>;
    using Loader = Asset<void> (*)(const std::string&);

    template <class T>
    Asset<T> load(const std::string& path) {
        const Loader loader = [](const std::string& path) -> Asset<void> { return T::load(path); };
        return std::static_pointer_cast<const T>(load({typeid(T), path}, loader));
    }
    Asset<void> load(const Key& key, Loader loader);
    std::optional<std::filesystem::path> findIn(std::string_view folder, std::string_view file) const;
    static void defer(std::function<void()> work);

    std::vector<std::filesystem::path> m_packs;
    std::map<Key, Asset<void>> m_cache;
    std::set<Key> m_loading;
};

template <Loadable T>
struct ValueTypeOf<std::shared_ptr<const T>> : AssignedType<Asset<T>> {
    static ValueTypeOf make() { return {}; }

    void parse(void* value, std::string_view path, Object*) const override {
        this->as(value) = path.empty() ? nullptr : service<Resources>().require<T>(std::string(path));
    }
};

} // namespace Engine
