#pragma once

#include "game/common/SkillTriggerChance.h"
#include "game/table/GameTableRow.h"
#include "game/table/StatEffectRow.h"

namespace Game {

// A skill. Its attack type says which of the area, chain and heal tables has the rest of it.
class SkillRow : public GameTableRow {
public:
    static constexpr eTable tableKey = eTable::Skill;

    void parse(TableCells& cells) override;

    int nameId() const { return m_nameId; }
    int descId() const { return m_descId; }
    int iconId() const { return m_iconId; }
    const LocalStats& stats() const { return m_stats; }
    eSkillAttackType skillAttackType() const { return m_skillAttackType; }
    int skillAttackTypeId() const { return m_skillAttackTypeId; }
    int buffId() const { return m_buffId; }
    int bulletId() const { return m_bulletId; }
    eSkillEffectActiveType skillEffectActiveType() const { return m_skillEffectActiveType; }
    const std::array<int, 3>& effectIds() const { return m_effectIds; }
    int sfxId() const { return m_sfxId; }
    eSkillScreenEffect screenEffect() const { return m_screenEffect; }

    int coolDown() const { return m_stats.getIntValue(eStat::SkillCooldown); }
    int getEffectid(int effectIndex) const { return m_effectIds.at(effectIndex); }
    // Its own stats together with those of its area or chain.
    const LocalStats& getLastStats() const;

private:
    int m_nameId = 0;
    int m_descId = 0;
    int m_iconId = 0;
    LocalStats m_stats;
    eSkillAttackType m_skillAttackType{};
    int m_skillAttackTypeId = 0;
    int m_buffId = 0;
    int m_bulletId = 0;
    eSkillEffectActiveType m_skillEffectActiveType{};
    std::array<int, 3> m_effectIds{};
    int m_sfxId = 0;
    eSkillScreenEffect m_screenEffect{};
    mutable std::optional<LocalStats> m_lastStats;
};

class SkillTable : public Table<SkillRow> {};

// An area that deals its damage several times over its duration. One radius stands for both.
class AreaAttackSkillRow : public GameTableRow {
public:
    static constexpr eTable tableKey = eTable::AreaAttackSkill;

    void parse(TableCells& cells) override;

    const LocalStats& stats() const { return m_stats; }
    float areaDuration() const { return static_cast<float>(m_areaDuration); }
    float effectRepeat() const { return static_cast<float>(m_effectRepeat); }

private:
    void addStat(eStat statType, std::string_view value) { GameTableRow::addStat(m_stats, statType, value); }

    int m_areaDuration = 0;
    int m_effectRepeat = 0;
    LocalStats m_stats;
};

class AreaAttackSkillTable : public Table<AreaAttackSkillRow> {};

// A blow that hops on to targets within the change range.
class ChainAttackSkillRow : public GameTableRow {
public:
    static constexpr eTable tableKey = eTable::ChainAttackSkill;

    void parse(TableCells& cells) override;

    const LocalStats& stats() const { return m_stats; }
    float changeRange() const { return m_changeRange; }

private:
    LocalStats m_stats;
    float m_changeRange = 0;
};

class ChainAttackSkillTable : public Table<ChainAttackSkillRow> {};

// Heals by points or by a share of the maximum health.
class HealSkillRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::HealSkill;

    void parse(TableCells& cells) override;

    int healValue() const { return m_healValue; }
    eStatEffectValueType valueType() const { return m_valueType; }

    float getHealingHp(float maxHp) const;

private:
    int m_healValue = 0;
    eStatEffectValueType m_valueType{};
};

class HealSkillTable : public Table<HealSkillRow> {};

// Changes stats by percents for a while.
class BuffRow : public TableRow {
public:
    struct BuffStatus {
        eStat type{};
        int percent = 0;
    };

    static constexpr eTable tableKey = eTable::Buff;

    void parse(TableCells& cells) override;

    eBuffTarget buffTargetType() const { return m_buffTargetType; }
    int buffTargetCount() const { return m_buffTargetCount; }
    float buffTargetRange() const { return m_buffTargetRange; }
    float effectDuration() const { return m_effectDuration; }
    int effectId() const { return m_effectId; }
    const std::vector<BuffStatus>& e_buffStatus() const { return m_buffStatus; }

    void getStats(OrderedSet<eStat>& stats) const;

private:
    static constexpr int statusColumns = 6;

    eBuffTarget m_buffTargetType{};
    int m_buffTargetCount = 0;
    float m_buffTargetRange = 0;
    float m_effectDuration = 0;
    int m_effectId = 0;
    std::vector<BuffStatus> m_buffStatus;
};

class BuffTable : public Table<BuffRow> {};

// The skills that a unit may cast by chance when it attacks, is hurt, uses a skill, kills or dies.
class SkillTriggerRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::SkillTrigger;

    void parse(TableCells& cells) override;

    const OrderedMap<eStat, SkillTriggerChance>& skillTriggerChances() const { return m_skillTriggerChances; }
    // Null when that trigger casts nothing.
    const SkillTriggerChance* getSkillTriggerChance(eStat statType) const {
        return m_skillTriggerChances.find(statType);
    }
    void getSkillIds(OrderedSet<int>& skillIds) const;
    void getSkillIds(OrderedSet<int>& skillIds, eStat statType) const;

private:
    OrderedMap<eStat, SkillTriggerChance> m_skillTriggerChances;
};

class SkillTriggerTable : public Table<SkillTriggerRow> {};

// A projectile. A tower picks one of its models by level.
class BulletRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::Bullet;

    void parse(TableCells& cells) override;

    float moveSpeed() const { return m_moveSpeed; }
    int hitSkillId() const { return m_hitSkillId; }
    const std::array<int, 3>& modelIds() const { return m_modelIds; }
    int hitEffectId() const { return m_hitEffectId; }
    int sfxId() const { return m_sfxId; }

    int getModelId(int modelIndex) const { return m_modelIds.at(modelIndex); }

private:
    float m_moveSpeed = 0;
    int m_hitSkillId = 0;
    std::array<int, 3> m_modelIds{};
    int m_hitEffectId = 0;
    int m_sfxId = 0;
};

class BulletTable : public Table<BulletRow> {};

// A card that a battle may offer. Only an overlapping one is offered again after it was taken.
class CardRow : public StatEffectRow {
public:
    static constexpr eTable tableKey = eTable::Card;

    void parse(TableCells& cells) override;

    int nameId() const { return m_nameId; }
    int iconId() const { return m_iconId; }
    eCardType cardType() const { return m_cardType; }
    int weight() const { return m_weight; }
    bool isOverlapping() const { return m_isOverlapping; }

private:
    int m_nameId = 0;
    int m_iconId = 0;
    eCardType m_cardType{};
    int m_weight = 0;
    bool m_isOverlapping = false;
};

class CardTable : public Table<CardRow> {};

} // namespace Game
