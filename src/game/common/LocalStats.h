#pragma once

#include "engine/core/OrderedMap.h"
#include "game/common/StatEnums.h"
#include "zelnor/value/LocalValue.h"

namespace Game {
using namespace Zelnor;

// A bag of stats, in the order they were first set.
class LocalStats {
public:
    std::shared_ptr<LocalStats> copy() const { return std::make_shared<LocalStats>(*this); }

    bool isEmpty() const { return m_values.empty(); }
    const OrderedMap<eStat, LocalValue>& e_values() const { return m_values; }

    void setStats(const LocalStats& stats) { *this = stats; }
    void setStat(eStat stat, std::string text, LocalValue::eValue type) { setStat(stat, {std::move(text), type}); }
    void setStat(eStat stat, LocalValue value);
    // Adds in the kind of the value that is there.
    void addStat(eStat stat, std::string_view text, LocalValue::eValue type);
    void addStats(const LocalStats& stats);
    // Takes the texts of the stats that both bags have.
    void updateStats(const LocalStats& stats);
    void applyRatio(eStat stat, float ratio);

    bool hasStat(eStat stat) const { return m_values.contains(stat); }
    bool tryGetStat(eStat stat, LocalValue& value) const;
    // Null when absent; good until the bag next changes.
    const LocalValue* getLocalValue(eStat stat) const { return m_values.find(stat); }
    std::optional<std::string> getValue(eStat stat) const;
    std::optional<std::string> getTruncateValue(eStat stat) const;

    // 0 when absent.
    int getIntValue(eStat stat) const {
        const int* parsed = m_parsedInts.find(stat);
        return parsed ? *parsed : parseInt(stat);
    }
    float getFloatValue(eStat stat) const {
        const float* parsed = m_parsedFloats.find(stat);
        return parsed ? *parsed : parseFloat(stat);
    }

private:
    static void checkValidType(eStat stat, LocalValue::eValue type, LocalValue::eValue expected);
    int parseInt(eStat stat) const;
    float parseFloat(eStat stat) const;
    LocalValue* findToChange(eStat stat);

    OrderedMap<eStat, LocalValue> m_values;
    // Every unit reads its stats every frame, so a text is parsed once per change.
    mutable OrderedMap<eStat, int> m_parsedInts;
    mutable OrderedMap<eStat, float> m_parsedFloats;
};

// A bag of stats for each skill id.
class LocalSkillStats {
public:
    const OrderedMap<int, std::shared_ptr<LocalStats>>& e_stats() const { return m_stats; }
    std::shared_ptr<LocalStats> find(int skillId) const;
    // Keeps the bag itself, unless the skill already has one.
    void add(int skillId, std::shared_ptr<LocalStats> stats) { m_stats.insert(skillId, std::move(stats)); }
    void clear() { m_stats.clear(); }

private:
    OrderedMap<int, std::shared_ptr<LocalStats>> m_stats;
};

} // namespace Game
