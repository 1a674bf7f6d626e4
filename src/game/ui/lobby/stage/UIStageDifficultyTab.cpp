#include "game/ui/lobby/stage/UIStageDifficultyTab.h"

namespace Game {

REGISTER_COMPONENT(UIStageDifficultyTab);
REGISTER_COMPONENT(UIStageDifficultyTabItem);

void UIStageDifficultyTab::initialize(const BaseData& baseData) {
    UITab::initialize(baseData);
    setTab(baseData.as<Data>().lastOpenDifficulty);
}

void UIStageDifficultyTabItem::initialize(UITab& tab, const UITabData& baseData) {
    UITabItem::initialize(tab, baseData);
    setLock(toInt(baseData.as<UIStageDifficultyTab::Data>().lastOpenDifficulty) < id());
}

} // namespace Game
