/*
 * Turns a bundle of named texts into one text, encrypted if a pair is given, and restores such a
 * bundle into the preferences.
 */
#include "zelnor/system/LocalDatas.h"

#include "engine/core/Service.h"
#include "engine/platform/Preferences.h"
#include "zelnor/system/JsonHelper.h"

namespace Zelnor {

std::string LocalDatas::toJson(const LocalDatas& localDatas, std::string iv, std::string key, bool isPrettyPrint) {
    return JsonHelper::toJson(localDatas, Crypto{std::move(iv), std::move(key)}, isPrettyPrint);
}

void LocalDatas::fromJson(std::string_view localData, std::string iv, std::string key) {
    // save() runs on the finished bundle, so a text that throws leaves the preferences untouched.
    JsonHelper::fromJson<LocalDatas>(localData, Crypto{std::move(iv), std::move(key)}).save();
}

void LocalDatas::save() const {
    // Entries are written in order, so the later of two with the same name wins.
    for (const LocalData& entry : datas)
        service<Preferences>().setString(entry.name, entry.data);
}

} // namespace Zelnor
