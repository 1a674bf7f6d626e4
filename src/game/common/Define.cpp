/*
 * Prints three of the constants as a labelled block. The arguments fill the placeholders by
 * position, so labels and arguments must keep the same order.
 */
#include "game/common/Define.h"

#include <fmt/format.h>

namespace Game {

std::string Define::toString() {
    return fmt::format("------------- Define -------------\n"
                       "MAX ORGANIZE COUNT {}\n"
                       "MAX ORGANIZE PRESET COUNT {}\n"
                       "GENERAL SHOP ITEM COUNT {}\n"
                       "----------------------------------\n",
                       MAX_ORGANIZE_COUNT, MAX_ORGANIZE_PRESET_COUNT, GENERAL_SHOP_ITEM_COUNT);
}

} // namespace Game
