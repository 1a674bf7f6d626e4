/*
 * Declares the parts of a small quadtree trial: entities that stand for their scene objects, a
 * helper that finds them by uuid, and a scene component that starts the helper and searches. The
 * entity takes its name, id and position straight from its object, so the object stays the single
 * source of them. All access to the tree goes through the shared QuadTreeHelper instance.
 */
#pragma once

#include "game/common/EntityEnums.h"
#include "zelnor/quadtree/QuadTreeHelper.h"

namespace Game {
using namespace Zelnor;

// The components of Scene/QuadTreeTest, in which a developer tries the quadtree on plain objects.

// Files its object twice a second.
class QuadTreeTestEntity : public Component, public IQuadTreeEntity {
public:
    static void describe(Fields<QuadTreeTestEntity>& f) {
        f("m_team", &QuadTreeTestEntity::m_team)("m_type", &QuadTreeTestEntity::m_type);
    }

    void onStarted() override { startRoutine(coUpdateEntityPosition()); }

    std::string name() const override { return object().name(); }
    // The id of the object and not of the component, so two of these entities on one object would
    // share a key in m_entities.
    std::int64_t uuid() const override { return object().instanceId(); }
    int team() const override { return toInt(m_team); }
    int type() const override { return toInt(m_type); }
    bool isDead() const override { return false; }
    bool isMaxTargeted() const override { return false; }
    Vec3 position() const override { return object().position(); }
    // Moves the object itself; the tree hears of it at the next turn of coUpdateEntityPosition.
    void setPosition(Vec3 position) override { object().setPosition(position); }

private:
    Routine coUpdateEntityPosition();

    eTeam m_team = eTeam::A;
    // None is not among the types that QuadTreeTestHelper lists, so a type has to be chosen for
    // each entity.
    eEntity m_type = eEntity::None;
};

// Knows the test entities below its entity root.
class QuadTreeTestHelper : public QuadTreeHelper {
public:
    static void describe(Fields<QuadTreeTestHelper>& f) { f("m_entityRoot", &QuadTreeTestHelper::m_entityRoot); }
    static Ref<QuadTreeTestHelper> getInstance() { return QuadTreeHelper::getInstance<QuadTreeTestHelper>(); }

    void initialize() override;
    std::vector<int> getTeams() const override;
    std::vector<int> getEntityTypes() const override;
    IQuadTreeEntity* getEntity(std::int64_t uuid) const override;

private:
    void initEntities();

    Ref<Object> m_entityRoot;
    OrderedMap<std::int64_t, Ref<QuadTreeTestEntity>> m_entities;
};

// Builds the tree, and searches it at the press of a button.
class QuadTreeTestScene : public Component {
public:
    struct SearchData {
        static void describe(Fields<SearchData>& f);

        std::vector<int> getSearchEntityIntTypes() const;

        Ref<QuadTreeTestEntity> source;
        // With both defaults, an entity of team A searches team B.
        eTeam searchTeam = eTeam::B;
        std::vector<eEntity> searchEntityTypes;
    };

    static void describe(Fields<QuadTreeTestScene>& f);

    // The virtual call reaches the initialize of whichever helper is the shared instance.
    void onCreated() override { QuadTreeHelper::instance()->initialize(); }
    void onSearchClosestTarget();

    const QuadTreeFindClosestResult& result() const { return m_result; }

private:
    SearchData m_searchData;
    QuadTreeFindClosestResult m_result;
};

} // namespace Game
