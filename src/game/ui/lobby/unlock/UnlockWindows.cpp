/*
 * Announces newly unlocked units and chapters. The entity window walks through a list of unlocks
 * with a single window: m_index marks the current one, and each attempt to close moves to the next
 * until the last has been shown. For each unit it looks up the row by entity type, sets the title
 * and borrows a skeleton model from the pool, which it must give up before the next one or before
 * closing. The chapter window only writes the chapter id into its texts.
 */
#include "game/ui/lobby/unlock/UnlockWindows.h"

#include "game/helper/GamePoolHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/battle/CharacterTables.h"
#include "game/text/StringHelper.h"

namespace Game {

REGISTER_COMPONENT(UIEntityUnlockWindow);
REGISTER_COMPONENT(UIChapterUnlockWindow);

void UIEntityUnlockWindow::describe(Fields<UIEntityUnlockWindow>& f) {
    f("m_title", &UIEntityUnlockWindow::m_title)("m_models", &UIEntityUnlockWindow::m_models);
}

void UIEntityUnlockWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    m_stageUnlockDatas = data.as<UIEntityUnlockWindowData>().stageUnlockDatas;
    // Needs at least one unlock, as at(0) throws on an empty list.
    setUnlockEntity(0);
}

void UIEntityUnlockWindow::onClose() {
    // Keeps the window open while units remain. With three unlocks, the first two closes show
    // indexes 1 and 2, and the third really closes it.
    if (!isLast())
        return setUnlockEntity(m_index + 1);
    disposeModel();
    UIGameWindow::onClose();
}

void UIEntityUnlockWindow::setUnlockEntity(int index) {
    m_index = index;
    const StageUnlockData& unlock = m_stageUnlockDatas.at(index);
    // Generic, because the soldier, tower and hero rows are separate types that share these
    // accessors.
    const auto showRow = [&](const auto& row) { show(unlock.entityType, row->nameId(), row->skeletonGraphicId()); };
    if (unlock.entityType == eEntity::Soldier)
        showRow(rowOf<SoldierRow>(unlock.entityId));
    else if (unlock.entityType == eEntity::Tower)
        showRow(rowOf<TowerRow>(unlock.entityId));
    else if (unlock.entityType == eEntity::Hero)
        showRow(rowOf<HeroRow>(unlock.entityId));
}

void UIEntityUnlockWindow::show(eEntity entityType, int nameId, int modelId) {
    m_title->text = StringHelper::get("unlock_entity", StringHelper::get(nameId));
    disposeModel();
    // A kind of unit without a stand in m_models still gets its title, but no model is loaded.
    if (const auto stand = std::ranges::find(m_models, entityType, &Model::entityType); stand != m_models.end())
        GamePoolHelper::getInstance()->popSkeletonUiModel(
            stand->parent, modelId, boundTo(this, [this](Ref<PoolObject> model) { m_model = model; }));
}

void UIEntityUnlockWindow::disposeModel() {
    // exchange empties the field before the model is disposed of, so a second call finds nothing
    // to dispose of.
    if (const Ref<PoolObject> model = std::exchange(m_model, {}))
        model->Dispose();
}

void UIChapterUnlockWindow::describe(Fields<UIChapterUnlockWindow>& f) {
    f("m_title", &UIChapterUnlockWindow::m_title)("m_chapterId", &UIChapterUnlockWindow::m_chapterId);
}

void UIChapterUnlockWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    const int chapterId = data.as<UIChapterUnlockWindowData>().unlockChapterId;
    m_title->text = StringHelper::get("unlock_chapter", chapterId);
    m_chapterId->text = std::to_string(chapterId);
}

} // namespace Game
