/*
 * Tries the quadtree on plain scene objects. The helper gathers the entities below its root into a
 * map and gives the finder a lookup by uuid, while each entity reports its own position in an
 * endless routine. A search from the scene reads the search data and leaves its answer in
 * m_result.
 */
#include "game/quadtree/QuadTreeTestScene.h"

#include "zelnor/graphic/GraphicHelper.h"

namespace Game {

REGISTER_COMPONENT(QuadTreeTestEntity);
REGISTER_COMPONENT(QuadTreeTestHelper);
REGISTER_COMPONENT(QuadTreeTestScene);

// The update comes before the wait, so an entity is filed as soon as the routine runs; after that,
// a move can take about half a second to reach the tree.
Routine QuadTreeTestEntity::coUpdateEntityPosition() {
    while (true) {
        QuadTreeHelper::instance()->updateEntityPosition(*this);
        co_await waitSeconds(0.5f);
    }
}

void QuadTreeTestHelper::initialize() {
    QuadTreeHelper::initialize();
    initEntities();
    // The lambda looks into m_entities at each call and holds a bare this, so the finder must not
    // be used once the helper is gone.
    initFinder([this](std::int64_t uuid) { return getEntity(uuid); });
}

void QuadTreeTestHelper::initEntities() {
    std::vector<Ref<QuadTreeTestEntity>> entities;
    GraphicHelper::findInChilds(*m_entityRoot, entities);
    // The children are gathered only here, so getEntity does not know an entity placed under the
    // root afterwards.
    for (const Ref<QuadTreeTestEntity>& entity : entities)
        m_entities.insert(entity->uuid(), entity);
}

std::vector<int> QuadTreeTestHelper::getTeams() const {
    return {toInt(eTeam::A), toInt(eTeam::B)};
}

std::vector<int> QuadTreeTestHelper::getEntityTypes() const {
    return {toInt(eEntity::OurCastle), toInt(eEntity::MonsterCastle), toInt(eEntity::Hero)};
}

// Gives null for an unknown uuid. The pointer is borrowed from the Ref in the map.
IQuadTreeEntity* QuadTreeTestHelper::getEntity(std::int64_t uuid) const {
    const Ref<QuadTreeTestEntity>* entity = m_entities.find(uuid);
    return entity ? entity->get() : nullptr;
}

void QuadTreeTestScene::SearchData::describe(Fields<SearchData>& f) {
    f("source", &SearchData::source)("searchTeam", &SearchData::searchTeam);
    f("searchEntityTypes", &SearchData::searchEntityTypes);
}

std::vector<int> QuadTreeTestScene::SearchData::getSearchEntityIntTypes() const {
    std::vector<int> types;
    std::ranges::transform(searchEntityTypes, std::back_inserter(types), toInt<eEntity>);
    return types;
}

void QuadTreeTestScene::describe(Fields<QuadTreeTestScene>& f) {
    f("m_searchData", &QuadTreeTestScene::m_searchData);
    f.method("onSearchClosestTarget", &QuadTreeTestScene::onSearchClosestTarget);
}

void QuadTreeTestScene::onSearchClosestTarget() {
    // Emptied first, so that nothing of the previous search is left among the new answer. The
    // source must be set by now, since it is dereferenced below.
    m_result.clear();
    QuadTreeHelper::instance()->searchClosestEntity(m_searchData.searchTeam, m_searchData.getSearchEntityIntTypes(),
                                                    *m_searchData.source, m_result);
}

} // namespace Game
