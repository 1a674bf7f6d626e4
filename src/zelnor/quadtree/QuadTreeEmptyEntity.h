#pragma once

#include "zelnor/common/IntKey.h"
#include "zelnor/quadtree/IQuadTreeEntity.h"

namespace Zelnor {

// Stands for a bare position in a search that wants a thing to start from.
class QuadTreeEmptyEntity : public IQuadTreeEntity {
public:
    std::string name() const override { return "QuadTreeEmptyEntity"; }
    std::int64_t uuid() const override { return 0; }
    int team() const override { return m_team; }
    void setTeam(IntKey team) { m_team = team; }
    int type() const override { return m_type; }
    void setType(IntKey type) { m_type = type; }
    bool isDead() const override { return false; }
    bool isMaxTargeted() const override { return false; }
    Vec3 position() const override { return m_position; }
    void setPosition(Vec3 position) override { m_position = position; }

private:
    int m_team = 0;
    int m_type = 0;
    Vec3 m_position;
};

} // namespace Zelnor
