/*
 * Gives a fixed map position the shape of a quadtree entity. A point becomes part of the tree in
 * initialize, which therefore needs the QuadTreeHelper instance to exist.
 */
#pragma once

#include "game/common/EntityEnums.h"
#include "zelnor/quadtree/QuadTreeHelper.h"

namespace Game {
using namespace Zelnor;

// A way point of the stage map, filed so that the nearest one to any place can be found.
class QuadTreeWayPoint : public IQuadTreeEntity {
public:
    void initialize(std::int64_t uuid, Vec3 position, int mapPointId) {
        m_uuid = uuid;
        m_position = position;
        m_mapPointId = mapPointId;
        // The index is reset before the update, so that a point initialized a second time does not
        // bring its old node along.
        setQuadTreeNodeIndex(-1);
        QuadTreeHelper::instance()->updateEntityPosition(*this);
    }

    int mapPointId() const { return m_mapPointId; }

    std::string name() const override { return "QuadTreeWayPoint"; }
    std::int64_t uuid() const override { return m_uuid; }
    int team() const override { return toInt(eTeam::Neutral); }
    int type() const override { return toInt(eEntity::WayPoint); }
    bool isDead() const override { return false; }
    bool isMaxTargeted() const override { return false; }
    Vec3 position() const override { return m_position; }
    // Changes only the stored position; the tree is not told until updateEntityPosition is called.
    void setPosition(Vec3 position) override { m_position = position; }

private:
    std::int64_t m_uuid = 0;
    Vec3 m_position;
    int m_mapPointId = 0;
};

} // namespace Game
