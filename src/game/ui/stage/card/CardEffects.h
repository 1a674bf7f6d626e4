#pragma once

namespace Game {

class UISelectCard;

// Lets the player's units take the card into their stats.
void applySelectCard(int cardId);

// Applies the effects that belong to no unit: prices, gifts, energy and the hero's form.
void applySelectCardImmediately(const UISelectCard& card);

} // namespace Game
