#pragma once

#include "game/ui/common/window/UIGameWindow.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {

class LocalTowers;

// The four slots of the tower line-up.
class UIDeployTowerScrollView : public UIScrollView {
public:
    struct Data : BaseData {
        int mapPointId = 0;
    };

    void initialize(const BaseData& data) override { requestGetTowers(data.as<Data>().mapPointId); }

private:
    void requestGetTowers(int mapPointId);
    void initItems(int mapPointId, const LocalTowers& towers);
};

struct UIDeployTowerWindowData : UIGameWindowData {
    int mapPointId = 0;
};

// Offers the towers for a free site, and pauses the stage meanwhile.
class UIDeployTowerWindow : public UIGameWindow {
public:
    static void describe(Fields<UIDeployTowerWindow>& f) { f("m_scrollView", &UIDeployTowerWindow::m_scrollView); }

    void Dispose() override;
    void initialize(const UIWidgetData& data) override;

private:
    void initScrollView(int mapPointId);

    Ref<UIDeployTowerScrollView> m_scrollView;
};

} // namespace Game
