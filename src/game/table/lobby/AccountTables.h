#pragma once

#include "game/table/GameTableRow.h"

namespace Game {

// The account's icon. Only row 1 is read.
class AccountRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::Account;

    void parse(TableCells& cells) override;

    int spriteId() const { return m_spriteId; }

private:
    int m_spriteId = 0;
};

class AccountTable : public Table<AccountRow> {};

// An account level, which is the id, and the price of the next.
class AccountUpgradeRow : public GameTableRow {
public:
    static constexpr eTable tableKey = eTable::AccountUpgrade;

    void parse(TableCells& cells) override;

    int level() const { return m_level; }
    const LocalStats& stats() const { return m_stats; }
    int needGold() const { return m_needGold; }
    int maxEnergy() const { return m_maxEnergy; }

    float getStatValue(eStat statType) const { return m_stats.getFloatValue(statType); }

private:
    int m_level = 0;
    LocalStats m_stats;
    int m_needGold = 0;
    int m_maxEnergy = 0;
};

class AccountUpgradeTable : public Table<AccountUpgradeRow> {
public:
    int maxLevel() const { return rowCount(); }
    bool isMaxLevel(int level) const { return level >= maxLevel(); }
};

// The reward of one day, which is the id.
class AttendanceRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::Attendance;

    void parse(TableCells& cells) override;

    int day() const { return m_day; }
    int rewardId() const { return m_rewardId; }
    int rewardValue() const { return m_rewardValue; }
    int nextId() const { return m_nextId; }

private:
    int m_day = 0;
    int m_rewardId = 0;
    int m_rewardValue = 0;
    int m_nextId = 0;
};

class AttendanceTable : public Table<AttendanceRow> {};

// A reminder that fires some seconds after the game is paused.
class NotificationRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::Notification;

    void parse(TableCells& cells) override;

    int stringId() const { return m_stringId; }
    std::int64_t delay() const { return m_delay; }
    bool isRepeat() const { return m_isRepeat; }

private:
    int m_stringId = 0;
    std::int64_t m_delay = 0;
    bool m_isRepeat = false;
};

class NotificationTable : public Table<NotificationRow> {};

// Points, or a bonus in percent. The id is its eRankingPoint.
class RankingPointRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::RankingPoint;

    void parse(TableCells& cells) override;

    eRankingPoint type() const { return m_type; }
    int value() const { return m_value; }

private:
    eRankingPoint m_type{};
    int m_value = 0;
};

class RankingPointTable : public Table<RankingPointRow> {
public:
    int getStageDifficultyBonusPercent(eStageDifficulty difficulty) const;
    int getStagePoint(int chapterId, eStageDifficulty difficulty) const;

private:
    int valueOf(eRankingPoint type) const;
};

// The weekly reward of a rank, which is the id.
class RankingRewardRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::RankingReward;

    void parse(TableCells& cells) override;

    int rewardGem() const { return m_rewardGem; }

private:
    int m_rewardGem = 0;
};

class RankingRewardTable : public Table<RankingRewardRow> {
public:
    bool isReward(int rank) const { return rank <= rowCount(); }
};

// The stage whose clear unlocks something in the lobby. The id is its eUnlockContentType.
class UnlockContentRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::UnlockContent;

    void parse(TableCells& cells) override;

    int stageId() const { return m_stageId; }
    eUnlockContentType unlockContentType() const { return m_unlockContentType; }

private:
    int m_stageId = 0;
    eUnlockContentType m_unlockContentType{};
};

class UnlockContentTable : public Table<UnlockContentRow> {
public:
    struct Status {
        bool isLock = false;
        int unlockStageId = 0;
    };
    Status getStatus(eUnlockContentType type, int lastClearStageId) const;
};

} // namespace Game
