#pragma once

#include "game/common/EntityEnums.h"
#include "game/common/ItemEnums.h"
#include "game/common/StageEnums.h"
#include "game/common/StatEnums.h"
#include "zelnor/system/LanguageHelper.h"
#include "zelnor/text/StringHelper.h"

namespace Game {
using namespace Zelnor;

class MissionRow;
struct StatEffect;

// Marks a code that reaches StringHelper::get through a variable, so that content-check finds it too.
constexpr std::string_view stringCode(std::string_view code) {
    return code;
}

} // namespace Game

// Texts in the player's language.
namespace Game::StringHelper {
using namespace Zelnor::StringHelper;

// "", with an error logged, when the string table has no such row.
std::string get(int id);
std::string get(std::string_view code);

template <class Value, class... Values>
std::string get(int id, const Value& value, const Values&... values) {
    return formatText(get(id), value, values...);
}

template <class Value, class... Values>
std::string get(std::string_view code, const Value& value, const Values&... values) {
    return formatText(get(code), value, values...);
}

// Display names; "" for a value that has none.
std::string get(eLanguage language);
std::string get(eCurrency currency);
std::string get(eStatEffectMainObjectType type);
std::string get(eStatEffectSubObjectType type);
std::string get(eAttackType type);
std::string get(eTowerAttackType type);
std::string get(eEntity type);
std::string get(eGrade grade);
std::string get(eStageDifficulty difficulty);
std::string get(eStat statType, bool isMaxHealth = false);
std::string getStatAbbreviation(eStat statType);

std::string toLevel(int level);
std::string toLevel(std::string_view level);
// The two largest units; under a minute, the bare seconds.
std::string toLeftTime(int d, int h, int m, int s);

std::string getMissionDesc(const MissionRow& missionRow);

bool isPercentStat(eStat statType);
std::string getObjectName(eStatEffectMainObjectType mainObjectType, eStatEffectSubObjectType subObjectType,
                          int objectId, int skillId);
std::string getDescription(const StatEffect& effect);
// Each followed by a line feed.
std::string getDescription(const std::vector<StatEffect>& effects);
std::string getChanceDescription(const StatEffect& effect, std::string_view objectName, std::string_view value,
                                 std::string_view code);
std::string getHeroSkillName(const StatEffect& effect, int heroId);

} // namespace Game::StringHelper
