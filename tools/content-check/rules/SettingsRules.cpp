/*
 * Checks settings whose defaults do not make a working game, or that have to agree with the code.
 * The values come from the loaded settings objects; fieldOf searches the text of the XML asset
 * merely to give a report its line. expectSet builds on it for a single field, and expectColors
 * for a list that needs one entry per enum value.
 */
#include "content-check/Rule.h"
#include "engine/assets/Resources.h"
#include "game/common/GameHelper.h"
#include "game/settings/AppSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/RankingSettings.h"

namespace ContentCheck {
namespace {

// The first line of a settings asset that mentions the field; the file as a whole when it is left at its default.
Place fieldOf(std::string_view settings, std::string_view field) {
    const std::string file = fmt::format("Settings/{}.xml", settings);
    const std::string text = service<Resources>().readText(file).value();
    const auto at = text.find(field);
    return {file, at == text.npos ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'))};
}

void expectSet(bool isSet, std::string_view field, std::string_view settings = "GameSettings") {
    expect(isSet, fieldOf(settings, field), "{0} needs a value of its own", field);
}

template <class Entry, class E>
void expectColors(const std::vector<Entry>& entries, E Entry::*key, std::string_view field) {
    // None is exempt. Each other value needs exactly one entry, so a duplicate fails just as a
    // lacking colour does. The key is a pointer to a member, which count uses to pick the field to
    // compare.
    for (const E value : enumValues<E>())
        expect(value == E::None || std::ranges::count(entries, value, key) == 1, fieldOf("GameSettings", field),
               "{0} should have one colour", value);
}

} // namespace

CONTENT_RULE(tablesArePlainAndSavesAreNot) {
    const AESSettings& keys = *AESSettings::instance();
    expect(keys.table.isEmpty(), fieldOf("AESSettings", "table"),
           "the tables are plain text, so their key pair is empty");
    // Being filled is not enough: the pair must also turn a sample text into something. The order
    // matters, as encode runs only once the pair is known not to be empty.
    expect(!keys.localData.isEmpty() && !keys.localData.encode("text").empty(), fieldOf("AESSettings", "localData"),
           "localData is not a key pair");
}

CONTENT_RULE(fractionalStatsAreNotTruncated) {
    const auto& listed = GameSettings::instance()->common().notTruncationStats;
    const Place place = fieldOf("GameSettings", "notTruncationStats");
    // The two loops check opposite directions. These nine stats must be listed, and whatever is
    // listed must not be an integer stat, so the setting may hold further stats as long as they
    // have fractions.
    for (const eStat stat :
         {eStat::AttackSpeed, eStat::MoveSpeed, eStat::MineSpeed, eStat::AttackRange, eStat::EnemySearchRange,
          eStat::AreaRadius1, eStat::AreaRadius2, eStat::AttackMultiplier, eStat::Evade})
        expect(listed.contains(stat), place, "notTruncationStats lacks {0}", stat);
    for (const eStat stat : listed)
        expect(GameHelper::getStatValueType(stat) != LocalValue::eValue::Int, place, "{0} is an integer stat", stat);
}

CONTENT_RULE(defaultsThatMakeNoGameAreReplaced) {
    const GameSettings& game = *GameSettings::instance();
    expectColors(game.grades().grades, &GameSettings::Grades::Grade::type, "grades");
    expectColors(game.common().cardTypeColors, &GameSettings::Common::CardTypeColor::cardType, "cardTypeColors");
    expectSet(!game.common().showStatsInUpgradeUi.empty(), "showStatsInUpgradeUi");
    expectSet(game.common().damageHudRandomOffsetRangeX != fMinMax(), "damageHudRandomOffsetRangeX");
    expectSet(game.cameraShake().range != fMinMax(), "m_cameraShake");
    expectSet(!game.app().cloudFileName.empty(), "cloudFileName");
    // The comparison is with a freshly built CardSelect, so it follows the default if that
    // changes. The speed has to be greater, not just different.
    expectSet(game.effect().cardSelect.moveToCenterSpeed > GameSettings::Effect::CardSelect().moveToCenterSpeed,
              "moveToCenterSpeed");
    expect(!game.common().exceptionLanguages.contains(eLanguage::En), fieldOf("GameSettings", "exceptionLanguages"),
           "English is always offered");

    const RankingSettings::Path& path = RankingSettings::instance()->getPath();
    for (const auto& week : {path.lastWeek, path.thisWeek})
        expectSet(!week.root.empty() && !week.rank.empty(), "m_realPath", "RankingSettings");
}

} // namespace ContentCheck
