/*
 * Shows the price of raising one piece by a grade and carries out the raise. initialize fetches
 * the item by id and fills the tile, the question and the price from its grade. Confirming sends
 * the request; on success this window closes and hands the returned items, along with the old
 * grade, to the effect window, which tells the other screens.
 */
#include "game/ui/lobby/equipment/UIEquipmentEnhanceWindow.h"

#include "game/helper/GameResourceHelper.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/ItemPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/equipment/UIEquipmentEnhanceEffectWindow.h"

namespace Game {

REGISTER_COMPONENT(UIEquipmentEnhanceWindow);

void UIEquipmentEnhanceWindow::Ingredient::describe(Fields<Ingredient>& f) {
    f("fragmentIcon", &Ingredient::fragmentIcon)("fragmentValue", &Ingredient::fragmentValue);
    f("goldValue", &Ingredient::goldValue);
}

void UIEquipmentEnhanceWindow::describe(Fields<UIEquipmentEnhanceWindow>& f) {
    using Self = UIEquipmentEnhanceWindow;
    f("m_tile", &Self::m_tile)("m_description", &Self::m_description)("m_ingredient", &Self::m_ingredient);
    f.method("onEnhance", &Self::onEnhance);
}

void UIEquipmentEnhanceWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    m_equipmentId = data.as<UIEquipmentEnhanceWindowData>().equipmentId;
    GameLocalDataHelper::getInstance()->requestGetItem(m_equipmentId, [this](const LocalItemPtr& item) {
        // Without an item the tile, the text and the price are left unfilled and m_currentGrade
        // keeps its value.
        if (!item)
            return;
        m_currentGrade = gradeOf(*item);
        m_tile->show(*item);
        m_description->text = StringHelper::get("would_you_enhance_equipment", equipmentName(m_equipmentId));
        setIngredient(m_currentGrade);
    });
}

// The price row is looked up by the grade the piece has now, not the one it will reach. The row
// names the fragment by item id, so its icon takes a second lookup through the item table.
void UIEquipmentEnhanceWindow::setIngredient(eGrade grade) {
    const auto price = rowOf<EquipmentEnhanceRow>(grade);
    m_ingredient.fragmentIcon->sprite =
        GameResourceHelper::getInstance()->getSprite(rowOf<ItemRow>(price->fragmentId())->spriteId());
    m_ingredient.fragmentValue->text = std::to_string(price->fragmentValue());
    m_ingredient.goldValue->text = StringHelper::toString(price->goldValue(), "N0");
}

void UIEquipmentEnhanceWindow::requestEnhanceEquipment() {
    const Req_EnhanceEquipment req{.equipmentId = m_equipmentId};
    GameLocalDataHelper::getInstance()->request(req, [this](const Res_EnhanceEquipment& res) {
        // On failure the window stays open and nothing is logged or announced.
        if (!res.isSuccess())
            return;
        // Nothing updates m_currentGrade after the raise, so the event records the grade the piece
        // had before it.
        GameFirebaseHelper::instance().logEquipmentUpgradeEvent(m_currentGrade);
        onClose();
        openEquipmentEnhanceEffectWindow(res.gold, res.fragment, res.equipment);
    });
}

void UIEquipmentEnhanceWindow::openEquipmentEnhanceEffectWindow(LocalItemPtr gold, LocalItemPtr fragment,
                                                                LocalItemPtr equipment) const {
    const auto data = GameUIHelper::makeWindowData<UIEquipmentEnhanceEffectWindowData>(
        eResource::UIEquipmentEnhanceEffectWindow, eUILayer::Top);
    data->gold = std::move(gold);
    data->fragment = std::move(fragment);
    data->equipment = std::move(equipment);
    // The equipment in the response has the new grade already, so the old one must travel
    // separately for the effect window to show it first.
    data->currentGrade = m_currentGrade;
    GameUIHelper::getInstance()->openGameWindow(data);
}

} // namespace Game
