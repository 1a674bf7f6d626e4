/*
 * Shows a chapter as a single node with a locked and an unlocked view, switched by whether the
 * chapter exists in the tables. Progress is not requested here: a caller passes the cleared and
 * total counts to setStageDifficultyCount and setAllClearReward. A click sends the same
 * SelectWorldMapChapter message as the chapter markers do.
 */
#include "game/ui/lobby/worldmap/UIWorldMapChapterOld.h"

#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/ui/common/eUIMessage.h"

namespace Game {

REGISTER_COMPONENT(UIWorldMapChapterOld);

void UIWorldMapChapterOld::AllClearReward::describe(Fields<AllClearReward>& f) {
    f("icon", &AllClearReward::icon)("count", &AllClearReward::count)("button", &AllClearReward::button);
    f("enableClaim", &AllClearReward::enableClaim)("received", &AllClearReward::received);
}

void UIWorldMapChapterOld::Unlock::describe(Fields<Unlock>& f) {
    f("rootObject", &Unlock::rootObject)("lastPoint", &Unlock::lastPoint)("chapterIdText", &Unlock::chapterIdText);
    f("stageDifficultyCount", &Unlock::stageDifficultyCount)("allClearReward", &Unlock::allClearReward);
}

void UIWorldMapChapterOld::describe(Fields<UIWorldMapChapterOld>& f) {
    // m_unlock is a nested struct with its own describe, as is the reward inside it.
    f("m_chapterId", &UIWorldMapChapterOld::m_chapterId)("m_unlock", &UIWorldMapChapterOld::m_unlock);
    f("m_lock", &UIWorldMapChapterOld::m_lock);
    f.method("onClickChapterId", &UIWorldMapChapterOld::onClickChapterId);
}

void UIWorldMapChapterOld::initialize(Ref<Object> safeArea) {
    m_safeArea = safeArea;
    m_unlock.chapterIdText->text = std::to_string(m_chapterId);
    const bool exists = tableOf<ChapterTable>().existRow(m_chapterId);
    // Exactly one of the two views is active, as they get opposite values.
    m_unlock.rootObject->setActive(exists);
    m_lock->setActive(!exists);
}

void UIWorldMapChapterOld::onClickChapterId() {
    sendMessage(eUIMessage::SelectWorldMapChapter, m_chapterId);
}

void UIWorldMapChapterOld::setStageDifficultyCount(int clear, int max) {
    m_unlock.stageDifficultyCount->text = fmt::format("{}/{}", clear, max);
}

void UIWorldMapChapterOld::setAllClearReward(bool isReceived, int clear, int max) {
    const AllClearReward& reward = m_unlock.allClearReward;
    // With a max of 30, 29 cleared is not enough and 30 is. A max of 0 counts as all clear.
    const bool isAllClear = clear >= max;
    reward.icon->sprite = GameResourceHelper::getInstance()->getSprite(eCurrency::Gem);
    reward.button->setInteractable(isAllClear);
    // These two exclude each other: before the full clear both are off, after it the claim mark
    // shows until the reward is received, and then the received mark takes its place.
    reward.received->setActive(isAllClear && isReceived);
    reward.enableClaim->setActive(isAllClear && !isReceived);
}

} // namespace Game
