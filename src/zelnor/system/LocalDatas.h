#pragma once

#include "engine/reflect/Fields.h"

namespace Zelnor {
using namespace Engine;

// A bundle of JSON texts, each named after the preference key that it is saved under.
struct LocalDatas {
    struct LocalData {
        static void describe(Fields<LocalData>& f) { f("name", &LocalData::name)("data", &LocalData::data); }

        std::string name;
        std::string data;
    };

    static void describe(Fields<LocalDatas>& f) { f("datas", &LocalDatas::datas); }
    static std::string toJson(const LocalDatas& localDatas, std::string iv, std::string key,
                              bool isPrettyPrint = false);
    // Reads a bundle and saves it; throws, with nothing saved, when it cannot be read.
    static void fromJson(std::string_view localData, std::string iv, std::string key);

    template <class T>
    void add(std::string name, const T& value, bool isPrettyPrint = false) {
        datas.push_back({std::move(name), Engine::toJson(value, isPrettyPrint)});
    }
    // Does not flush the store.
    void save() const;

    std::vector<LocalData> datas;
};

} // namespace Zelnor
