/*
 * Works on object trees and looks up the lengths of animations and particles. The tree functions
 * recurse through the children: the layer functions change the object given as well, while the tag
 * searches test only what lies below it. The length functions build on the find functions and turn
 * a missing clip into 0, so callers need no null check.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/render/world/ParticleEmitter.h"
#include "zelnor/common/Logx.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Zelnor::GraphicHelper {

namespace {

// Tests a child, then all below it, then the next child. If A holds a tagged B, and A's sibling C
// is tagged too, a deep search returns B and a shallow one C.
Ref<Object> findTagged(const Object& object, std::string_view tag, bool isDeep) {
    for (const Ref<Object>& child : object.children()) {
        if (child->tag() == tag)
            return child;
        if (const Ref<Object> found = isDeep ? findTagged(*child, tag, true) : nullptr)
            return found;
    }
    return {};
}

float lengthOf(const Clip* clip) {
    return clip ? clip->length : 0;
}

} // namespace

void setParent(Ref<Object> parent, Ref<Object> child, bool isResetLocalPosition, bool isResetLocalRotation,
               bool isResetLocalScale) {
    child->setParent(parent);
    if (!parent)
        return;
    // The resets come after the change of parent, as local values count from the new one.
    if (isResetLocalPosition)
        child->setLocalPosition(Vec3(0));
    // The identity rotation: w comes first, then x, y and z.
    if (isResetLocalRotation)
        child->setLocalRotation(Quat(1, 0, 0, 0));
    if (isResetLocalScale)
        child->setLocalScale(Vec3(1));
}

void setLayer(Object& object, int layer, LayerMap* oldLayers) {
    // Recorded before the change. emplace keeps an entry that exists, so a second call with the
    // same map does not lose the first layer: after 0, 5 and 8 the map still holds 0.
    if (oldLayers)
        oldLayers->emplace(object.instanceId(), object.layer());
    object.setLayer(layer);
    for (int i = 0; i < object.childCount(); ++i)
        setLayer(object.child(i), layer, oldLayers);
}

void setLayer(Object& object, const LayerMap& layers) {
    // An object that was not recorded, such as a child added since, keeps its layer, but its
    // children are still visited.
    if (const auto recorded = layers.find(object.instanceId()); recorded != layers.end())
        object.setLayer(recorded->second);
    for (int i = 0; i < object.childCount(); ++i)
        setLayer(object.child(i), layers);
}

Ref<Object> findInChildWithTag(const Object& object, std::string_view tag) {
    Logx::assertTrue(!tag.empty(), "tag is null or empty");
    return findTagged(object, tag, false);
}

Ref<Object> findInChildsWithTag(const Object& object, std::string_view tag) {
    Logx::assertTrue(!tag.empty(), "tag is null or empty");
    return findTagged(object, tag, true);
}

void destroyAllChilds(Object& object) {
    // Goes from the last to the first, so that the indices still to come stay valid even if a
    // child leaves the list when destroyed.
    for (int i = object.childCount() - 1; i >= 0; --i)
        object.child(i).destroy();
}

const Clip* findAnimation(const ClipPlayer& animator, std::string_view clipName) {
    Logx::assertTrue(!clipName.empty(), "clipName is null or empty");
    return animator.findClip(clipName);
}

const Clip* findAnimationContainClipName(const ClipPlayer& animator, std::string_view clipName) {
    Logx::assertTrue(!clipName.empty(), "clipName is null or empty");
    // The first match in the player's order wins, and upper and lower case differ.
    for (const Clip& clip : animator.clips())
        if (clip.name.find(clipName) != std::string::npos)
            return &clip;
    return nullptr;
}

float getAnimationLength(const ClipPlayer& animator, std::string_view clipName) {
    return lengthOf(findAnimation(animator, clipName));
}

float getAnimationLengthContainClipName(const ClipPlayer& animator, std::string_view clipName) {
    return lengthOf(findAnimationContainClipName(animator, clipName));
}

float getParticlePlayTime(const ParticleEmitter& particleSystem) {
    return particleSystem.playTime();
}

float getParticlePlayTime(const std::vector<Ref<ParticleEmitter>>& particleSystems) {
    // The emitters are taken to play together, so the longest one counts; an empty list gives 0.
    // The entries must not be null.
    float longest = 0;
    for (const Ref<ParticleEmitter>& particles : particleSystems)
        longest = std::max(longest, getParticlePlayTime(*particles));
    return longest;
}

} // namespace Zelnor::GraphicHelper
