#pragma once

#include "game/common/EntityEnums.h"
#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

class UIEntityOrganize;

// Both line-ups at a glance. The presets that it shows go into battle, and it always opens on the first.
class UIOrganizeWindow : public UIGameWindow {
public:
    static void describe(Fields<UIOrganizeWindow>& f) { f("m_organizes", &UIOrganizeWindow::m_organizes); }

    void initialize(const UIWidgetData& data) override;

private:
    static void requestSelectOrganizePreset(eEntity entityType, int presetIndex);

    std::vector<Ref<UIEntityOrganize>> m_organizes;
};

} // namespace Game
