#pragma once

#include "zelnor/ui/core/UIComponent.h"

namespace Game {
using namespace Zelnor;

class UIWorldMapChapter;
class WorldMapPanningZoomingCamera2D;

// The map behind the lobby: it steers the camera among the chapters, and collects their rewards after a battle.
class UIWorldMap : public UIComponent {
public:
    static void describe(Fields<UIWorldMap>& f);

    void onCreated() override;
    void initialize();

    Ref<UIWorldMapChapter> findChapter(int chapterId) const;
    void setCameraPositionAtChapter(int chapterId);
    void alignCameraBoundyToLastOpenChapter(int lastOpenStageId);

private:
    void selectWorldMapChapterCallback(int chapterId);
    void unselectWorldMapChapterCallback();
    void stageSceneLoaderEndOpenCallback() { requestReceiveChapterReward(); }
    void requestReceiveChapterReward();

    Ref<Object> m_safeArea;
    Ref<WorldMapPanningZoomingCamera2D> m_panningZoomingCamera;
    // By ascending id.
    std::vector<Ref<UIWorldMapChapter>> m_chapters;
    // Makes room for the chapter panel.
    float m_zoomInOffstX = 2;
};

} // namespace Game
