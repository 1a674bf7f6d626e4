/*
 * Reads, edits and selects the presets of a line-up. Each request names the entity type, and those
 * that concern one preset add its index. Registering, unregistering and selecting return no
 * line-up, so a front that shows it has to read it by other means.
 */
#pragma once

#include "game/common/EntityEnums.h"
#include "game/server/member/LocalOrganize.h"
#include "game/server/packet/GamePacket.h"

// The line-ups of towers and of soldiers.
namespace Game {

struct Res_GetOrganize : Res_GameData {
    std::shared_ptr<LocalOrganize> organize;
    TRACED(organize);
};
struct Req_GetOrganize : GameRequest<eLocalProtocol::GetOrganize, Res_GetOrganize> {
    eEntity entityType{};
    int presetIndex = 0;
    TRACED(entityType, presetIndex);
};

struct Res_GetOrganizes : Res_GameData {
    std::shared_ptr<LocalOrganizes> organizes;
    TRACED(organizes);
};
struct Req_GetOrganizes : GameRequest<eLocalProtocol::GetOrganizes, Res_GetOrganizes> {
    eEntity entityType{};
    TRACED(entityType);
};

struct Res_RegistOrganize : Res_GameData {};
// The sit starts at 0, so a caller who wants the first empty one has to write -1 explicitly.
struct Req_RegistOrganize : GameRequest<eLocalProtocol::RegistOrganize, Res_RegistOrganize> {
    eEntity entityType{};
    int id = 0;
    // -1 for the first empty one.
    int sit = 0;
    int presetIndex = 0;
    TRACED(entityType, id, sit, presetIndex);
};

struct Res_UnregistOrganize : Res_GameData {};
// An unset presetIndex searches the presets here, while in the other requests it means preset 0.
// If presets 1 and 2 both hold the id, -1 takes it out of preset 1 only.
struct Req_UnregistOrganize : GameRequest<eLocalProtocol::UnregistOrganize, Res_UnregistOrganize> {
    eEntity entityType{};
    int id = 0;
    // -1 for the first preset that has it.
    int presetIndex = -1;
    TRACED(entityType, id, presetIndex);
};

struct Res_GetIsAllOrganize : Res_GameData {
    bool isAllOrganize = false;
    TRACED(isAllOrganize);
};
struct Req_GetIsAllOrganize : GameRequest<eLocalProtocol::GetIsAllOrganize, Res_GetIsAllOrganize> {
    eEntity entityType{};
    int presetIndex = 0;
    TRACED(entityType, presetIndex);
};

struct Res_SelectOrganzePreset : Res_GameData {};
// The protocol id is spelled differently from the two records, so a text search for one name
// misses the other.
struct Req_SelectOrganzePreset : GameRequest<eLocalProtocol::SelectOrganizePreset, Res_SelectOrganzePreset> {
    eEntity entityType{};
    int presetIndex = 0;
    TRACED(entityType, presetIndex);
};

} // namespace Game
