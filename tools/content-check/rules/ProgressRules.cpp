/*
 * Checks season passes, missions and tutorials for conditions that tie their rows to one another,
 * to the calendar or to slots in the UI. The rules stand alone and share no state. The season rule
 * reads today's date, so tables that pass now can fail later without a change.
 */
#include "content-check/Rule.h"
#include "engine/assets/Template.h"
#include "game/common/ResourceIds.h"
#include "game/table/lobby/MissionTables.h"
#include "game/table/lobby/SeasonPassTables.h"
#include "game/table/system/TutorialTables.h"
#include "game/ui/lobby/mission/UIMissionAdditionalReward.h"

#include <set>

namespace ContentCheck {

// Outside a season the pass is wiped.
CONTENT_RULE(seasonsCoverTheNextTwentyYears) {
    const auto seasons = rows<SeasonPassRow>();
    // front() and back() need at least one row. They are the earliest and latest seasons only if
    // the rows follow the calendar, which the loop below makes sure of.
    if (seasons.empty())
        return;
    const DateTime today = DateTime::today();
    expect(seasons.front()->startDate() <= today, seasons.front(), "the first season starts after today");
    expect(seasons.back()->endDate() >= today.addMonths(20 * 12), seasons.back(),
           "the last season ends within 20 years");
    for (RowPtr<SeasonPassRow> previous; const auto& season : seasons) {
        expect(season->startDate() <= season->endDate(), season, "ends before it starts");
        // endDate is a season's last day, not the day after: an end on the 14th asks for a start
        // on the 15th, and a gap and an overlap both fail. The first season has no previous one
        // and passes.
        expect(!previous || season->startDate() == previous->endDate().addDays(1), season,
               "does not start on the day after the season before");
        previous = season;
    }
}

// One event advances every mission of its type.
CONTENT_RULE(noEventClearsTwoDailyMissions) {
    std::set<eMission> types;
    // insert() says false for a type already in the set, so the first mission of a type passes and
    // each later one is reported.
    for (const auto& mission : rows<MissionRow>(eTable::DailyMission))
        expect(types.insert(mission->missionType()).second, mission, "a second daily {0} mission",
               mission->missionType());
    expect(types.contains(eMission::Login), eTable::DailyMission, "there is no Login mission");
}

CONTENT_RULE(onlyAccountMissionsCountDailyOnes) {
    for (const eTable key : {eTable::DailyMission, eTable::WeeklyMission})
        for (const auto& mission : rows<MissionRow>(key))
            expect(mission->missionType() != eMission::ClearDailyMission, mission,
                   "a ClearDailyMission mission advances only in the account list");
}

CONTENT_RULE(everyMissionBonusHasASlot) {
    const auto path = GameTableHelper::instance().getResourcePath(toInt(eResource::UIMissionWindow));
    if (!path)
        return;
    const Place place(*path + ".xml");
    const auto window = service<Resources>().require<Template>(*path);
    for (const auto& strip : window->prototype().getAllInChildren<UIMissionAdditionalReward>(true)) {
        // Both fields are found by name, so a rename in UIMissionAdditionalReward must be repeated
        // in these strings.
        const auto type = *strip->findField("m_rewardType").as<eAdditionalMissionReward>();
        const auto slots = strip->findField("m_datas").as<std::vector<Ref<UIMissionAdditionalRewardData>>>()->size();
        const auto bonuses = tableOf<AdditionalMissionRewardTable>().findIds(type).size();
        // Spare slots are fine, but 5 bonuses for 4 slots fail.
        expect(bonuses <= slots, place, "{0} has {1} slots for {2} {3} bonuses", strip->object().path(), slots, bonuses,
               type);
    }
}

CONTENT_RULE(tutorialsCanStart) {
    for (const auto& tutorial : rows<TutorialRow>()) {
        const auto steps = tableOf<TutorialStepTable>().getRows(static_cast<eTutorialId>(tutorial->id()));
        expect(std::ranges::count_if(steps, &TutorialStepRow::isFirst) == 1, tutorial,
               "should have exactly one first step");

        const auto condition = tutorial->activeConditionType();
        // Conditions other than AccountLevel fall to Stage. For None the key is not looked up, as
        // the test below passes first. A new condition with another table needs its own case here.
        const eTable key = condition == eTutorialActiveCondition::AccountLevel ? eTable::AccountUpgrade : eTable::Stage;
        expect(condition == eTutorialActiveCondition::None || table(key).existRow(tutorial->activeConditionValue()),
               tutorial, "activeConditionValue {0} is not a {1} row", tutorial->activeConditionValue(), key);
    }
}

} // namespace ContentCheck
