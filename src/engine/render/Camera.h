#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace Engine {

// An orthographic camera that looks along its object's forward axis. Cameras draw in ascending order of depth.
class Camera : public Component {
public:
    static void describe(Fields<Camera>& f);
    // The live camera of the object tagged "MainCamera".
    static Ref<Camera> main() { return withTag("MainCamera"); }
    static Ref<Camera> withTag(std::string_view tag);
    // The live ones, in drawing order.
    static std::vector<Ref<Camera>> all();

    IVec2 pixelSize() const;
    float aspect() const;
    // The width and height of what it sees, in world units.
    Vec2 viewSize() const { return Vec2(aspect(), 1) * (2 * orthographicSize); }

    // The vertical angle, in degrees, under which the view of the plane through the world's origin appears.
    float fieldOfView() const;
    void setFieldOfView(float degrees);

    // A viewport point runs from (0, 0) at the bottom left to (1, 1), a screen point is in pixels from the bottom
    // left; z of both is the distance in front of the camera.
    Vec3 worldToViewport(Vec3 world) const;
    Vec3 viewportToWorld(Vec3 viewport) const;
    Vec3 worldToScreen(Vec3 world) const { return worldToViewport(world) * Vec3(pixelSize(), 1); }
    Vec3 screenToWorld(Vec3 screen) const { return viewportToWorld(screen / Vec3(pixelSize(), 1)); }
    // As a DrawList wants it, with y down.
    Mat4 worldToPixels() const;

    // Half the height of the view.
    float orthographicSize = 5;
    int depth = 0;
    int cullingMask = ~0;
    // An overlay draws on what is there; any other camera clears its target first.
    bool isOverlay = false;
    Color background{0, 0, 0, 1};
    // Null for the screen.
    std::shared_ptr<const Texture> target;

private:
    void onEnabled() override;
    void onDisabled() override;
};

} // namespace Engine
