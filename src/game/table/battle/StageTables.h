/*
 * Declares the rows that describe where a battle takes place and what it pays, and the tables that
 * search them. A row is filled once by parse and is then only read through its getters. The rows
 * refer to each other by id: a stage difficulty names its stage, a stage names its chapter, and a
 * chapter names the stage difficulty that unlocks it. StageTable also keeps an index by chapter,
 * which must be filled before its chapter queries are used.
 */
#pragma once

#include "game/common/Define.h"
#include "game/table/GameTable.h"

namespace Game {

// What holds on every map. Only row 1 is read.
class MapSettingRow : public TableRow {
public:
    // Ties the row type to its table. Being a static constant, it can be read from the type
    // without a row at hand.
    static constexpr eTable tableKey = eTable::MapSetting;

    void parse(TableCells& cells) override;

    int timeToNoMoreMonster() const { return m_timeToNoMoreMonster; }
    int bonusAdditionalMonster() const { return m_bonusAddtionalMonster; }
    int stageClearCoolTime() const { return m_stageClearCoolTime; }

private:
    int m_timeToNoMoreMonster = 0;
    int m_bonusAddtionalMonster = 0;
    int m_stageClearCoolTime = 0;
};

class MapSettingTable : public Table<MapSettingRow> {};

// A part of the world map.
class ChapterRow : public TableRow {
public:
    // Gems for clearing a share of the chapter's stage difficulties.
    struct Reward {
        // A whole percent, read from the cell just before its gems.
        int percent = 0;
        int gem = 0;
    };

    static constexpr eTable tableKey = eTable::Chapter;

    void parse(TableCells& cells) override;

    int nameId() const { return m_nameId; }
    int mainTitleId() const { return m_mainTitleId; }
    int subTitleId() const { return m_subTitleId; }
    int bgmId() const { return m_bgmId; }
    // Points at a row of the stage difficulty table. ChapterTable::findUnlockChapterId follows
    // this link backwards.
    int unlockStageDifficultyId() const { return m_unlockStageDifficultyId; }
    float monsterHealthMultiplier() const { return m_monsterHealthMultiplier; }
    const std::array<Reward, Define::CHAPTER_REWARD_COUNT>& rewards() const { return m_rewards; }
    int prevId() const { return m_prevId; }

    // The index counts from 0 and must be below CHAPTER_REWARD_COUNT. Anything else, a negative
    // one included, makes at() throw std::out_of_range.
    const Reward& getReward(int index) const { return m_rewards.at(index); }

private:
    int m_nameId = 0;
    int m_mainTitleId = 0;
    int m_subTitleId = 0;
    int m_bgmId = 0;
    int m_unlockStageDifficultyId = 0;
    float m_monsterHealthMultiplier = 0;
    // Its size also sets how many cell pairs parse reads. Changing the constant therefore needs
    // the same change in the table's columns, or m_prevId is read from the wrong cell.
    std::array<Reward, Define::CHAPTER_REWARD_COUNT> m_rewards{};
    int m_prevId = 0;
};

class ChapterTable : public Table<ChapterRow> {
public:
    // The chapter that clearing this unlocks, or 0.
    int findUnlockChapterId(int stageDifficultyId) const;
};

// A stage. The entrance object is a bit set of what its card draws may offer.
class StageRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::Stage;

    void parse(TableCells& cells) override;

    int chapterId() const { return m_chapterId; }
    int stageNumber() const { return m_stageNumber; }
    int spriteId() const { return m_spriteId; }
    int ourCastleId() const { return m_ourCastleId; }
    int monsterCastleId() const { return m_monsterCastleId; }
    int mineId() const { return m_mineId; }
    int minerId() const { return m_minerId; }
    int monsterLevel() const { return m_monsterLevel; }
    int rewardGemFirstClear() const { return m_rewardGemFirstClear; }
    eStageEntranceObject entranceObject() const { return m_entranceObject; }
    int nextId() const { return m_nextId; }

