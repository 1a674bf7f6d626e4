#pragma once

#include "engine/reflect/Fields.h"
#include "zelnor/common/Logx.h"

#include <set>

// Files and folders. A failure is logged, never thrown.
namespace Zelnor::FileHelper {

std::string combine(std::string_view path1, std::string_view path2);
// On a desktop both are in the run's data folder.
std::string makeDataPath(std::string_view filename);
std::string makePersistentDataPath(std::string_view filename);
// Beside the data folder.
std::string makeProjectPath(std::string_view filename);

// Sorted names. Extensions include their dot.
std::vector<std::string> getSubDirectories(std::string_view path);
std::vector<std::string> getFiles(std::string_view path, bool withoutExtension,
                                  const std::set<std::string>& exceptExtentions = {});

std::optional<std::string> readStream(std::string_view path);
void writeStream(std::string_view path, std::string_view data);

template <class T>
void writeJson(std::string_view path, const T& value, bool isPrettyPrint = false) {
    writeStream(path, toJson(value, isPrettyPrint));
}

template <class T>
std::optional<T> readJson(std::string_view path) {
    try {
        if (const auto json = readStream(path))
            return fromJson<T>(*json);
    } catch (const std::exception& error) {
        Logx::exception(error);
    }
    return std::nullopt;
}

} // namespace Zelnor::FileHelper
