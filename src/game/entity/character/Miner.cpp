/*
 * Sets up a unit that digs, with its yield taken from the settings and the stage's cards and its
 * stats from the player's castle instead of a level table.
 */
#include "game/entity/character/Miner.h"

#include "game/entity/model/CharacterModels.h"
#include "game/goal/DefaultGoals.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalCastle.h"
#include "game/server/packet/TowerPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/world/StageHelper.h"

namespace Game {

REGISTER_COMPONENT(Miner);

void Miner::initialize(EntityData& data) {
    // Stored before the base set-up because setModel() turns the miner by it. The cast throws if
    // the data is not MinerData.
    m_minePositionX = dynamic_cast<const MinerData&>(data).minePositionX;
    // A setting of 10 and a card bonus of 2 give 12, to which addOneMiningMineral() may add later.
    m_oneMiningMineral = rowOf<GameSettingRow>(GameSettingRow::eType::OneMiningMineral)->toIntValue() +
                         StageHelper::instance().oneMiningMineralByCard();
    Agent::initialize(data);
}

void Miner::initStat(int id, int level) {
    Agent::initStat(id, level);
    GameLocalDataHelper::getInstance()->request(Req_GetCastle(), [&](const Res_GetCastle& res) {
        // Replaces what Agent::initStat() has set, which stays in force if the request fails.
        if (res.isSuccess())
            stats().initialize(id, eEntity::Miner, res.castle->getMinerStats(), res.cardIds);
    });
}

void Miner::initGoalAgent(Uuid uuid) {
    Agent::initGoalAgent(uuid, std::make_shared<MinerDefaultGoal>());
}

void Miner::loadModel(bool /*isUpgrade*/) {
    Entity::loadModel<MinerModel>(rowOf<MinerRow>(id())->modelId());
}

void Miner::setModel(EntityModel& model, const EntityModel::EntityData& data) {
    Agent::setModel(model, data);
    m_minerModel = Ref(&model).as<MinerModel>();
    setMotion(eEntityMotion::Idle, true);
    setDirection(Vec3(m_minePositionX, 0, 0));
}

void Miner::createMineMineralHud(int mineral) {
    if (m_minerModel)
        m_minerModel->createMineMineralHud(mineral);
}

} // namespace Game
