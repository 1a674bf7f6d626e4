/*
 * Starts the difficulty tabs on the last open one, locks those above it, and tells the player
 * which win opens a locked one.
 */
#include "game/ui/lobby/stage/UIStageDifficultyTab.h"

#include "game/settings/GameSettings.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/widget/UIGameToastMsg.h"

namespace Game {

REGISTER_COMPONENT(UIStageDifficultyTab);
REGISTER_COMPONENT(UIStageDifficultyTabItem);

void UIStageDifficultyTab::initialize(const BaseData& baseData) {
    UITab::initialize(baseData);
    setTab(baseData.as<Data>().lastOpenDifficulty);
}

void UIStageDifficultyTabItem::initialize(UITab& tab, const UITabData& baseData) {
    UITabItem::initialize(tab, baseData);
    // An item's id is compared as a difficulty value: if the last open one is 1, id 1 stays open
    // and id 2 is locked.
    setLock(toInt(baseData.as<UIStageDifficultyTab::Data>().lastOpenDifficulty) < id());
}

// Each difficulty opens with a win on the one below it.
void UIStageDifficultyTabItem::onLocked() {
    const auto difficulty = static_cast<eStageDifficulty>(id());
    const auto below = static_cast<eStageDifficulty>(id() - 1);
    const std::string text =
        StringHelper::get("difficulty_locked", StringHelper::get(below), StringHelper::get(difficulty));
    // The component is fetched from the tab's object because tab() is not typed as
    // UIStageDifficultyTab, which owns the notice.
    UIGameToastMsg::create(tab()->object().get<UIStageDifficultyTab>()->notice(), text,
                           GameSettings::instance()->common().toastMsgShowTime);
}

} // namespace Game
