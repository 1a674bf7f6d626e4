/*
 * Runs the life of an upgrade panel: it follows a building's position, pauses the stage and closes
 * on a press elsewhere or when the building is destroyed. Derived panels call initialize first,
 * then initStat to fill the rows, then updateStats whenever the level changes. Each frame places
 * the content first and tests for a closing press after that.
 */
#include "game/ui/stage/tower/UIUpgradePanel.h"

#include "engine/input/Input.h"
#include "game/common/Tags.h"
#include "game/tutorial/UITutorialHelper.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {

REGISTER_COMPONENT(UIUpgradePanel);

void UIUpgradePanel::Dispose() {
    // Releases the pause taken in initialize. It is done here and not in onClose, so disposing of
    // the panel by another path also lets the stage run on.
    setStagePause(false);
    UIGameSyncPositionPanel::Dispose();
}

void UIUpgradePanel::initialize(const UIWidgetData& data) {
    UIGameSyncPositionPanel::initialize(data);
    m_entityUuid = data.as<UIUpgradePanelData>().entityUuid;
    startSyncPosition(data.as<UIUpgradePanelData>().syncObject);
    setStagePause(true);
}

void UIUpgradePanel::onFrame() {
    keepOnScreen();
    checkCloseWhenAnotherClick();
}

void UIUpgradePanel::onClose() {
    // Or a second tap could sell a tower that is gone.
    setActiveBlock(true, true);
    UIGameSyncPositionPanel::onClose();
}

void UIUpgradePanel::initStat(const EntityStats& stats, bool isDead, UICallback clickCallback) {
    m_stats->initialize(stats, isDead, std::move(clickCallback));
    keepOnScreen();
}

void UIUpgradePanel::updateStats(const EntityStats& stats, int level, int maxLevel, std::int64_t needMineral) {
    m_stats->updateStats(stats, level, maxLevel, needMineral);
}

bool UIUpgradePanel::isPointerOverUpgradeUI() {
    // Climbs from the object hit to its parents, so a press on a label deep inside a tagged panel
    // counts as inside. With nothing hit the loop does not run and the press counts as outside.
    for (auto hit = GraphicHelper::getIsPointerOverUI(service<Input>().pointerPosition()); hit; hit = hit->parent())
        if (isNotCloseUpgradePanelTag(*hit))
            return true;
    return false;
}

bool UIUpgradePanel::isNotCloseUpgradePanelTag(const Object& object) {
    return object.tag() == enumName(eTag::UIUpgradePanel) || object.tag() == enumName(eTag::NotCloseUpgradePanel);
}

// The steps that ask for an upgrade.
bool UIUpgradePanel::isDisableClickTutorial() {
    return UITutorialHelper::isActiveStep(204) || UITutorialHelper::isActiveStep(207);
}

void UIUpgradePanel::checkCloseWhenAnotherClick() {
    // The press is tested first, so the walk through the parents happens only on frames with a
    // press.
    if (service<Input>().isPointerPressed() && !isDisableClickTutorial() && !isPointerOverUpgradeUI())
        onClose();
}

// The panel's own rect is the room that it leaves for the building. The content goes to the side that has more space.
void UIUpgradePanel::keepOnScreen() {
    Object& content = *m_stats->content();
    const Vec2 building = object().localPosition();
    const Vec2 half = content.rect().size() / 2.f;
    // Content larger than the parent would give a negative limit and an inverted clamp; with 0 it
    // is centred instead.
    const Vec2 limit = glm::max(object().parent()->rect().size() / 2.f - half, Vec2(0));
    // With the building at x 100, an own width of 80 and content 200 wide, this gives -(40 + 100)
    // = -140, to the left. In a parent 260 wide the limit is 130 - 100 = 30, so -40 is clamped to
    // -30 and the local x becomes -130.
    const float aside = std::copysign(object().rect().size().x / 2 + half.x, -building.x);
    content.setLocalPosition(Vec3(glm::clamp(building + Vec2(aside, 0), -limit, limit) - building, 0));
}

void UIUpgradePanel::onDestroyBuilding(Uuid uuid) {
    if (uuid == m_entityUuid)
        onClose();
}

} // namespace Game
