/*
 * Gathers compile-time limits and ids as inline constants, so every file that includes them shares
 * one definition.
 */
#pragma once

#include <string>

namespace Game {

// The game's fixed numbers.
namespace Define {

inline constexpr int GOLD_ITEM_ID = 3;
inline constexpr int MAX_ORGANIZE_COUNT = 4;
inline constexpr int MAX_ORGANIZE_PRESET_COUNT = 3;
inline constexpr int GENERAL_SHOP_ITEM_COUNT = 8;
inline constexpr int MAX_EQUIP_EQUIPMENT_COUNT = 6;
inline constexpr int CONTINUE_CASTLE_BUFF_ID = 1000;
inline constexpr int CHAPTER_REWARD_COUNT = 3;
inline constexpr std::string_view NAV_MESH_AREA_MASK_AIR_UNIT = "AirUnit";
inline constexpr int MAX_ATTENDANCE_DAY = 28;
inline constexpr int MAX_AFK_TREASURE_BAG = 6;
inline constexpr int DIVINE_SKILL_ID = 6;
inline constexpr int HERO_KNIGHT_ID = 1;
inline constexpr int SOLDIER_HULK_QUARN_ID = 1;

// Covers only the two organize limits and the general shop count; a further constant must be added
// to its format by hand.
std::string toString();

} // namespace Define

} // namespace Game
