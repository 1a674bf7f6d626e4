/*
 * Pops huds and UI effects from their pools and puts them on the screen. The work after a pop sits
 * in the callback given to it, since that is where the object arrives: show() initializes a hud
 * under the current game scene's hud parent, and placeUnder() builds a callback that attaches the
 * object to a given parent. The callbacks capture by value, so they do not depend on the locals of
 * the method that started the pop, and they allow for a null object.
 */
#include "game/helper/GamePoolHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/hud/UIConstructionTimeHud.h"
#include "game/ui/common/hud/UIValueHuds.h"
#include "game/ui/common/scene/UIGameScene.h"

namespace Game {

namespace {

// Puts a hud that has been popped on the screen. False when there is no hud, or no screen to show it.
template <class Hud, class... Values>
bool show(Ref<Hud> hud, const Values&... values) {
    // The scene is looked up when the hud arrives, not when it was asked for, so the hud goes to
    // the screen that is current by then.
    const auto scene = UIScene::instance<UIGameScene>();
    if (hud && scene)
        hud->initialize(scene->hudParent(), values...);
    return hud && scene;
}

// The inner callback also runs for a null object, so the caller learns that nothing was popped. An
// object that did arrive has its parent by then.
PopCallback<PoolObject> placeUnder(Ref<Object> parent, SetParentOption option, PopCallback<PoolObject> callback = {}) {
    return [=](Ref<PoolObject> popped) {
        if (popped)
            UIHelper::setParent(parent, popped->object(), option);
        callIfSet(callback, popped);
    };
}

} // namespace

void GamePoolHelper::createHealthHud(eResource resourceId, const UIHealthHud::Data& healthHudData,
                                     PopCallback<UIHealthHud> callback) {
    pop<UIHealthHud>(resourceId, [=](Ref<UIHealthHud> hud) {
        if (show(hud, healthHudData))
            callIfSet(callback, hud);
    });
}

void GamePoolHelper::createMineMineralHud(Ref<Object> positionObject, std::int64_t mineral) {
    pop<UIMineMineralHud>(eResource::UIMineMineralHud,
                          [=](Ref<UIMineMineralHud> hud) { show(hud, positionObject, mineral); });
}

// However many hits land, no more numbers rise at once than their pool may make; the hits beyond those show none.
void GamePoolHelper::createDamageHud(Ref<Object> positionObject, int damage) {
    // The name is needed before the pop to ask the pool whether it is used up. ensurePool() can
    // answer an empty name, so existPool() is tested before getPool(); without a pool the pop is
    // still tried.
    const std::string pool = ensurePool(toInt(eResource::UIDamageHud));
    if (existPool(pool) && getPool(pool)->isAllOut())
        return;
    PoolHelper::pop<UIDamageHud>(pool, [=](Ref<UIDamageHud> hud) { show(hud, positionObject, damage); });
}

void GamePoolHelper::createConstructionTimeHud(Ref<Object> positionObject, eTeam team, int constructionTime,
                                               PopCallback<UIConstructionTimeHud> callback) {
    // Unlike in createHealthHud(), the callback runs whatever show() answers. It must therefore
    // accept null, and a hud that was not initialized because there is no screen.
    pop<UIConstructionTimeHud>(eResource::UIConstructionTimeHud, [=](Ref<UIConstructionTimeHud> hud) {
        show(hud, positionObject, team, constructionTime);
        callIfSet(callback, hud);
    });
}

void GamePoolHelper::createDropMineralHud(Ref<Object> positionObject, int monsterId) {
    pop<UIDropMineralHud>(eResource::UIDropMineralHud, [=](Ref<UIDropMineralHud> hud) {
        show(hud, positionObject);
        if (hud)
            hud->setDropMonster(monsterId);
    });
}

void GamePoolHelper::createBoomEffect(Vec3 position) {
    // The position is in the world but the effect lives on the canvas, so it has to be converted.
    pop<PoolObject>(eResource::UIBoomEffect, [position](Ref<PoolObject> effect) {
        if (effect)
            GameUIHelper::getInstance()->worldToCanvasPosition(effect->object(), position);
    });
}

void GamePoolHelper::createBattleStartAlarm(Ref<Object> parent) {
    pop<PoolObject>(eResource::UIBattleStartAlarm, placeUnder(parent, SetParentOption::fullAndReset()));
}

void GamePoolHelper::popSkeletonUiModel(Ref<Object> parent, int skeletonGraphicId, PopCallback<PoolObject> callback) {
    pop<PoolObject>(skeletonGraphicId, placeUnder(parent, SetParentOption::notFullAndReset(), std::move(callback)));
}

void GamePoolHelper::popUpgradeLevelEffect(Ref<Object> parent) {
    pop<PoolObject>(eResource::UIUpgradeLevelEffect, placeUnder(parent, SetParentOption::notFullAndReset()));
}

} // namespace Game
