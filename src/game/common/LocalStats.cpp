/*
 * Keeps stats as typed values and hands them out as text or as parsed numbers. Changes to single
 * stats go through findToChange, which drops the cached numbers of that stat; the next numeric
 * read parses the value again and caches the result. LocalSkillStats looks up such bags by skill
 * id.
 */
#include "game/common/LocalStats.h"

#include "zelnor/common/Logx.h"

namespace Game {

// Both caches are cleared even when the stat is absent, so a caller may insert or edit it
// afterwards without leaving a stale number behind.
LocalValue* LocalStats::findToChange(eStat stat) {
    m_parsedInts.erase(stat);
    m_parsedFloats.erase(stat);
    return m_values.find(stat);
}

void LocalStats::setStat(eStat stat, LocalValue value) {
    // Assigned in place, since insert would leave an existing entry as it was.
    if (LocalValue* stored = findToChange(stat))
        *stored = std::move(value);
    else
        m_values.insert(stat, std::move(value));
}

// An absent stat takes the given text and type; a present one keeps its type, which the argument
// has to match.
void LocalStats::addStat(eStat stat, std::string_view text, LocalValue::eValue type) {
    LocalValue* stored = findToChange(stat);
    if (!stored) {
        m_values.insert(stat, {std::string(text), type});
        return;
    }
    Logx::assertTrue(stored->type() == type, "Failed addStat, not equal stat {0} value type {1}, {2}", stat,
                     stored->type(), type);
    stored->add(text);
}

void LocalStats::addStats(const LocalStats& stats) {
    for (const auto& [stat, value] : stats.m_values)
        addStat(stat, value.value(), value.type());
}

void LocalStats::updateStats(const LocalStats& stats) {
    for (const auto& [stat, value] : stats.m_values)
        if (LocalValue* stored = findToChange(stat))
            stored->setValue(value.value());
}

void LocalStats::applyRatio(eStat stat, float ratio) {
    if (LocalValue* stored = findToChange(stat))
        stored->applyRatio(ratio);
}

// value is left untouched when the stat is absent, so a caller's default survives.
bool LocalStats::tryGetStat(eStat stat, LocalValue& value) const {
    const LocalValue* stored = getLocalValue(stat);
    if (stored)
        value = *stored;
    return stored != nullptr;
}

std::optional<std::string> LocalStats::getValue(eStat stat) const {
    const LocalValue* stored = getLocalValue(stat);
    return stored ? std::optional(stored->value()) : std::nullopt;
}

std::optional<std::string> LocalStats::getTruncateValue(eStat stat) const {
    const LocalValue* stored = getLocalValue(stat);
    return stored ? std::optional(stored->getTruncate()) : std::nullopt;
}

void LocalStats::checkValidType(eStat stat, LocalValue::eValue type, LocalValue::eValue expected) {
    Logx::assertTrue(type == expected, "Not match value type, stat {0} value type {1}, {2}", stat, type, expected);
}

// Reached on a cache miss. An absent stat gives 0 and is not cached; a present one is expected to
// be Int.
int LocalStats::parseInt(eStat stat) const {
    const LocalValue* stored = getLocalValue(stat);
    if (!stored)
        return 0;
    checkValidType(stat, stored->type(), LocalValue::eValue::Int);
    return m_parsedInts[stat] = stored->toInt();
}

float LocalStats::parseFloat(eStat stat) const {
    const LocalValue* stored = getLocalValue(stat);
    if (!stored)
        return 0;
    checkValidType(stat, stored->type(), LocalValue::eValue::Float);
    return m_parsedFloats[stat] = stored->toFloat();
}

std::shared_ptr<LocalStats> LocalSkillStats::find(int skillId) const {
    const auto* stats = m_stats.find(skillId);
    return stats ? *stats : nullptr;
}

} // namespace Game
