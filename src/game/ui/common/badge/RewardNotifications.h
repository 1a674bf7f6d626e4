/*
 * Declares badges that differ in the question they ask: each overrides ask(), directly or through
 * its base, and leaves the rest to UIGameNotification. The first-clear badges take their ids from
 * the cell they point to, through two small interfaces, so they do not depend on concrete cell
 * classes.
 */
#pragma once

#include "game/ui/common/badge/UIGameNotification.h"

namespace Game {

// The badges that light up while a reward waits to be claimed.

class UIMissionRewardNotification : public UIGameNotification {
public:
    static void describe(Fields<UIMissionRewardNotification>& f) {
        f("m_missionClass", &UIMissionRewardNotification::m_missionClass);
    }

private:
    void ask() override;

    // A badge whose field is not set watches the daily missions.
    eMissionClass m_missionClass = eMissionClass::Daily;
};

class UIAllMissionsRewardNotification : public UIGameNotification {
    void ask() override;
};

class UISeasonPassRewardNotification : public UIGameNotification {
    void ask() override;
};

// Inherits ask() unchanged, so it lights under the same condition as its base.
class UIAllSeasonPassRewardNotification : public UISeasonPassRewardNotification {};

class UIAttendanceRewardNotification : public UIGameNotification {
    void ask() override;
};

// What a first-clear badge sits on. Either must know its id before the badge starts.
class IStageCell {
public:
    virtual ~IStageCell() = default;
    virtual int stageId() const = 0;
};

class IChapterCell {
public:
    virtual ~IChapterCell() = default;
    virtual int chapterId() const = 0;
};

class UIStageFirstClearRewardNotification : public UIGameNotification {
public:
    static void describe(Fields<UIStageFirstClearRewardNotification>& f) {
        f("m_chapterScrollItem", &UIStageFirstClearRewardNotification::m_chapterScrollItem);
    }

    // Read from the cell on each call and not cached, so a cell that moves to another stage is
    // followed at the next ask. The cell must be set by then.
    int stageId() const { return m_chapterScrollItem->stageId(); }

private:
    void ask() override;

    Ref<IStageCell> m_chapterScrollItem;
};

class UIChapterFirstClearRewardNotification : public UIGameNotification {
public:
    static void describe(Fields<UIChapterFirstClearRewardNotification>& f) {
        f("m_worldMapChapter", &UIChapterFirstClearRewardNotification::m_worldMapChapter);
    }

private:
    void ask() override;

    Ref<IChapterCell> m_worldMapChapter;
};

} // namespace Game
