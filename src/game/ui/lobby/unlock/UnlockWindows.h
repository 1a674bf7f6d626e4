#pragma once

#include "engine/ui/Label.h"
#include "game/common/StageUnlockData.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "zelnor/pool/PoolObject.h"

namespace Game {

// The windows that announce what the first clear of a stage has unlocked.

struct UIEntityUnlockWindowData : UIGameWindowData {
    std::vector<StageUnlockData> stageUnlockDatas;
};

// Presents the new units one after another: closing it shows the next.
class UIEntityUnlockWindow : public UIGameWindow {
public:
    // Where the units of one kind stand.
    struct Model {
        static void describe(Fields<Model>& f) { f("entityType", &Model::entityType)("parent", &Model::parent); }

        eEntity entityType = eEntity::None;
        Ref<Object> parent;
    };

    static void describe(Fields<UIEntityUnlockWindow>& f);

    void initialize(const UIWidgetData& data) override;
    void onClose() override;

    bool isLast() const { return m_index + 1 >= std::ssize(m_stageUnlockDatas); }

private:
    void setUnlockEntity(int index);
    void show(eEntity entityType, int nameId, int modelId);
    void disposeModel();

    Ref<Label> m_title;
    std::vector<Model> m_models;
    int m_index = 0;
    Ref<PoolObject> m_model;
    std::vector<StageUnlockData> m_stageUnlockDatas;
};

struct UIChapterUnlockWindowData : UIGameWindowData {
    int unlockChapterId = 0;
};

class UIChapterUnlockWindow : public UIGameWindow {
public:
    static void describe(Fields<UIChapterUnlockWindow>& f);

    void initialize(const UIWidgetData& data) override;

private:
    Ref<Label> m_title;
    Ref<Label> m_chapterId;
};

} // namespace Game
