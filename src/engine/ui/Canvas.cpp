/*
 * Keeps screen canvases fitted to the camera that sees them, or to the window when there is none.
 * Enabled canvases are listed in a service, which fitAll goes through. Fitting sizes the rect
 * first, since the scale is derived from that size, and then turns and places it in front of the
 * camera. Canvases in the world or inside another canvas are left alone.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/UiRect.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr float distanceFromCamera = 1;

struct LiveCanvases {
    std::vector<Ref<Canvas>> list;
};

// While a scene is being created its cameras may not be live yet.
Ref<Camera> findTaggedCamera() {
    for (const char* tag : {"UICamera", "MainCamera"})
        if (const Ref<Object> tagged = service<World>().findByTag(tag); tagged && tagged->get<Camera>())
            return tagged->get<Camera>();
    return {};
}

} // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(SafeArea);

void Canvas::describe(Fields<Canvas>& f) {
    f("isInWorld", &Canvas::isInWorld)("camera", &Canvas::camera)("match", &Canvas::match);
}

void Canvas::fitAll() {
    for (const Ref<Canvas>& canvas : service<LiveCanvases>().list)
        canvas->fit();
}

Ref<Camera> Canvas::viewer() const {
    const Ref<Camera> chosen = camera ? camera : Camera::withTag("UICamera");
    return chosen ? chosen : Camera::main();
}

bool Canvas::isSeenBy(const Camera& other) const {
    return isInWorld ? Drawable::isSeenBy(other) : viewer().get() == &other;
}

void Canvas::onEnabled() {
    object().addRect();
    service<LiveCanvases>().list.emplace_back(this);
    fitTo(camera ? camera : findTaggedCamera());
}

void Canvas::onDisabled() {
    std::erase(service<LiveCanvases>().list, Ref(this));
}

Vec2 Canvas::sizeFor(Vec2 pixels) const {
    const Vec2 scales = pixels / referenceSize;
    // The exponent blends the two scales. For 1920 by 1080 they are 1.5 and 1.35: a match of 0
    // gives 1280 by 720, while 1 gives about 1422 by 800, as does no match here, since it takes
    // the smaller scale.
    return pixels / (match ? scales.x * std::pow(scales.y / scales.x, *match) : std::min(scales.x, scales.y));
}

void Canvas::fitTo(Ref<Camera> seenBy) {
    Object& self = object();
    const Ref<Object> parent = self.parent();
    if (isInWorld || (parent && parent->getInParents<Canvas>()))
        return;

    const Vec2 size = sizeFor(seenBy ? seenBy->pixelSize() : service<Screen>().size);
    self.rect().setSize(size);
    const float height = seenBy ? seenBy->viewSize().y : referenceSize.y / unitsPerWorldUnit;
    // The parent's scale is divided out because this one is local. A view 10 units high and a
    // canvas 800 high give 0.0125.
    const Vec3 scale = Vec3(height / size.y) / (parent ? parent->worldScale() : Vec3(1));
    // Setting a pose makes every matrix below it stale, so only what differs is set.
    if (scale != self.localScale())
        self.setLocalScale(scale);
    if (!seenBy)
        return;
    if (seenBy->object().rotation() != self.rotation())
        self.setRotation(seenBy->object().rotation());
    if (const Vec3 position = seenBy->viewportToWorld({self.rect().pivot(), distanceFromCamera});
        position != self.position())
        self.setPosition(position);
}

} // namespace Engine
