/*
 * Finds files across the mounted packs and keeps loaded assets in a cache by key. Text is looked
 * for among the sources before the baked files, and XML is parsed from that text. Assets stay
 * cached until a release finds that nothing else holds them.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Files.h"
#include "engine/core/MainThread.h"

namespace Engine {

namespace fs = std::filesystem;

fs::path Resources::builtPack(std::string_view name) {
    // Goes up from the program's file past its folder: "/opt/game/bin/game" leads to
    // "/opt/game/share".
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / name;
}

std::optional<fs::path> Resources::findIn(std::string_view folder, std::string_view file) const {
    std::error_code ignored;
    for (const fs::path& pack : m_packs)
        if (fs::path candidate = pack / folder / file; fs::is_regular_file(candidate, ignored))
            return candidate;
    return std::nullopt;
}

std::optional<std::string> Resources::readText(std::string_view file) const {
    auto found = findSource(file);
    if (!found)
        found = findBaked(file);
    return found ? std::optional(readFile(*found)) : std::nullopt;
}

std::optional<XmlNode> Resources::readXml(std::string_view path) const {
    std::string file = fmt::format("{}.xml", path);
    auto source = readText(file);
    return source ? std::optional(XmlNode::parse(std::move(file), std::move(*source))) : std::nullopt;
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) const {
    // A set, so that a path found in several packs is listed once, and in sorted order.
    std::set<std::string> paths;
    std::error_code ignored;
    for (const fs::path& pack : m_packs)
        for (const auto& entry : fs::recursive_directory_iterator(pack / "assets" / folder, ignored))
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(pack / "assets").replace_extension());
    return {paths.begin(), paths.end()};
}

Asset<void> Resources::load(const Key& key, Loader loader) {
    if (const auto cached = m_cache.find(key); cached != m_cache.end())
        return cached->second;
    // The key stays here while its loader runs, so a loader that asks for its own asset again,
    // directly or through others, fails instead of recursing without end.
    if (!m_loading.insert(key).second)
        fail("\"{}\" refers to itself", key.second);

    Asset<void> asset;
    try {
        asset = loader(key.second);
    } catch (...) {
        // Without this, a later attempt after a failure would be taken for a self-reference.
        m_loading.erase(key);
        throw;
    }
    m_loading.erase(key);
    // A null result is not kept, so the next request runs the loader again.
    if (asset)
        m_cache.emplace(key, asset);
    return asset;
}

// A count of one means that only the cache holds the asset. Passes repeat until one removes
// nothing.
void Resources::releaseUnused() {
    // Releasing a template can leave its sprites unused in turn.
    while (std::erase_if(m_cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Resources::defer(std::function<void()> work) {
    service<MainThread>().post(std::move(work));
}

} // namespace Engine