    // Lets code that serves both sides of a battle ask for its castle without branching.
    int getCastleId(bool isMonster) const { return isMonster ? m_monsterCastleId : m_ourCastleId; }
    // Put together on each call from the chapter id and the stage number, which fill in a shared
    // text.
    std::string getName() const;

private:
    int m_chapterId = 0;
    int m_stageNumber = 0;
    int m_spriteId = 0;
    int m_ourCastleId = 0;
    int m_monsterCastleId = 0;
    int m_mineId = 0;
    int m_minerId = 0;
    int m_monsterLevel = 0;
    int m_rewardGemFirstClear = 0;
    eStageEntranceObject m_entranceObject{};
    int m_nextId = 0;
};

// Groups the stage ids by chapter once, so that chapter queries need not go through all the
// stages.
class StageTable : public Table<StageRow> {
public:
    using Table::findRow;
    // An overload declared here hides those of the base class. The using line keeps the base's
    // search by condition visible, and this overload is itself built on it.
    RowPtr<StageRow> findRow(int chapterId, int stageNumber) const;
    // Ascending; an absent chapter has none.
    std::vector<int> getStageIds(int chapterId) const;
    int getStageCount(int chapterId) const { return static_cast<int>(getStageIds(chapterId).size()); }
    // Takes three difficulties per stage for granted and does not look at the stage difficulty
    // table: 10 stages count as 30. A stage with more or fewer difficulties would make this total
    // wrong.
    int getAllDifficultyCount(int chapterId) const { return getStageCount(chapterId) * 3; }
    // The lowest id in the chapter, or 0 for a chapter without stages. It goes by id, not by stage
    // number.
    int getFirstStageId(int chapterId) const;
    int getLastStageId(int chapterId) const;
    // By id.
    RowList<StageRow> getStageRows(int chapterId) const;
    // By stage number.
    RowList<StageRow> getStageRowsWithDifficulty(int chapterId) const;

private:
    // Appends to the index without clearing it, so it must run once per table. A second run would
    // list each stage twice and double the counts.
    void loadDone() override;

    // Chapter id to the ids of its stages. A chapter has a key only if it has at least one stage.
    OrderedMap<int, std::vector<int>> m_stageIdsByChapter;
};

// One difficulty of a stage. Waves name it by its id.
class StageDifficultyRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::StageDifficulty;

    void parse(TableCells& cells) override;

    int stageId() const { return m_stageId; }
    eStageDifficulty difficulty() const { return m_difficulty; }
    int startMineral() const { return m_startMineral; }
    int clearRewardGold() const { return m_clearRewardGold; }
    int failRewardGold() const { return m_failRewardGold; }
    int rewardItemId() const { return m_rewardItemId; }
    iMinMax rewardItemCount() const { return m_rewardItemCount; }
    // In whole percents, as getRandRewardItem divides it by 100.
    int rewardItemChance() const { return m_rewardItemChance; }
    int adChargeEnergy() const { return m_adChargeEnergy; }
    int monsterCastleHealth() const { return m_monsterCastleHealth; }
    int timeToWaitNextWave() const { return m_timeToWaitNextWave; }
    int timeToWaitPhaseWave() const { return m_timeToWaitPhaseWave; }

    // A lost battle has a gold amount of its own, separate from the one for a win.
    int getRewardGold(bool isSuccess) const { return isSuccess ? m_clearRewardGold : m_failRewardGold; }
    // (0, 0) when the chance fails.
    IdCount getRandRewardItem() const;

private:
    int m_stageId = 0;
    eStageDifficulty m_difficulty{};
    int m_startMineral = 0;
    int m_clearRewardGold = 0;
    int m_failRewardGold = 0;
    int m_rewardItemId = 0;
    iMinMax m_rewardItemCount;
    int m_rewardItemChance = 0;
    int m_adChargeEnergy = 0;
    int m_monsterCastleHealth = 0;
    int m_timeToWaitNextWave = 0;
    int m_timeToWaitPhaseWave = 0;
};

class StageDifficultyTable : public Table<StageDifficultyRow> {
public:
    using Table::findRow;
    // The stage and the difficulty together pick the row, since the stage id alone is shared by
    // its difficulties.
    RowPtr<StageDifficultyRow> findRow(int stageId, eStageDifficulty difficulty) const;
    RowList<StageDifficultyRow> getStageRowsWithDifficulty(int stageId) const;
};

} // namespace Game
