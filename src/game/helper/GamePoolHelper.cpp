/*
 * Creates object pools from the resource and pool tables. At start-up it makes the pools whose
 * rows ask for preloading; ensurePool() makes others on demand and turns a resource id into the
 * name that pools are popped by. The createPool() overloads lead into one another: a resource row
 * gives a path and a pool id, and the pool id gives the counts and flags for the base class.
 */
#include "game/helper/GamePoolHelper.h"

#include "game/table/GameTableHelper.h"
#include "game/table/system/ResourceTables.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {

REGISTER_COMPONENT(GamePoolHelper);

void GamePoolHelper::initialize() {
    PoolHelper::initialize();
    initPreload();
}

void GamePoolHelper::initPreload() {
    for (const RowPtr<ResourceRow>& row : tableOf<ResourceTable>().toList()) {
        // A pool id of 0 or less means that the resource has no pool, so no pool row is looked up
        // for it.
        const auto pool = row->poolId() > 0 ? rowOf<PoolRow>(row->poolId()) : nullptr;
        if (pool && pool->isPreload() && !existPool(row->filename()))
            createPool(*row);
    }
}

void GamePoolHelper::createPool(const ResourceRow& resourceRow, std::function<void()> callback) {
    if (const auto path = GameTableHelper::instance().getResourcePath(resourceRow.id()))
        createPool(*path, resourceRow.poolId(), std::move(callback));
    else
        callIfSet(callback);
}

void GamePoolHelper::createPool(const std::string& resPath, int poolId, std::function<void()> callback) {
    Logx::assertTrue(poolId > 0, "Invalid pool id {0}", poolId);
    // The id is tested again after the assertion, so that a bad one skips the lookup and still
    // reaches the callback.
    if (const auto pool = poolId > 0 ? rowOf<PoolRow>(poolId) : nullptr)
        createPool(resPath, pool->initCount(), pool->maxCount(), pool->isUI(), pool->isAync(), pool->reallocateCount(),
                   std::move(callback));
    else
        callIfSet(callback);
}

std::string GamePoolHelper::ensurePool(int resourceId) {
    Logx::assertTrue(resourceId > 0, "Invalid resource id {0}", resourceId);
    const auto row = resourceId > 0 ? rowOf<ResourceRow>(resourceId) : nullptr;
    if (!row)
        return {};
    std::string name = Pool::nameOf(row->filename());
    if (!existPool(name))
        createPool(*row);
    return name;
}

void GamePoolHelper::popHeroSpawnEffect(Vec3 position) {
    popEffect(eResource::Eff_HeroSpawn, position);
}

void GamePoolHelper::placeInUI(PoolObject& model, Ref<Object> parent) {
    model.setTempLayer(toInt(eLayer::UI));
    GraphicHelper::setParent(parent, model.object());
}

} // namespace Game
