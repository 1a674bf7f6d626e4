/*
 * Builds a notice's text by choosing a language, reading that language's string table afresh and
 * filling in up to two values.
 */
#include "game/app/NoticeText.h"

#include "engine/platform/Preferences.h"
#include "game/settings/AppSettings.h"
#include "game/table/system/StringTable.h"
#include "zelnor/store/PrefsKey.h"

namespace Game {
namespace {

eLanguage playersLanguage(const std::filesystem::path& dataFolder) {
    const auto stored = Engine::Preferences::readStored(dataFolder, PrefsKey::Language);
    // A missing entry, or one that holds another type than a 64-bit integer, counts as no
    // language.
    const auto* number = stored ? std::get_if<std::int64_t>(&*stored) : nullptr;
    const auto saved = static_cast<eLanguage>(number ? *number : toInt(eLanguage::None));
    // The cast accepts any number, so the result is checked against the real enumerators.
    const bool isKnown = saved != eLanguage::None && std::ranges::count(enumValues<eLanguage>(), saved) > 0;
    return isKnown ? saved : LanguageHelper::getDeviceLanguage();
}

} // namespace

std::string noticeText(const Engine::Notice& notice, const std::filesystem::path& dataFolder) {
    const StringTable table = StringTable::read(playersLanguage(dataFolder), AESSettings::instance()->table);
    // Missing values become empty text instead of reading past the end.
    const auto value = [&](std::size_t index) { return index < notice.values.size() ? notice.values[index] : ""; };
    return formatText(table.getString(notice.code), value(0), value(1));
}

} // namespace Game
