#pragma once

#include "engine/ui/Label.h"
#include "game/common/StageEnums.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

// Where a choice of cards appears. The player can put it aside to look at the paused field.
class UISageSceneSelectCard : public UIComponent {
public:
    static void describe(Fields<UISageSceneSelectCard>& f);

    void onCreated() override;
    void onStarted() override { hideContent(); }
    void onShowCard() { setStatus(true); }
    void onSeeField();

private:
    static void closeSelectCardWindow();
    static void sendShowBottomMenuMsg(bool isShow);
    void openSelectCardWindow() const;
    void onSetEnableSelectCard(bool isEnabled);
    void onOpenSelectNormalCardWindow(eCardSelectCost cost);
    void hideContent();
    void setStatus(bool isOpenWindow);
    Routine coReadyState();

    Ref<Object> m_fieldBorder;
    Ref<Object> m_showCard;
    Ref<Object> m_seeField;
    Ref<Label> m_text;
    Ref<Object> m_selectCardWindowParent;
};

} // namespace Game
