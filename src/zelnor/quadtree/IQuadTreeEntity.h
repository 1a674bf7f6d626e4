#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace Zelnor {
using namespace Engine;

// Whatever can be filed in the quadtree.
class IQuadTreeEntity {
public:
    virtual ~IQuadTreeEntity() = default;

    virtual std::string name() const = 0;
    // Never 0 for a real thing.
    virtual std::int64_t uuid() const = 0;
    virtual int team() const = 0;
    virtual int type() const = 0;
    virtual bool isDead() const = 0;
    // Whether it has as many attackers as it accepts.
    virtual bool isMaxTargeted() const = 0;
    virtual Vec3 position() const = 0;
    virtual void setPosition(Vec3 position) = 0;

    // The leaf it is filed in, or -1.
    int quadTreeNodeIndex() const { return m_quadTreeNodeIndex; }
    void setQuadTreeNodeIndex(int index) { m_quadTreeNodeIndex = index; }

private:
    int m_quadTreeNodeIndex = -1;
};

} // namespace Zelnor
