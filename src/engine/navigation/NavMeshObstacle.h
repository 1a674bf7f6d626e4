#pragma once

#include "engine/navigation/NavShapes.h"
#include "engine/scene/Component.h"

namespace Engine {

// A box that is carved out of the navigation mesh while this is live and carving. It follows its object's position,
// scale and turn about z.
class NavMeshObstacle : public Component {
public:
    static void describe(Fields<NavMeshObstacle>& f);

    // Of all the obstacles that carve now, in the world.
    static std::vector<NavBox> carvedBoxes();

    Vec2 center() const { return m_center; }
    void setCenter(Vec2 center) { m_center = center; }
    Vec2 size() const { return m_size; }
    void setSize(Vec2 size) { m_size = size; }
    void setCarving(bool isCarving) { m_isCarving = isCarving; }

    void onEnabled() override;
    void onDisabled() override;

private:
    NavBox worldBox() const;

    Vec2 m_center{0};
    Vec2 m_size{1};
    bool m_isCarving = true;
};

} // namespace Engine
