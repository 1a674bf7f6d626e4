#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/UiRect.h"

#include <span>

namespace Engine {
class ClipPlayer;
class Collider;
class Drawable;
class Image;
class Label;
class ParticleEmitter;
struct Clip;
} // namespace Engine

namespace Zelnor {
using namespace Engine;
}

// Shared operations on objects, cameras, pictures and the pointer.
namespace Zelnor::GraphicHelper {

// Canvas positions.

// The anchored position in the safe area that shows a point of the world; far off for one behind the camera.
Vec2 worldToCanvasPosition(const Camera& camera, const UiRect& rtCanvas, const UiRect& rtSafeArea, Vec3 worldPosition);
void worldToCanvasPosition(const Camera& camera, const UiRect& rtCanvas, const UiRect& rtSafeArea, Vec3 worldPosition,
                           UiRect& setObject);
void setSafeAreaOffset(const UiRect& rtCanvas, const UiRect& rtSafeArea, Vec2& screenPoint);
// These two count from the canvas's centre.
Vec3 screenToCanvasPosition(const UiRect& rtCanvas, Vec2 screenPosition);
Vec3 viewportToCanvasPosition(const UiRect& rtCanvas, Vec2 viewportPosition);

// The look of what is disabled, from 0 (its own colours) to 1. Only the first holds the value to that range.
void setGrayScaleMaterial(Image& image, float value);
void setGrayScaleValue(Image& image, float value);

// Object trees.

// By instance id.
using LayerMap = std::unordered_map<int, int>;

// A null parent makes the child a top-level object, and resets nothing.
void setParent(Ref<Object> parent, Ref<Object> child, bool isResetLocalPosition = true,
               bool isResetLocalRotation = true, bool isResetLocalScale = true);
// For the object and all below it. The second gives back what the first has recorded.
void setLayer(Object& object, int layer, LayerMap* oldLayers = nullptr);
void setLayer(Object& object, const LayerMap& layers);
// Among the children, and among all descendants depth first.
Ref<Object> findInChildWithTag(const Object& object, std::string_view tag);
Ref<Object> findInChildsWithTag(const Object& object, std::string_view tag);
void destroyAllChilds(Object& object);

// Appends the T of each descendant, active or not.
template <class T>
void findInChilds(const Object& object, std::vector<Ref<T>>& finds) {
    for (const Ref<Object>& child : object.children()) {
        if (const Ref<T> found = child->get<T>())
            finds.push_back(found);
        findInChilds(*child, finds);
    }
}

// Animations and particles: null or 0 when there is none.

const Clip* findAnimation(const ClipPlayer& animator, std::string_view clipName);
const Clip* findAnimationContainClipName(const ClipPlayer& animator, std::string_view clipName);
float getAnimationLength(const ClipPlayer& animator, std::string_view clipName);
float getAnimationLengthContainClipName(const ClipPlayer& animator, std::string_view clipName);
float getParticlePlayTime(const ParticleEmitter& particleSystem);
float getParticlePlayTime(const std::vector<Ref<ParticleEmitter>>& particleSystems);

// Screenshots, files and downloads.

std::string getScreenShotFullPath(std::string_view filename);
// Saves a PNG at the end of the frame. The texture is null when the screen could not be read.
Routine coCaptureScreenShot(std::string fullPathFileName, std::function<void(Asset<Texture>)> callback = {});
void shareScreenShot(Ref<Component> owner, const std::string& title, const std::string& description,
                     const std::string& filename, bool needCapture, std::function<void()> callback);
void saveTextureInProject(const Texture& texture, std::string_view filename);
// Answers either a texture or an error.
Routine coDownloadTexture(std::string imageUrl, std::function<void(Asset<Texture>, const std::string& error)> callback);

// The pointer.

bool isPointerOverObject();
// The top-most object on the UI layer at a screen position.
Ref<Object> getIsPointerOverUI(Vec2 pointer);
bool isPointerOverUI(Vec2 pointer);
Ref<Object> findMousePickingObject();
// The point is zero on a miss. An empty tag accepts any.
bool getPickingPoint(const Camera& camera, Collider& collider, Vec3& point);
bool getPickingPoint(const Camera& camera, int layerMask, std::string_view tag, Vec3& point);
bool isPicking(const Camera& camera, Collider& collider);
// Answers at once.
void findHitPoint2D(Vec3 origin, Vec2 direction, float distance, std::string_view compareTag,
                    const std::function<void(bool isFound, Vec3 point)>& callback);

// Cameras.

bool isInCamera(const Camera& camera, const Object& object);
// In degrees. Cameras are orthographic and have no angle of their own, so the vertical one is given.
float getHorizontalFov(const Camera& camera, float verticalFov);
// Has the camera draw over the main one: before or after the other overlays.
void addOverlayCameraToStack(Camera& overlayCamera, bool isFirst = false);
void removeOverlayCameraToStack(Camera& overlayCamera);
void turnOnCameraCullingMask(Camera& camera, std::string_view layerName);
void turnOffCameraCullingMask(Camera& camera, std::string_view layerName);
void toggleCameraCullingMask(Camera& camera, std::string_view layerName);
int getLayerMask(const std::vector<int>& layers);

// Colours, sprites and texts.

// "FF8000"; black for a text that is not hexadecimal.
Color hexToColor(std::string_view hex);
std::string colorToHex(Color color);
Color randColor();
Asset<Sprite> texture2DToSprite(Asset<Texture> texture);
// The colours run in rows from the bottom left, which is also the pivot.
Asset<Sprite> colorToSprite(int width, int height, std::span<const Color> colors);
void setSortingOrder(Drawable& textMesh, int order);
// Sets the text, and scales the label down as far as keeps it from growing wider.
void setTextMeshAutoSize(Label& textMesh, std::string text);
// The room `str` would take in the label, at most the label's own, plus the margin.
Vec2 getTextPreferredSize(Label& text, std::string str, Vec2 margin);
// Changes the width.
void fitAspectRatioWithScreen(UiRect& rt);

} // namespace Zelnor::GraphicHelper
