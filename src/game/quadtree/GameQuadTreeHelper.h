#pragma once

#include "zelnor/quadtree/QuadTreeHelper.h"

namespace Game {
using namespace Zelnor;

// The battle's quadtree: every team and entity type, and the search for the nearest way point.
class GameQuadTreeHelper : public QuadTreeHelper {
public:
    static Ref<GameQuadTreeHelper> getInstance() { return QuadTreeHelper::getInstance<GameQuadTreeHelper>(); }

    void initialize() override;
    std::vector<int> getTeams() const override;
    std::vector<int> getEntityTypes() const override;
    IQuadTreeEntity* getEntity(std::int64_t uuid) const override;

    void initStage() { clearAllNodeDatas(); }

    // The map point id, or 0 without way points. One in the same cell wins over a nearer one next door.
    int searchClosestWayPointId(const IQuadTreeEntity& srcEntity) const;
    int searchClosestWayPointId(Vec3 position) const;
    bool isEqualCoord(Vec2 p1, Vec2 p2) const;
};

} // namespace Game
