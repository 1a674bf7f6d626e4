#pragma once

#include "engine/reflect/Fields.h"

// The envelope of a cloud save: the data blocks and the option preferences, each encrypted with the given pair.
namespace Zelnor::CloudDataParser {
using namespace Engine;

struct Data {
    static void describe(Fields<Data>& f) {
        f("version", &Data::version)("localData", &Data::localData)("prefs", &Data::prefs);
    }

    std::string version;
    std::string localData;
    std::string prefs;
};

std::string getData(const std::string& iv, const std::string& key, bool prettyPrint);
// False, with nothing changed, unless all of the text can be read.
[[nodiscard]] bool setData(std::string_view text, const std::string& iv, const std::string& key);

// The envelope as a saved game holds it: compact UTF-8.
inline std::string getCloudByteData(const std::string& iv, const std::string& key) {
    return getData(iv, key, false);
}
[[nodiscard]] inline bool setCloudByteData(std::string_view bytes, const std::string& iv, const std::string& key) {
    return setData(bytes, iv, key);
}

} // namespace Zelnor::CloudDataParser
