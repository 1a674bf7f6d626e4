/*
 * Holds what the castle and tower panels share: the data to open them with, the link to one
 * building by uuid, and the stat rows. A derived class passes its click callback to initStat and
 * reports new levels through updateStats, while pausing, placing and closing stay private here.
 */
#pragma once

#include "game/entity/EntityTypes.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/common/window/UIGamePanel.h"
#include "game/ui/stage/tower/UIUpgradePanelStats.h"
#include "zelnor/ui/core/UICanvasGroup.h"

namespace Game {

struct UIUpgradePanelData : UIGamePanelData {
    UIUpgradePanelData() {
        layer = eUILayer::Medium;
        setParentOption = SetParentOption::notFullAndReset();
    }

    Ref<Object> syncObject;
    EntityStats stats;
    Uuid entityUuid = 0;
};

// Stands beside a building and pauses the stage, until the player presses anywhere else.
class UIUpgradePanel : public UIGameSyncPositionPanel {
public:
    static void describe(Fields<UIUpgradePanel>& f) { f("m_stats", &UIUpgradePanel::m_stats); }

    // The message names any destroyed building, so the handler compares the uuid and closes only
    // for its own.
    void onCreated() override { registMessage(eUIMessage::DestroyBuilding, &UIUpgradePanel::onDestroyBuilding); }
    void Dispose() override;
    void initialize(const UIWidgetData& data) override;
    void onFrame() override;
    void onClose() override;

    Uuid entityUuid() const { return m_entityUuid; }

protected:
    void initStat(const EntityStats& stats, bool isDead, UICallback clickCallback);
    void updateStats(const EntityStats& stats, int level, int maxLevel, std::int64_t needMineral);

private:
    static bool isDisableClickTutorial();
    static bool isPointerOverUpgradeUI();
    static bool isNotCloseUpgradePanelTag(const Object& object);
    void checkCloseWhenAnotherClick();
    void keepOnScreen();
    void onDestroyBuilding(Uuid uuid);

    Ref<UIUpgradePanelStats> m_stats;
    // Copied from the panel data in initialize, so a derived class can use entityUuid() only after
    // calling the base initialize.
    Uuid m_entityUuid = 0;
};

} // namespace Game
