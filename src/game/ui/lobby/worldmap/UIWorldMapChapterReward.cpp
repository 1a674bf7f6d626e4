/*
 * Shows how far a chapter is cleared and which of its gem rewards are taken. The gauge sets the
 * chapter's cleared difficulties against the total that the caller passes in.
 */
#include "game/ui/lobby/worldmap/UIWorldMapChapterReward.h"

#include "game/server/member/LocalChapter.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/ui/lobby/LobbyWidgets.h"

namespace Game {

REGISTER_COMPONENT(UIWorldMapChapterRewardItem);
REGISTER_COMPONENT(UIWorldMapChapterReward);

void UIWorldMapChapterRewardItem::describe(Fields<UIWorldMapChapterRewardItem>& f) {
    f("m_icon", &UIWorldMapChapterRewardItem::m_icon)("m_check", &UIWorldMapChapterRewardItem::m_check);
    f("m_percentage", &UIWorldMapChapterRewardItem::m_percentage);
}

void UIWorldMapChapterRewardItem::initialize(int percent, bool isReceived) {
    m_icon->sprite = GameResourceHelper::getInstance()->getSprite(eCurrency::Gem);
    m_percentage->text = fmt::format("{}%", percent);
    setReceivedReward(isReceived);
}

void UIWorldMapChapterRewardItem::setReceivedReward(bool isReceived) {
    // The check mark follows the flag both ways, while the icon is changed only for a reward
    // already received.
    m_check->setActive(isReceived);
    if (isReceived)
        showAsTaken(*m_icon);
}

void UIWorldMapChapterReward::initialize(const LocalChapter& chapter, int allDifficultyCount) {
    m_gauge->setValue(static_cast<float>(chapter.getClearDifficultyCount()), static_cast<float>(allDifficultyCount));
    const auto row = rowOf<ChapterRow>(chapter.id());
    // An item's place in m_items is also its reward's index in the table row and in the chapter,
    // so the items must stand in the table's order.
    for (int i = 0; i < std::ssize(m_items); ++i)
        m_items[i]->initialize(row->getReward(i).percent, chapter.isReceivedReward(i));
}

} // namespace Game
