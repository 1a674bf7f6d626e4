#pragma once

#include "engine/picking/Shapes.h"
#include "zelnor/camera/PanningZoomingCamera.h"
#include "zelnor/value/Ranges.h"

namespace Zelnor {

// Zooms by its orthographic size and keeps its view inside a rectangle. The rig's z never changes.
class PanningZoomingCamera2D : public PanningZoomingCamera {
public:
    static void describe(Fields<PanningZoomingCamera2D>& f);

    void setDestPanPosition(Vec3 position) override;
    void setDestOrthographicSize(float size) { m_destOrthographicSize = m_orthogonalSizeRange.clamp(size); }

    fMinMax orthogonalSizeRange() const { return m_orthogonalSizeRange; }
    fSize cameraViewSize() const { return m_cameraViewSize; }
    fSize getCameraSize() const { return viewSizeAt(getCamera()->orthographicSize); }
    // Around the destination.
    fRect2D getCameraViewBoundary() const;

    const fRect2D& boundary() const { return m_boundary; }
    void setBoundary(const fRect2D& boundary) { m_boundary = boundary; }
    // From the collider's size and offset; its object's pose does not count.
    void setBoundary();
    float getBoundaryWidth() const { return m_boundary.maxx - m_boundary.minx; }
    float getBoundaryHeight() const { return m_boundary.maxy - m_boundary.miny; }

    void onCreated() override;

protected:
    void initCamera() override;
    float unitsPerPixel() const override;
    // A view that is too large keeps to the right and the top edge.
    void checkBoundary(Vec3& position) const override;
    void setZoomCamera(float offset) override;
    void smoothZoom(float& velocity, float maxSpeed, float dt) override;

    void setCameraViewSize() { m_cameraViewSize = getCameraSize(); }
    // Whether it may zoom out to a view of that size. By default the view has to fit the boundary.
    virtual bool mayZoomOutTo(fSize view) const;

private:
    fSize viewSizeAt(float size) const { return {2 * size * getCamera()->aspect(), 2 * size}; }

    fMinMax m_orthogonalSizeRange{7, 12};
    Ref<RectCollider> m_boundaryCollider;
    float m_destOrthographicSize = 0;
    fSize m_cameraViewSize;
    fRect2D m_boundary;
};

} // namespace Zelnor
