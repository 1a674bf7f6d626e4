/*
 * Puts the lobby screen together and turns selections on the world map into panels and windows.
 * Creation registers listeners for the chapter and stage messages; initialize then sets up the map
 * and both menus and loads the chapter panel hidden. A chapter message shows that one panel with
 * the chosen chapter, whereas a stage message opens a separate window.
 */
#include "game/ui/lobby/screen/UILobbyScene.h"

#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/LobbyWidgets.h"
#include "game/ui/lobby/chapter/UIChapterPanel.h"
#include "game/ui/lobby/screen/UILobbyBottomMenu.h"
#include "game/ui/lobby/screen/UILobbyLeftMenu.h"
#include "game/ui/lobby/stage/UIStageWindow.h"
#include "game/ui/lobby/worldmap/UIWorldMap.h"

namespace Game {

REGISTER_COMPONENT(UILobbyScene);

void UILobbyScene::describe(Fields<UILobbyScene>& f) {
    f("m_worldMap", &UILobbyScene::m_worldMap)("m_chapterPanelParent", &UILobbyScene::m_chapterPanelParent);
    f("m_leftMenu", &UILobbyScene::m_leftMenu)("m_bottomMenu", &UILobbyScene::m_bottomMenu);
    f("m_quickBattle", &UILobbyScene::m_quickBattle);
    f.method("onOption", &UILobbyScene::onOption);
}

void UILobbyScene::Dispose() {
    // The helper may already be gone when the scene is disposed, and then there is nothing to
    // unregister from.
    if (!UIHelper::isNullInstance())
        UIHelper::instance()->unregistMessage(eUIMessage::SelectWorldMapChapter, m_chapterListener);
    UIGameScene::Dispose();
}

void UILobbyScene::onCreated() {
    UIGameScene::onCreated();
    // Held in a member because Dispose must pass this same pointer to unregister it.
    m_chapterListener = std::make_shared<UIComponentCallback>(
        boundTo(this, [this](const Args& args) { openChapterPanel(args.get<int>(0)); }));
    const auto ui = UIHelper::instance();
    ui->registMessage(eUIMessage::SelectWorldMapChapter, m_chapterListener);
    ui->registMessage(eUIMessage::SelectWorldMapStage, std::make_shared<UIComponentCallback>([](const Args& args) {
                          openStageWindow(args.get<int>(0));
                      }));
}

void UILobbyScene::initialize(const SceneLoadDataPtr& sceneLoadData) {
    // The base class takes the load data before the scene's own parts are set up.
    UIGameScene::initialize(sceneLoadData);
    m_worldMap->initialize();
    m_leftMenu->initialize();
    m_bottomMenu->initialize();
    loadChapterPanel();
}

void UILobbyScene::loadChapterPanel() {
    m_chapterPanel = loadWidget<UIChapterPanel>(eResource::UIChapterPanel, m_chapterPanelParent);
    // Loaded in advance but hidden until a chapter is chosen.
    m_chapterPanel->object().setActive(false);
}

// Needs the panel from loadChapterPanel, so initialize must have run first. The same instance is
// refilled for each chosen chapter.
void UILobbyScene::openChapterPanel(int chapterId) {
    m_chapterPanel->object().setActive(true);
    m_chapterPanel->setChapter(chapterId);
}

void UILobbyScene::openStageWindow(int stageId) {
    const auto data = GameUIHelper::makeWindowData<UIStageWindowData>(eResource::UIStageWindow, eUILayer::Medium,
                                                                      UIWindowData::eInactiveCurrent::None);
    // The window learns its stage from this data, so the id is set before opening.
    data->stageId = stageId;
    GameUIHelper::getInstance()->openGameWindow(data);
}

void UILobbyScene::openOptionWindow() {
    GameUIHelper::getInstance()->openGameWindow(GameUIHelper::makeWindowData(
        eResource::UIOptionWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None));
}

} // namespace Game
