/*
 * Creates a sign for each spawn point of a stage, passes wave messages on to them and handles the
 * early call of the next wave. Signs are kept by map point, so a spawn message finds its own sign
 * while wave messages go to the whole set. A click on a waiting sign arms the set through a
 * message; the next press on a sign asks for the reward and starts the wave. The armed flag is
 * shared by all signs, and the start of a wave or the end of the battle clears it.
 */
#include "game/ui/stage/wave/UIScreenMonsterSigns.h"

#include "engine/input/Input.h"
#include "engine/scene/UiRect.h"
#include "game/common/Tags.h"
#include "game/map/GameMap.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/BattlePackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/WaveTables.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "game/world/stage/WaveSystem.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {

namespace {

// The template stands a sign beside its point, off the road and off the fight there; where the road leaves the point
// on that side, it stands on the other.
void standOffTheRoad(UiRect& sign, const PointData& point) {
    const auto* link = dynamic_cast<const LinkPointData*>(&point);
    const auto next = link ? GameMap::instance()->findPoint(link->getFirstNextId()) : nullptr;
    // A pivot left of the middle puts most of the sign to the right of its point.
    const bool standsRight = sign.pivot().x < 0.5f;
    // With pivot x 0 the sign stands right; for a point at x 100 and a next one at 180 both sides
    // of the comparison are true, so the pivot becomes 1 and the sign moves left. A next point at
    // 60 leaves it. Without a next point the template's side stays.
    if (next && (next->position().x > point.position().x) == standsRight)
        sign.setPivot({1 - sign.pivot().x, sign.pivot().y});
}

} // namespace

REGISTER_COMPONENT(UIScreenMonsterSigns);

void UIScreenMonsterSigns::onCreated() {
    registMessage(eUIMessage::SpawnMonster, &UIScreenMonsterSigns::onSpawnMonster);
    registMessage(eUIMessage::StartWave, &UIScreenMonsterSigns::onStartWave);
    registMessage(eUIMessage::NextWaveWait, &UIScreenMonsterSigns::onNextWaveWait);
    registMessage(eUIMessage::ClickMonsterSignNextWaveWait, &UIScreenMonsterSigns::onClickNextWaveWait);
}

void UIScreenMonsterSigns::create(int stageDifficultyId) {
    const UICanvas& canvas = UIHelper::instance()->canvasGroup().getFirstCanvas();
    for (const int pointId : tableOf<WaveTable>().getSpawnMapPointIds(stageDifficultyId)) {
        const auto point = GameMap::instance()->findPoint(pointId);
        // A point that the wave table names but the map lacks gets no sign, and onSpawnMonster
        // later ignores its id.
        if (!point)
            continue;
        const bool isCastle = std::dynamic_pointer_cast<CastlePointData>(point) != nullptr;
        const auto sign = loadWidget<UIScreenMonsterSign>(eResource::UIScreenMonsterSign, object());
        standOffTheRoad(sign->object().rect(), *point);
        sign->setKeepClearOf(m_keepClearOf);
        sign->initialze(canvas.rtCanvas(), canvas.rtSafeArea(), point->position(), isCastle ? m_castleOffset : Vec3(0));
        m_signs.insert(pointId, sign);
    }
}

void UIScreenMonsterSigns::endBattle() {
    // Disarms first, so that a press after the battle cannot start another wave.
    setActiveNextWaveWaitEffect(false);
    for (const auto& [pointId, sign] : m_signs)
        sign->endBattle();
}

void UIScreenMonsterSigns::resume() {
    for (const auto& [pointId, sign] : m_signs)
        sign->resume();
}

Ref<Object> UIScreenMonsterSigns::getFirstSignObject() const {
    return m_signs.empty() ? nullptr : &m_signs.begin()->second->object();
}

void UIScreenMonsterSigns::onSpawnMonster(std::int64_t, int spawnMapPointId) {
    // A spawn at a point without a sign is ignored.
    if (const auto* sign = m_signs.find(spawnMapPointId))
        (*sign)->spawnMonster();
}

void UIScreenMonsterSigns::onStartWave(int wave, int stageDifficultyId) {
    for (const auto& [pointId, sign] : m_signs)
        sign->startWave(stageDifficultyId, wave, pointId);
    setActiveNextWaveWaitEffect(false);
}

void UIScreenMonsterSigns::onNextWaveWait() {
    for (const auto& [pointId, sign] : m_signs)
        if (sign->object().isActive())
            sign->playMotion(UIScreenMonsterSign::eMotion::NextWaveWait);
}

void UIScreenMonsterSigns::setActiveNextWaveWaitEffect(bool isActive) {
    // The flag makes onFrame listen for presses; the loop below only shows the same state on the
    // signs.
    m_isActiveNextWaveWaitEffect = isActive;
    for (const auto& [pointId, sign] : m_signs)
        sign->setActiveNextWaveWaitEffect(isActive);
}

void UIScreenMonsterSigns::onFrame() {
    const Input& input = service<Input>();
    // Until a click has armed the signs, presses are left alone here.
    if (!m_isActiveNextWaveWaitEffect || !input.isPointerPressed())
        return;
    const Ref<Object> pressed = GraphicHelper::getIsPointerOverUI(input.pointerPosition());
    // A press that hits no UI leaves the signs armed, while one on other UI disarms them below.
    if (!pressed)
        return;
    // Compares the tag of the object hit and not of its parents, so the part of a sign that
    // receives the press must carry the tag itself. Any sign will do, not just the one that was
    // clicked first.
    if (pressed->tag() != enumName(eTag::UIScreenMonsterSign))
        return setActiveNextWaveWaitEffect(false);
    // Asked first: a wave of one phase begins the next wait at once, which restarts the count-down.
    requestReceiveNextWaveWaitReward(pressed);
    WaveSystem::instance()->forceStartNextWave();
}

void UIScreenMonsterSigns::requestReceiveNextWaveWaitReward(Ref<Object> pressed) const {
    // Reads the first sign, so there must be at least one. The time is cut to whole seconds: 7.9
    // is sent as 7.
    const Req_ReceiveNextWaveWaitReward req{.leftTime = m_signs.begin()->second->currentNextWaveCoolTimeSecond()};
    // Borrows pressed, a parameter, by reference, so it relies on being called before this method
    // returns.
    GameLocalDataHelper::getInstance()->request(req, [&](const Res_ReceiveNextWaveWaitReward& res) {
        if (res.isSuccess())
            SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.mineral, pressed);
    });
}

} // namespace Game
