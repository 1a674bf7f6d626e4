/*
 * Answers the requests that read and change organizes, the presets kept for towers and for
 * soldiers. Handlers that work on one preset go through organizesOf, which checks entity type and
 * preset index together. Changes are made directly on the shared saved object, so they need no
 * write-back step, and their success is an empty response.
 */
#include "game/server/packet/OrganizePackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/battle/CharacterTables.h"

namespace Game {
namespace {

// Null when the request names no preset.
std::shared_ptr<LocalOrganizes> organizesOf(const auto& req) {
    const auto organizes = GameLocalProtocol::getOrganizes(req.entityType);
    return organizes && organizes->hasPreset(req.presetIndex) ? organizes : nullptr;
}

struct LocalProtocolGetOrganizes : LocalProtocol<Req_GetOrganizes> {
    Response answer(const Request& req) override {
        // This request has no preset to check, so it asks for the organizes directly.
        const auto organizes = getOrganizes(req.entityType);
        if (!organizes)
            return error(eLocalProtocolError::FailedFindRow);
        return {.organizes = organizes};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetOrganizes);

struct LocalProtocolGetOrganize : LocalProtocol<Req_GetOrganize> {
    Response answer(const Request& req) override {
        const auto organizes = organizesOf(req);
        if (!organizes)
            return error(eLocalProtocolError::FailedFindRow);
        return {.organize = organizes->getPreset(req.presetIndex)};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetOrganize);

struct LocalProtocolGetIsAllOrganize : LocalProtocol<Req_GetIsAllOrganize> {
    Response answer(const Request& req) override {
        const auto organizes = organizesOf(req);
        if (!organizes)
            return error(eLocalProtocolError::FailedFindRow);
        return {.isAllOrganize = organizes->isAllOrganize(req.presetIndex)};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetIsAllOrganize);

struct LocalProtocolRegistOrganize : LocalProtocol<Req_RegistOrganize> {
    Response answer(const Request& req) override {
        const auto organizes = organizesOf(req);
        // The id is looked up in the table that fits the entity type. Types other than Tower fall
        // to the soldier table, but a type that is neither has no organizes and is refused below
        // all the same.
        const bool isKnown = req.entityType == eEntity::Tower ? findRow<TowerRow>(req.id) != nullptr
                                                              : findRow<SoldierRow>(req.id) != nullptr;
        if (!organizes || !isKnown)
            return error(eLocalProtocolError::FailedFindRow);
        // The ids are known to be valid here, so a false result means the preset did not accept
        // this unit at this place, and it gets its own error.
        if (!organizes->regist(req.presetIndex, req.id, req.sit))
            return error(eLocalProtocolError::FailedRegistOrganize);
        return {};
    }
};
REGISTER_PROTOCOL(LocalProtocolRegistOrganize);

struct LocalProtocolUnregistOrganize : LocalProtocol<Req_UnregistOrganize> {
    Response answer(const Request& req) override {
        // An index of -1 names no preset and stands for removal without choosing one. It skips
        // organizesOf, which accepts only an index that hasPreset confirms.
        const bool isAnyPreset = req.presetIndex == -1;
        const auto organizes = isAnyPreset ? getOrganizes(req.entityType) : organizesOf(req);
        if (!organizes)
            return error(eLocalProtocolError::FailedFindRow);
        // With -1 the organizes themselves remove the id. With an index such as 1, only that
        // preset is asked to.
        if (isAnyPreset)
            organizes->unregist(req.id);
        else
            organizes->getPreset(req.presetIndex)->unregist(req.id);
        return {};
    }
};
REGISTER_PROTOCOL(LocalProtocolUnregistOrganize);

struct LocalProtocolSelectOrganizePreset : LocalProtocol<Req_SelectOrganzePreset> {
    Response answer(const Request& req) override {
        const auto organizes = organizesOf(req);
        if (!organizes)
            return error(eLocalProtocolError::FailedFindRow);
        // The index has passed hasPreset, so the stored selection points at an existing preset.
        organizes->setSelectPresetIndex(req.presetIndex);
        return {};
    }
};
REGISTER_PROTOCOL(LocalProtocolSelectOrganizePreset);

} // namespace
} // namespace Game
