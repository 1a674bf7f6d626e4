#pragma once

#include "engine/ui/Label.h"
#include "game/server/data/LocalAFKData.h"
#include "zelnor/ui/gauge/UICoolTime.h"

namespace Game {

// The lobby's single buttons, each of which shows a little of the player's state.

// The portrait with the account level.
class UIAccount : public UIComponent {
public:
    static void describe(Fields<UIAccount>& f);

    void onCreated() override;
    void onStarted() override;
    void onClick();

private:
    void setLevel(int level);

    Ref<Label> m_level;
};

// Enters the idle mode, or counts down the hero's rest.
class UILobbyAfkButton : public Component {
public:
    static void describe(Fields<UILobbyAfkButton>& f);

    void onStarted() override;
    void onClick();

private:
    void endCoolTime();

    Ref<UICoolTimeDate> m_coolTime;
    LocalAFKData::eStatus m_status = LocalAFKData::eStatus::EnablePlay;
};

// Leads to the newest stage.
class UIWorldMapQuickBattle : public UIComponent {
public:
    static void describe(Fields<UIWorldMapQuickBattle>& f);

    void onStarted() override;
    void onClick();

private:
    void setStage(int stageId);

    Ref<Label> m_name;
    int m_stageId = 0;
};

} // namespace Game
