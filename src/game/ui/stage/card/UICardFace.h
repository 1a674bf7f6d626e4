#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/StageEnums.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

// Shows a battle card: its name, emblem and effects on the background of its type.
class UICardFace : public UIComponent {
public:
    static void describe(Fields<UICardFace>& f);

protected:
    void showCard(int cardId);

    Ref<Label> m_name;
    Ref<Image> m_nameBg;
    Ref<Image> m_icon;
    Ref<Label> m_description;
    Ref<Image> m_bg;

private:
    void setCardTypeBg(eCardType cardType);
};

} // namespace Game
