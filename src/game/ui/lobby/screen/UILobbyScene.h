#pragma once

#include "game/ui/common/scene/UIGameScene.h"
#include "zelnor/ui/core/UIHelperMsg.h"

namespace Game {

class UIChapterPanel;
class UILobbyBottomMenu;
class UILobbyLeftMenu;
class UIWorldMap;

// The lobby's screen. It answers the choice of a chapter with the chapter panel, and of a stage with the stage window.
class UILobbyScene : public UIGameScene {
public:
    static void describe(Fields<UILobbyScene>& f);

    void Dispose() override;
    void onCreated() override;
    void initialize(const SceneLoadDataPtr& sceneLoadData) override;

    void onOption() { openOptionWindow(); }

    Ref<UIWorldMap> worldMap() const { return m_worldMap; }
    Ref<UIChapterPanel> chapterPanel() const { return m_chapterPanel; }
    Ref<Object> quickBattle() const { return m_quickBattle; }

private:
    void loadChapterPanel();
    void openChapterPanel(int chapterId);
    static void openStageWindow(int stageId);
    static void openOptionWindow();

    Ref<UIWorldMap> m_worldMap;
    Ref<Object> m_chapterPanelParent;
    Ref<UILobbyLeftMenu> m_leftMenu;
    Ref<UILobbyBottomMenu> m_bottomMenu;
    Ref<Object> m_quickBattle;
    Ref<UIChapterPanel> m_chapterPanel;
    UIHelperMsg::Listener m_chapterListener;
};

} // namespace Game
