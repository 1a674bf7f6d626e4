#pragma once

#include "game/ui/common/window/UIGameWindow.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {

class LocalHeros;

// A card for every hero of the game, owned or not.
class UISelectHeroScrollView : public UIScrollView {
public:
    void initialize(const BaseData&) override { requestGetHeros(); }

private:
    void requestGetHeros();
    void initItems(const LocalHeros& heros, int lastClearStageId, int selectHeroId);
};

// Where heroes are recruited and chosen. It closes with the choice.
class UISelectHeroWindow : public UIGameWindow {
public:
    static void describe(Fields<UISelectHeroWindow>& f) { f("m_scrollView", &UISelectHeroWindow::m_scrollView); }

    void onCreated() override;
    void initialize(const UIWidgetData& data) override;
    void Dispose() override;

private:
    void selectHeroCallback() { onClose(); }

    Ref<UISelectHeroScrollView> m_scrollView;
};

} // namespace Game
