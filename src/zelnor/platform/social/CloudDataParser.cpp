#include "zelnor/platform/social/CloudDataParser.h"

#include "engine/app/Application.h"
#include "zelnor/store/LocalDataHelper.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/system/JsonHelper.h"

namespace Zelnor::CloudDataParser {
namespace {

// The preferences are tried here because they are imported last, when it is too late to refuse.
std::optional<Data> decode(std::string_view text, const Crypto& crypto) try {
    Data data = fromJson<Data>(text);
    JsonHelper::fromJson<PrefsHelper::BaseCloudData>(data.prefs, crypto);
    return data;
} catch (const std::exception& error) {
    Log::warning(fmt::format("The cloud save was not loaded: {}", error.what()));
    return std::nullopt;
}

} // namespace

std::string getData(const std::string& iv, const std::string& key, bool prettyPrint) {
    const Data data{.version = Application::current().options().version,
                    .localData = LocalDataHelper::instance()->getCloudData(iv, key, prettyPrint),
                    .prefs = PrefsHelper::instance()->getCloudData(iv, key, prettyPrint)};
    return toJson(data, prettyPrint);
}

bool setData(std::string_view text, const std::string& iv, const std::string& key) {
    const std::optional<Data> data = decode(text, {iv, key});
    if (!data || !LocalDataHelper::instance()->setCloudData(data->localData, iv, key))
        return false;
    // The game has been replaced, and the caller must hear so even if the options cannot be written.
    logExceptions([&] { PrefsHelper::instance()->setCloudData(data->prefs, iv, key); });
    return true;
}

} // namespace Zelnor::CloudDataParser
