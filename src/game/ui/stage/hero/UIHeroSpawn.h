#pragma once

#include "engine/ui/Image.h"
#include "game/ui/common/currency/UIOutOfCurrencyButton.h"

namespace Game {

// Puts the hero on the field for minerals. The later the wave he fell in, the higher the price.
class UIHeroSpawn : public UIComponent {
public:
    static void describe(Fields<UIHeroSpawn>& f);

    void onCreated() override;
    void initialize();
    void onClick();
    void resetSpawnHero() { m_isSpawnHero = false; }

private:
    void onDeadHero();
    void setNeedMineral(int wave);
    void setIcon(int heroId);
    void requestSpawnHero();

    Ref<Image> m_icon;
    Ref<UIOutOfCurrencyButton> m_button;
    bool m_isSpawnHero = false;
};

} // namespace Game
