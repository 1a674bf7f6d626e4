/*
 * Declares the map node of one chapter. It owns no progress of its own: the chapter id is set on
 * the node, and what it displays comes from the status it requests.
 */
#pragma once

#include "engine/ui/Image.h"
#include "game/common/ResourceIds.h"
#include "game/ui/common/badge/RewardNotifications.h"
#include "zelnor/ui/core/UICallback.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

class LocalChapter;
class UIWorldMapChapterReward;
class UIWorldMapChapterSatus;

// A chapter's place on the map, with its marker, its rewards and the clouds that hide it until it opens.
class UIWorldMapChapter : public UIComponent, public IChapterCell {
public:
    static void describe(Fields<UIWorldMapChapter>& f);

    void initialize(Ref<Object> safeArea);
    void requestGetChapterStatus();

    // Reaches the marker only while that is a normal one, and replaces any action set before.
    void addClickListener(UICallback action);
    void removeClickListener();

    int chapterId() const override { return m_chapterId; }
    Ref<Object> rewardParent() const { return m_rewardParent; }

private:
    void loadStatus(eResource resourceId, int lastOpenChapterId);
    void loadReward(const LocalChapter& chapter, int allDifficultyCount);
    void setActiveClouds(bool isActive);

    // The key for the table lookup, the status request and UIWorldMap's search.
    int m_chapterId = 0;
    Ref<Object> m_statusParent;
    Ref<Object> m_rewardParent;
    std::vector<Ref<Image>> m_clouds;
    Ref<Object> m_safeArea;
    // Held by base type, since the marker may be any of three kinds.
    Ref<UIWorldMapChapterSatus> m_status;
    Ref<UIWorldMapChapterReward> m_reward;
};

} // namespace Game
