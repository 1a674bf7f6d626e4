/*
 * Bakes a pack's .map sources into a JSON document and a tile template for each map. buildPack
 * mounts the pack, clears the old output and goes through the sources; a map that throws is
 * printed and the next one is tried. main exits with 0 when they were all built, 1 when some map
 * failed and 2 when anything outside that loop threw.
 */
#include "build-maps/MapBuilder.h"
#include "engine/core/Files.h"

#include <iostream>

using namespace BuildMaps;
namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    writeFile(file, content);
}

bool buildPack(const fs::path& pack) {
    Resources& resources = service<Resources>();
    resources.mount(pack);
    const fs::path output = pack / "baked/Map";
    // Cleared first so that the files of a deleted or renamed map do not stay behind.
    fs::remove_all(output);

    bool isSound = true;
    for (const std::string& path : resources.list("Map", ".map")) {
        try {
            const std::string name = fs::path(path).filename();
            const BuiltMap map = buildMap(name, readSource(path + ".map"));
            write(output / (name + ".json"), map.document);
            write(output / "Tile" / (name + ".xml"), map.tileTemplate);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            isSound = false;
        }
    }
    return isSound;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2)
        fail("Usage: build-maps PACK\nBuilds PACK/assets/Map/*.map into PACK/baked/Map.");
    const bool isSound = buildPack(argv[1]);
    resetServices();
    return isSound ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
