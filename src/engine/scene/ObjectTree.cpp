/*
 * Keeps the object hierarchy, in which a parent owns its children and each child knows its parent
 * and its slot in the parent's list. Leaving a parent empties the slot without shifting the
 * siblings, so loops skip nulls and index work closes the gaps first. A move to another parent
 * runs through leaveParent() and then adopt(). Lookups by path search these lists, either child by
 * child or by nearest name.
 */
#include "engine/scene/Object.h"
#include "engine/scene/UiRect.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {

Object& Object::adopt(std::unique_ptr<Object> child) {
    child->m_parent = this;
    child->m_slot = m_children.size();
    child->markMoved();
    return *m_children.emplace_back(std::move(child));
}

// Needs a parent. The result is the sole owner of the object, so dropping it destroys the object.
std::unique_ptr<Object> Object::leaveParent() {
    Object& parent = *std::exchange(m_parent, nullptr);
    auto self = std::move(parent.m_children[m_slot]);
    // The list is compacted once more than half of it is empty: of 4 slots, the third to empty
    // triggers it, as 3 * 2 > 4. This spares most removals the renumbering.
    if (++parent.m_emptySlots * 2 > std::ssize(parent.m_children))
        parent.closeEmptySlots();
    return self;
}

// The order of the children stays, but their slots shift, and leaveParent() would take the wrong
// child if they were not renumbered.
void Object::closeEmptySlots() const {
    std::erase(m_children, nullptr);
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->m_slot = i;
    m_emptySlots = 0;
}

// A null parent stands for the world's root.
void Object::setParent(Ref<Object> parent, bool keepWorldPose) {
    Object& target = parent ? *parent : service<World>().root();
    if (&target == m_parent)
        return;
    // This also refuses the object itself, which isWithin() counts as its own ancestor. A cycle
    // would make every walk up the parents endless, so the test comes before anything is detached.
    if (target.isWithin(*this))
        fail("{} cannot become a child of {}", path(), target.path());

    // The world pose is read while the old parent is still in place, since it is computed through
    // that parent.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    target.adopt(leaveParent());
    // Anchors are relative to the parent's rect, so the new parent calls for a new position and
    // size.
    if (m_rect)
        m_rect->place();
    if (keepWorldPose) {
        // Under a parent scaled to nothing no local scale can keep the pose; the old one is right once it has grown.
        const Vec3 parentScale = target.worldScale();
        // Chosen per axis: a world scale of 6 under a parent of scale 2 gives a local 3. The
        // product is 0 if either scale is, and the local scale then stays.
        setLocalScale(glm::mix(oldScale / parentScale, m_localScale, glm::equal(parentScale * oldScale, Vec3(0))));
        setRotation(oldRotation);
        setPosition(oldPosition);
    }
    settle();
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> refs;
    for (const auto& child : m_children)
        if (child)
            refs.emplace_back(*child);
    return refs;
}

int Object::siblingIndex() const {
    if (!m_parent)
        return 0;
    // The slot may count empty ones before it, so it is an index among the siblings only after
    // they are closed.
    m_parent->closeSlots();
    return static_cast<int>(m_slot);
}

void Object::setSiblingIndex(int index) {
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    const int from = siblingIndex();
    const int to = std::clamp(index, 0, m_parent->childCount() - 1);
    // Rotating shifts the siblings in between by one and keeps their order: moving index 3 to 1
    // turns A B C D into A D B C. Slots outside that range stay valid.
    if (to < from)
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    else
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    for (int i = std::min(from, to); i <= std::max(from, to); ++i)
        siblings[i]->m_slot = static_cast<std::size_t>(i);
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->isWithin(ancestor));
}

std::string Object::path() const {
    return parentPointer() ? m_parent->path() + "/" + m_name : m_name;
}

Ref<Object> Object::find(std::string_view path) const {
    // Each name must be a direct child here. The first match is final: if the rest of the path is
    // not below it, a later sibling of the same name is not tried.
    const auto slash = path.find('/');
    for (const auto& child : m_children)
        if (child && child->m_name == path.substr(0, slash))
            return slash == path.npos ? Ref<Object>(*child) : child->find(path.substr(slash + 1));
    return {};
}

Object* Object::findNearest(std::string_view name) {
    if (name == ".")
        return this;
    for (std::vector<Object*> level{this}; !level.empty();) {
        std::vector<Object*> below;
        for (const Object* object : level)
            for (const auto& child : object->m_children)
                if (child)
                    below.push_back(child.get());
        // The whole level is counted before one is picked, so two equally near namesakes are an
        // error and not settled by sibling order. Namesakes further down go unnoticed.
        const auto matches = std::ranges::count(below, name, &Object::m_name);
        if (matches > 1)
            fail("several objects below \"{}\" are named \"{}\"", m_name, name);
        if (matches == 1)
            return *std::ranges::find(below, name, &Object::m_name);
        level = std::move(below);
    }
    return nullptr;
}

// Each name may skip levels, so "a/b" finds a "b" at any depth below "a".
Object& Object::resolveBelow(std::string_view path) {
    Object* found = this;
    for (const std::string_view name : split(path, '/'))
        if (!(found = found->findNearest(name)))
            fail("there is no object \"{}\"", path);
    return *found;
}

Object& Object::resolve(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // The search widens from this object's descendants to the object itself, then repeats from
    // each ancestor. Only the first name decides the scope: if the rest is missing below that
    // match, resolveBelow() fails and no wider scope is tried.
    for (Object* scope = this; scope; scope = scope->parentPointer()) {
        Object* found = scope->findNearest(first);
        if (!found && scope->m_name == first)
            found = scope;
        if (found)
            return slash == path.npos ? *found : found->resolveBelow(path.substr(slash + 1));
    }
    fail("there is no object \"{}\"", path);
}

Object& Detail::resolveFrom(Object* owner, std::string_view path) {
    if (!owner)
        fail("\"{}\": only a template can name an object", path);
    return owner->resolve(path);
}

} // namespace Engine
