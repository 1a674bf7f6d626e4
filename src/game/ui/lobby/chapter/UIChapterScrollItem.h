/*
 * Declares the list cell for one stage of a chapter. The scroll view passes initialize a Data with
 * the stage's id and status, and the private steps are split between the map side (picture and
 * difficulties) and the first-clear reward. Selecting a cell is just a highlight switched from
 * outside, and clicks reach listeners through the map's own button. Whether the reward was taken
 * is not kept in a field but read back from the widget that marks it.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/StageEnums.h"
#include "game/ui/common/badge/RewardNotifications.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/scroll/UIScrollItem.h"

namespace Game {

class LocalStageProgress;
class LocalStageStatus;

// A stage in the chapter panel: its picture, the difficulties cleared, and the gems for its first clear.
class UIChapterScrollItem : public UIScrollItem, public IStageCell {
public:
    // The status is shared, so it lives at least as long as the data that points to it.
    struct Data : BaseData {
        int stageId = 0;
        std::shared_ptr<LocalStageStatus> stageStatus;
    };

    struct Map {
        static void describe(Fields<Map>& f);

        Ref<Image> icon;
        Ref<Label> number;
        // Cleared on Hard.
        Ref<Object> clear;
        Ref<Object> select;
        // The last open stage.
        Ref<Object> lastPoint;
        std::vector<Ref<Image>> difficulties;
        Ref<Button> selectButton;
    };

    struct FirstClearReward {
        static void describe(Fields<FirstClearReward>& f);

        Ref<Image> icon;
        Ref<Label> count;
        Ref<Object> received;
        Ref<UIInteractableButton> button;
    };

    static void describe(Fields<UIChapterScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& baseData, int itemIndex) override;
    // Touches the highlight alone; the stage id and the open flag stay as they are.
    void select(bool isSelect) { m_map.select->setActive(isSelect); }
    void onSelect();
    void onReceiveFirstClearReward();

    // Listens for as long as the token is kept.
    Subscription addClickListener(std::function<void()> action) {
        return m_map.selectButton->clicked.subscribe(std::move(action));
    }

    int stageId() const override { return m_stageId; }
    // The answer follows whatever last switched the received mark, so it has no meaning before the
    // cell is filled.
    bool isReceivedFirstClearReward() const { return m_firstClearReward.received->isActiveSelf(); }

private:
    void initMap(const LocalStageStatus& stageStatus, eStageDifficulty lastClearDifficulty);
    void setDisableMap();
    void initDifficulties(eStageDifficulty lastClearDifficulty);
    void initFirstReward(const LocalStageStatus& stageStatus, const LocalStageProgress& stageProgress);
    void setReceivedFirstReward(bool isReceived);
    void requestFirstStageClearReward();

    Map m_map;
    FirstClearReward m_firstClearReward;
    int m_stageId = 0;
    bool m_isOpen = false;
};

} // namespace Game
