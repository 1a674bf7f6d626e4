/*
 * Builds paths, lists folders, and reads and writes whole files. Disk access runs through onPath,
 * which logs an exception instead of letting it out, so callers see a failure as an empty list or
 * an empty optional. The path builders only join text and do not check that anything exists.
 */
#include "zelnor/system/FileHelper.h"

#include "engine/app/Application.h"
#include "engine/core/Files.h"

namespace Zelnor::FileHelper {
namespace {

namespace fs = std::filesystem;

template <class Action>
void onPath(std::string_view path, Action action) {
    // This check stands outside the try block, so the catch below does not cover it.
    Logx::assertTrue(!path.empty(), "path is null or empty");
    try {
        // The action hands its result out through captured variables, which keep their earlier
        // value if it throws before assigning them.
        action();
    } catch (const std::exception& error) {
        Logx::exception(error);
    }
}

std::vector<fs::path> entriesOf(std::string_view folder, fs::file_type type) {
    std::vector<fs::path> names;
    onPath(folder, [&] {
        // If the iteration throws midway, the names found so far are still returned. status()
        // follows symbolic links, so a link to a folder counts as a folder.
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.status().type() == type)
                names.push_back(entry.path().filename());
    });
    // directory_iterator promises no order, so sorting keeps the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::string inDataFolder(std::string_view subFolder, std::string_view filename) {
    Logx::assertTrue(!filename.empty(), "filename is null or empty");
    // An absolute filename would replace the folder instead of being joined to it, as path's
    // operator/ does.
    return Application::current().options().dataFolder / subFolder / filename;
}

} // namespace

std::string combine(std::string_view path1, std::string_view path2) {
    Logx::assertTrue(!path1.empty(), "path1 is null or empty");
    Logx::assertTrue(!path2.empty(), "path2 is null or empty");
    return fs::path(path1) / path2;
}

std::string makeDataPath(std::string_view filename) {
    return inDataFolder("", filename);
}

std::string makePersistentDataPath(std::string_view filename) {
    return makeDataPath(filename);
}

std::string makeProjectPath(std::string_view filename) {
    // The ".." stays in the returned path, which is not normalised.
    return inDataFolder("..", filename);
}

std::vector<std::string> getSubDirectories(std::string_view path) {
    const auto folders = entriesOf(path, fs::file_type::directory);
    return {folders.begin(), folders.end()};
}

std::vector<std::string> getFiles(std::string_view path, bool withoutExtension,
                                  const std::set<std::string>& exceptExtentions) {
    // Only the last extension counts: "a.tar.gz" is matched by ".gz" and its stem is "a.tar".
    std::vector<std::string> names;
    for (const fs::path& file : entriesOf(path, fs::file_type::regular))
        if (!exceptExtentions.contains(file.extension()))
            names.push_back(withoutExtension ? file.stem() : file);
    return names;
}

std::optional<std::string> readStream(std::string_view path) {
    constexpr std::string_view byteOrderMark = "\uFEFF";
    std::optional<std::string> text;
    onPath(path, [&] { text = readFile(path); });
    // Editors may put this mark before the text, where a JSON parser could stumble over it.
    if (text && text->starts_with(byteOrderMark))
        text->erase(0, byteOrderMark.size());
    return text;
}

void writeStream(std::string_view path, std::string_view data) {
    Logx::assertTrue(!data.empty(), "data is null or empty");
    onPath(path, [&] { writeFile(path, data); });
}

} // namespace Zelnor::FileHelper
