/*
 * Declares the chest and the window that together reveal a draw. The window owns the results and
 * the order of events, while the chest offers a routine that the window can wait for. Repeating a
 * draw replaces the results and goes through the same widgets again.
 */
#pragma once

#include "game/common/ItemEnums.h"
#include "game/common/ItemResults.h"
#include "game/ui/common/currency/UICurrencyButton.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/common/widget/UIChest.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "game/ui/lobby/shop/UIEquipmentDrawEventItem.h"

namespace Game {

// The chest of a draw: it lands, waits for a touch and opens.
class UIEquipmentDrawEventChest : public Component {
public:
    static void describe(Fields<UIEquipmentDrawEventChest>& f);

    void initialize(eEquipmentItemDrawType drawType);
    // Ends a moment after it has opened.
    RoutineHandle run();
    // Only raises the flag; the waiting coRun notices it and goes on.
    void onTouch() { m_isTouched = true; }

private:
    void loadChest(eEquipmentItemDrawType drawType);
    Routine coRun();

    Ref<Object> m_chestParent;
    Ref<Object> m_openParticle;
    Ref<Object> m_touch;
    Ref<Object> m_info;
    // Loaded by initialize, which must therefore come before run.
    Ref<UIChest> m_chest;
    bool m_isTouched = false;
};

struct UIEquipmentDrawEventWindowData : UIGameWindowData {
    EquipmentDrawResults results;
    // Picks the chest's look and is also handed to the draw button.
    eEquipmentItemDrawType drawType = eEquipmentItemDrawType::Normal;
    eEquipmentItemDrawCount drawCount = eEquipmentItemDrawCount::One;
};

// Reveals what a draw has brought, and offers the same draw again.
class UIEquipmentDrawEventWindow : public UIGameWindow {
public:
    struct Result {
        static void describe(Fields<Result>& f);

        Ref<Object> rootObject;
        Ref<UIEquipmentDrawEventItem> oneItem;
        Ref<UIEquipmentDrawEventScrollView> tenItemsScrollView;
        // Hidden during a run and shown once the single piece has had its second or the list has
        // added its last piece.
        Ref<Object> buttons;
        Ref<UIEquipmentDrawButton> drawButton;
    };

    static void describe(Fields<UIEquipmentDrawEventWindow>& f);

    void initialize(const UIWidgetData& data) override;
    void Dispose() override;

private:
    void requestDrawEquipmentItem(const EquipmentDrawResults& results, eEquipmentItemDrawCount drawCount);
    Routine coRun();
    void inactiveAll() const;
    void initTenItemsScrollView();
    static void sendMoveCurrencyToCanvasMsg(eUIMessage messageId);

    Ref<UIEquipmentDrawEventChest> m_chest;
    Result m_result;
    // The draw now being shown; overwritten by each further draw before coRun starts again.
    EquipmentDrawResults m_results;
};

} // namespace Game
