/*
 * Fills a card's labels and images from its table row. Derived classes call showCard() whenever
 * the card changes, and it overwrites all that the previous card set.
 */
#include "game/ui/stage/card/UICardFace.h"

#include "game/helper/GameResourceHelper.h"
#include "game/table/AllTables.h"
#include "game/table/GameTableHelper.h"
#include "game/text/StringHelper.h"

namespace Game {

REGISTER_COMPONENT(UICardFace);

void UICardFace::describe(Fields<UICardFace>& f) {
    f("m_name", &UICardFace::m_name)("m_nameBg", &UICardFace::m_nameBg)("m_icon", &UICardFace::m_icon);
    f("m_description", &UICardFace::m_description)("m_bg", &UICardFace::m_bg);
}

void UICardFace::showCard(int cardId) {
    const auto row = rowOf<CardRow>(cardId);
    m_name->text = StringHelper::get(row->nameId());
    m_icon->sprite = GameResourceHelper::getInstance()->getSprite(row->iconId());
    m_description->text = row->getDescription();
    // Or the text would sit above the middle.
    if (m_description->text.ends_with('\n'))
        m_description->text.pop_back();
    setCardTypeBg(row->cardType());
}

void UICardFace::setCardTypeBg(eCardType cardType) {
    // One call chooses both sprites by type, writing them into the name's background and the
    // card's.
    GameResourceHelper::getInstance()->getSprite(cardType, m_nameBg->sprite, m_bg->sprite);
}

} // namespace Game
