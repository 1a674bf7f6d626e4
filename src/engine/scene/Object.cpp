/*
 * Creates, copies, switches and dooms the nodes of the scene tree. create() and instantiate()
 * first hang the finished node under its parent, or under the world's root, and only then call
 * settle(), which works out what is active and lets the components run their hooks. destroy() just
 * marks the object and queues it with the World.
 */
#include "engine/scene/Object.h"

#include "engine/scene/UiRect.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

struct InstanceIds {
    int last = 0;
};

} // namespace

Object::Object(std::string name) : m_instanceId(++service<InstanceIds>().last), m_name(std::move(name)) {}

Object::~Object() = default;

std::unique_ptr<Object> Object::makePrototype(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

Ref<Object> Object::create(std::string name, Ref<Object> parent) {
    Object& object = (parent ? *parent : service<World>().root()).adopt(makePrototype(std::move(name)));
    object.settle();
    return object;
}

Ref<Object> Object::instantiate(Ref<Object> parent) const {
    Object& copy = (parent ? *parent : service<World>().root()).adopt(clone());
    // Placed before settle(), so that the rect is ready when the first hooks run.
    if (copy.m_rect)
        copy.m_rect->place();
    copy.settle();
    return copy;
}

std::unique_ptr<Object> Object::clone() const {
    CloneMap clones;
    // Two passes are needed: a field may refer to an object or component anywhere in the tree, so
    // every copy must be in the map before the first field is remapped.
    auto copy = cloneStructure(clones);
    cloneFields(*copy, clones);
    return copy;
}

std::unique_ptr<Object> Object::cloneStructure(CloneMap& clones) const {
    auto copy = makePrototype(m_name);
    clones.add(*this, *copy);
    copy->m_tag = m_tag;
    copy->m_layer = m_layer;
    copy->m_isActiveSelf = m_isActiveSelf;
    // The getters let a pending LazyPose write its pose first; the members of this object could
    // still hold the old one.
    copy->m_localPosition = localPosition();
    copy->m_localRotation = localRotation();
    copy->m_localScale = localScale();
    if (m_rect)
        copy->m_rect = std::make_unique<UiRect>(*copy, *m_rect);
    for (const auto& component : m_components)
        clones.add(*component, copy->attach(component->componentType()));
    // Emptied slots are skipped, so the copy's children are packed. cloneFields() still pairs them
    // rightly, since child() closes the original's slots before it indexes.
    for (const auto& child : m_children)
        if (child)
            copy->adopt(child->cloneStructure(clones));
    return copy;
}

void Object::cloneFields(Object& copy, const CloneMap& clones) const {
    for (int i = 0; i < componentCount(); ++i) {
        Component& from = component(i);
        copy.component(i).m_isEnabled = from.m_isEnabled;
        from.fieldList().copy(copy.component(i).fieldOwner(), from.fieldOwner(), &clones);
    }
    for (int i = 0; i < childCount(); ++i)
        child(i).cloneFields(copy.child(i), clones);
}

void Object::destroy() {
    m_isDoomed = true;
    service<World>().m_doomedObjects.emplace_back(this);
}

void Object::keepAcrossScenes() {
    // The mark belongs on the top-level object, so the call climbs until parentPointer() is null,
    // which it also is directly below the world's root.
    if (Object* above = parentPointer())
        above->keepAcrossScenes();
    else
        m_isKept = true;
}

void Object::setActive(bool isActive) {
    if (isActive != std::exchange(m_isActiveSelf, isActive))
        settle();
}

void Object::settle() {
    // The flags of the whole tree are brought up to date before any hook runs, so a hook does not
    // meet a half-switched tree. Collecting the components first also keeps hooks that add or move
    // children from disturbing the walk.
    std::vector<Component*> affected;
    markActive(affected);
    for (Component* component : affected)
        component->settle();
}

void Object::markActive(std::vector<Component*>& affected) {
    // A node without a parent comes out inactive, which keeps a prototype's components from
    // running their hooks.
    const bool isActive = m_isActiveSelf && !m_isDying && m_parent && m_parent->m_isActive;
    // If this node's state stays the same, so does that of all below it, and the walk can end
    // here. Switching an object under an inactive parent therefore calls no hooks.
    if (isActive == std::exchange(m_isActive, isActive))
        return;
    for (const auto& component : m_components)
        affected.push_back(component.get());
    for (const auto& child : m_children)
        if (child)
            child->markActive(affected);
}

// Calls no hooks, which lets cloneStructure() attach components whose fields are not filled in
// yet; add() settles at once.
Component& Object::attach(const ComponentType& type) {
    Component& component = *m_components.emplace_back(type.create());
    component.m_object = this;
    component.m_type = &type;
    return component;
}

Component& Object::add(const ComponentType& type) {
    Component& component = attach(type);
    component.settle();
    return component;
}

std::vector<Component*> Object::componentsOfTree(bool includeInactive) const {
    std::vector<Component*> found;
    collectComponents(found, includeInactive);
    return found;
}

void Object::collectComponents(std::vector<Component*>& found, bool includeInactive) const {
    for (const auto& component : m_components)
        found.push_back(component.get());
    // Only children are tested, so the object that the search starts from is included even when it
    // is switched off.
    for (const auto& child : m_children)
        if (child && (includeInactive || child->m_isActiveSelf))
            child->collectComponents(found, includeInactive);
}

UiRect& Object::rect() const {
    if (!m_rect)
        fail("{} has no rect", path());
    return *m_rect;
}

UiRect& Object::addRect() {
    if (!m_rect) {
        m_rect = std::make_unique<UiRect>(*this);
        m_rect->followObject();
        m_rect->place();
        // A layer that was already chosen is kept; only the default one is replaced.
        if (m_layer == toInt(eLayer::Default))
            m_layer = toInt(eLayer::UI);
    }
    return *m_rect;
}

} // namespace Engine
