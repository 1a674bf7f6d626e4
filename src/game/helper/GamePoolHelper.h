#pragma once

#include "game/common/EntityEnums.h"
#include "game/common/ResourceIds.h"
#include "game/ui/common/hud/UIHealthHud.h"
#include "zelnor/common/IntKey.h"
#include "zelnor/pool/PoolHelper.h"

namespace Game {

using namespace Zelnor;

class EntityModel;
class ResourceRow;
class UIConstructionTimeHud;

// The pools by resource id. A pool that is not preloaded is made by its first pop.
class GamePoolHelper : public PoolHelper {
public:
    static Ref<GamePoolHelper> getInstance() { return PoolHelper::getInstance<GamePoolHelper>(); }

    void initialize() override;

    using PoolHelper::createPool;
    // Without the table rows that these need, an error is logged and only the callback runs.
    void createPool(const ResourceRow& resourceRow, std::function<void()> callback = {});
    void createPool(const std::string& resPath, int poolId, std::function<void()> callback = {});

    using PoolHelper::pop;
    template <class T>
    void pop(IntKey resourceId, PopCallback<T> callback) {
        PoolHelper::pop<T>(ensurePool(resourceId), std::move(callback));
    }

    void popEffect(IntKey resourceId, Vec3 position, PoolParticle::ePlay playType = PoolParticle::ePlay::AutoDestroy,
                   PopCallback<PoolParticle> callback = {}) {
        popParticle(ensurePool(resourceId), position, playType, std::move(callback));
    }
    void popHeroSpawnEffect(Vec3 position);

    // A unit's model without its unit, idling on the UI's layer. T is the model's record.
    template <class T, class Model = EntityModel>
    void popUIEntityModel(int id, int modelId, Ref<Object> parent, std::type_identity_t<PopCallback<Model>> callback) {
        pop<Model>(modelId, [=](Ref<Model> model) {
            if (model) {
                T data;
                data.entityId = id;
                placeInUI(*model, parent);
                model->initialize(data);
            }
            callback(model);
        });
    }

    // Huds, under the hud parent of the current screen. Without a screen, the first does not call back.
    void createHealthHud(eResource resourceId, const UIHealthHud::Data& healthHudData,
                         PopCallback<UIHealthHud> callback);
    void createMineMineralHud(Ref<Object> positionObject, std::int64_t mineral);
    void createDamageHud(Ref<Object> positionObject, int damage);
    void createConstructionTimeHud(Ref<Object> positionObject, eTeam team, int constructionTime,
                                   PopCallback<UIConstructionTimeHud> callback);
    void createDropMineralHud(Ref<Object> positionObject, int monsterId);

    void createBoomEffect(Vec3 position);
    void createBattleStartAlarm(Ref<Object> parent);
    void popSkeletonUiModel(Ref<Object> parent, int skeletonGraphicId, PopCallback<PoolObject> callback = {});
    void popUpgradeLevelEffect(Ref<Object> parent);

private:
    static void placeInUI(PoolObject& model, Ref<Object> parent);
    void initPreload();
    // Answers the pool's name; empty for an id that has no row.
    std::string ensurePool(int resourceId);
};

} // namespace Game
