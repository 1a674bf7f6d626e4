/*
 * Connects the general quadtree to the game's entities and finds the way point nearest to an
 * entity or a position. The tree works with uuids and integer kinds, so this class supplies the
 * lists of teams and entity types and the lookup from uuid to entity. A search by position wraps
 * the position in a placeholder entity and then takes the same path as a search by entity.
 */
#include "game/quadtree/GameQuadTreeHelper.h"

#include "game/entity/EntityHelper.h"
#include "game/quadtree/QuadTreeWayPoint.h"
#include "zelnor/quadtree/QuadTreeEmptyEntity.h"
#include "zelnor/system/SystemHelper.h"

namespace Game {
namespace {

// Leaves out None, so the tree gets no team or entity type for it.
template <class E>
std::vector<int> allButNone() {
    std::vector<int> values;
    SystemHelper::forEachEnum<E>([&](E value) {
        if (value != E::None)
            values.push_back(toInt(value));
    });
    return values;
}

} // namespace

REGISTER_COMPONENT(GameQuadTreeHelper);

void GameQuadTreeHelper::initialize() {
    QuadTreeHelper::initialize();
    // The finder captures this, so it must not be called once the helper is gone.
    initFinder([this](std::int64_t uuid) { return getEntity(uuid); });
}

std::vector<int> GameQuadTreeHelper::getTeams() const {
    return allButNone<eTeam>();
}

std::vector<int> GameQuadTreeHelper::getEntityTypes() const {
    return allButNone<eEntity>();
}

IQuadTreeEntity* GameQuadTreeHelper::getEntity(std::int64_t uuid) const {
    return EntityHelper::instance()->getQuadTreeEntity(uuid);
}

int GameQuadTreeHelper::searchClosestWayPointId(const IQuadTreeEntity& srcEntity) const {
    QuadTreeFindClosestResult result;
    // Way points are found only if they are filed under the Neutral team with the type WayPoint.
    searchClosestEntity(eTeam::Neutral, {toInt(eEntity::WayPoint)}, srcEntity, result);
    // 0 matches the map's convention for "no point", so the result can be passed to findPoint,
    // which then gives null without an error.
    if (result.isNotFound())
        return 0;
    // The result holds a uuid, which is resolved to the entity to get its map point id. The cast
    // to a reference throws std::bad_cast if an entity of type WayPoint is of another class.
    return dynamic_cast<const QuadTreeWayPoint&>(*getEntity(result.getFindUuid())).mapPointId();
}

int GameQuadTreeHelper::searchClosestWayPointId(Vec3 position) const {
    QuadTreeEmptyEntity placeholder;
    placeholder.setPosition(position);
    placeholder.setTeam(eTeam::Neutral);
    placeholder.setType(eEntity::WayPoint);
    // The search needs only its cell, so it is not filed and leaves nothing behind.
    if (const QuadTreeNode* leaf = getLeafNode(Vec2(position)))
        placeholder.setQuadTreeNodeIndex(leaf->leaf().index);
    return searchClosestWayPointId(placeholder);
}

// Compares grid cells, not distances: two points at opposite corners of a cell are equal, while
// two close points on either side of a cell border are not.
bool GameQuadTreeHelper::isEqualCoord(Vec2 p1, Vec2 p2) const {
    int row1, col1, row2, col2;
    posToCoord(p1, row1, col1);
    posToCoord(p2, row2, col2);
    return row1 == row2 && col1 == col2;
}

} // namespace Game
