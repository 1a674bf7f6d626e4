/*
 * Picks out, from lists whose cells all carry the same step, the one cell that a lobby tutorial
 * points at. UITutorialStepCell asks isWanted when the cell starts and registers the step only on
 * a yes; the classes here supply that test and the data it reads. A cell must therefore have its
 * content before it starts.
 */
#include "game/tutorial/BasicSteps.h"
#include "game/ui/lobby/chapter/UIChapterScrollItem.h"
#include "game/ui/lobby/mission/UIMissionScrollView.h"
#include "game/ui/lobby/organize/UIEntityOrganize.h"
#include "game/ui/lobby/organize/UIEntityOrganizeScrollView.h"
#include "game/ui/lobby/season/UISeasonPassRewardScrollItem.h"
#include "game/ui/lobby/worldmap/ChapterMarkers.h"

namespace Game {

// The steps that pick one cell of a list in the lobby. Only templates name them.

class UITutorialStepChapter : public UITutorialStepCell {
public:
    static void describe(Fields<UITutorialStepChapter>& f) { f("m_status", &UITutorialStepChapter::m_status); }

private:
    bool isWanted() const override { return m_status->chapterId() == 1; }

    Ref<UIWorldMapChapterSatus> m_status;
};

class UITutorialStepStageFirstClear : public UITutorialStepScrollItem<UIChapterScrollItem> {
    bool isWanted() const override { return m_scrollItem->stageId() == 1; }
};

class UITutorialStepMissionReward : public UITutorialStepScrollItem<UIMissionScrollItem> {
    // Type and class are tested together: a login mission of another class, or another daily
    // mission, does not register.
    bool isWanted() const override {
        return m_scrollItem->missionType() == eMission::Login && m_scrollItem->missionClass() == eMissionClass::Daily;
    }
};

class UITutorialStepSeasonPassReward : public UITutorialStepScrollItem<UISeasonPassRewardScrollItem> {
    bool isWanted() const override { return m_scrollItem->level() == 1; }
};

class UITutorialStepSelectSoldier : public UITutorialStepScrollItem<UIEntityOrganizeScrollItem> {
public:
    static void describe(Fields<UITutorialStepSelectSoldier>& f) {
        f("m_soldierId", &UITutorialStepSelectSoldier::m_soldierId);
    }

private:
    // The type is compared too, since an entity of another type may share the id.
    bool isWanted() const override {
        return m_scrollItem->entityType() == eEntity::Soldier && m_scrollItem->id() == m_soldierId;
    }

    // Stands unless a template sets its own.
    int m_soldierId = 2;
};

REGISTER_COMPONENT(UITutorialStepChapter);
REGISTER_COMPONENT(UITutorialStepStageFirstClear);
REGISTER_COMPONENT(UITutorialStepMissionReward);
REGISTER_COMPONENT(UITutorialStepSeasonPassReward);
REGISTER_COMPONENT(UITutorialStepSelectSoldier);

} // namespace Game
