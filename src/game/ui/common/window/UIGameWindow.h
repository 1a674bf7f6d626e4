#pragma once

#include "game/common/ItemEnums.h"
#include "game/common/ResourceIds.h"
#include "game/ui/common/eUIMessage.h"
#include "zelnor/ui/window/UIWindow.h"

namespace Game {

using namespace Zelnor;

// GameUIHelper fills in the name and the template's path from the resource.
struct UIGameWindowData : UIWindowData {
    eResource resourceId = eResource::None;
};

// The base of the game's windows. While it is shown, the counters of the currencies it lists stand above it.
class UIGameWindow : public UIWindow {
public:
    static void describe(Fields<UIGameWindow>& f) {
        f("m_moveCurrenciesToTopCanvas", &UIGameWindow::m_moveCurrenciesToTopCanvas);
    }

    void Dispose() override;
    void onAnimationOpenEndEvent() override;
    void resume(const UIWindowData& data) override;

    // Pauses nest; a forced resume ends them all.
    static void setStagePause(bool pause, bool isForceResume = false);

private:
    void sendForCurrencies(eUIMessage message) const;

    std::vector<eCurrency> m_moveCurrenciesToTopCanvas;
};

} // namespace Game
