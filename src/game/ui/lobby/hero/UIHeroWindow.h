#pragma once

#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

class LocalHero;
class UIHeroWindowEquipment;
class UIHeroWindowEquipmentSlots;
class UIHeroWindowFragment;
class UIHeroWindowHero;

// The hero who goes into battle, with the equipment and the fragments that the player owns.
class UIHeroWindow : public UIGameWindow {
public:
    static void describe(Fields<UIHeroWindow>& f);

    void onCreated() override;
    void initialize(const UIWidgetData& data) override;
    void Dispose() override;

private:
    static void checkTutorial();
    void setHero(const std::shared_ptr<LocalHero>& hero);

    Ref<UIHeroWindowHero> m_hero;
    Ref<UIHeroWindowFragment> m_fragment;
    Ref<UIHeroWindowEquipment> m_equipment;
    Ref<UIHeroWindowEquipmentSlots> m_equipmentSlots;
};

} // namespace Game
