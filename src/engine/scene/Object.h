#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LazyPose.h"

#include <unordered_map>

namespace Engine {

class UiRect;

// Render layers, one bit each of a camera's or a query's mask. An object with a rect starts on UI.
NAMED_ENUM(eLayer, Default = 0, Ground = 3, UI = 5, Preview = 6);

// A node of the scene tree, owned by its parent. Hold it through a Ref.
class alignas(BlockPool::lineSize) Object final : public Referent {
public:
    static Ref<Object> create(std::string name, Ref<Object> parent = {});
    // The top of a tree outside the world, where nothing is ever active.
    static std::unique_ptr<Object> makePrototype(std::string name);
    ~Object() override;

    // A deep copy with the same local pose, whose inner references point into the copy.
    Ref<Object> instantiate(Ref<Object> parent = {}) const;
    // At the end of the frame, with all below it.
    void destroy();
    // Whether destroy() has been called on it or on an object above it.
    bool isDoomed() const { return m_isDoomed || (m_parent && m_parent->isDoomed()); }
    // Lets the top-level object above this one survive scene loads.
    void keepAcrossScenes();

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }
    bool isInMask(int layerMask) const { return layerMask >> (m_layer & 31) & 1; }
    int instanceId() const { return m_instanceId; }

    // Whether it and all above it are switched on.
    bool isActive() const { return m_isActive; }
    bool isActiveSelf() const { return m_isActiveSelf; }
    void setActive(bool isActive);

    // The tree.
    Ref<Object> parent() const { return parentPointer(); }
    // Null makes it a top-level object. It becomes the last child.
    void setParent(Ref<Object> parent, bool keepWorldPose = true);
    int childCount() const { return static_cast<int>(m_children.size()) - m_emptySlots; }
    Object& child(int index) const {
        closeSlots();
        return *m_children.at(index);
    }
    // A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Object>> children() const;
    int siblingIndex() const;
    // Clamped, so that a large index means last.
    void setSiblingIndex(int index);
    // True for itself too.
    bool isWithin(const Object& ancestor) const;
    // The names from the top, joined by "/".
    std::string path() const;
    // By the exact path of names below this object.
    Ref<Object> find(std::string_view path) const;
    // As templates name objects: each name of the path is the nearest descendant so named, and "." is this object.
    // Throws when there is none, or two equally near.
    Object& resolveBelow(std::string_view path);
    // The same, but a first name that is not below this object is sought below each ancestor in turn.
    Object& resolve(std::string_view path);

    // Components.
    template <class T>
    Ref<T> add() {
        return static_cast<T&>(add(Detail::componentTypeOf<T>));
    }
    Component& add(const ComponentType& type);
    int componentCount() const { return static_cast<int>(m_components.size()); }
    Component& component(int index) const { return *m_components.at(index); }
    // The first component that is a T; T may be an interface.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : m_components)
            if (const Ref<T> found = Ref<Component>(*component).as<T>())
                return found;
        return {};
    }
    // These two start with the object itself and go depth first, skipping children that are switched off unless asked.
    template <class T>
    Ref<T> getInChildren(bool includeInactive = false) const {
        Ref<T> found = get<T>();
        for (std::size_t i = 0; !found && i < m_children.size(); ++i)
            if (m_children[i] && (includeInactive || m_children[i]->m_isActiveSelf))
                found = m_children[i]->getInChildren<T>(includeInactive);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> getAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        for (Component* component : componentsOfTree(includeInactive))
            if (const Ref<T> found = Ref<Component>(component).as<T>())
                all.push_back(found);
        return all;
    }
    // Starts with the object itself.
    template <class T>
    Ref<T> getInParents() const {
        const Ref<T> found = get<T>();
        return found || !m_parent ? found : m_parent->getInParents<T>();
    }

    // The pose relative to the parent.
    Vec3 localPosition() const { return posed().m_localPosition; }
    void setLocalPosition(Vec3 position);
    Quat localRotation() const { return posed().m_localRotation; }
    void setLocalRotation(Quat rotation);
    Vec3 localEulerAngles() const { return toEuler(localRotation()); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    Vec3 localScale() const { return posed().m_localScale; }
    void setLocalScale(Vec3 scale);

    // The pose in the world.
    Vec3 position() const;
    // Starts fetching the lines of the parent that position() reads, for a loop over many objects. Read the object
    // itself only once it is at hand.
    void prefetchParent() const {
        __builtin_prefetch(m_parent);
        __builtin_prefetch(reinterpret_cast<const char*>(m_parent) + BlockPool::lineSize);
    }
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    // The product of the local scales; exact unless a turned child lies under an unevenly scaled parent.
    Vec3 worldScale() const;
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    const Mat4& localToWorld() const;
    Vec3 toWorld(Vec3 localPoint) const { return localToWorld() * Vec4(localPoint, 1); }
    // Along an axis scaled to nothing the answer is 0.
    Vec3 toLocal(Vec3 worldPoint) const;

    // UI objects have a rect (UiRect.h), which then decides x and y of the local position.
    bool hasRect() const { return m_rect != nullptr; }
    // Throws without one.
    UiRect& rect() const;
    UiRect& addRect();

private:
    friend class Component;
    friend class LazyPose;
    friend class UiRect;
    friend class World;

    explicit Object(std::string name);
    Object* parentPointer() const { return m_parent && !m_parent->m_isWorldRoot ? m_parent : nullptr; }
    Object& adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> leaveParent();
    void closeSlots() const {
        if (m_emptySlots > 0)
            closeEmptySlots();
    }
    void closeEmptySlots() const;
    Component& attach(const ComponentType& type);
    Object* findNearest(std::string_view name);
    std::vector<Component*> componentsOfTree(bool includeInactive) const;
    void collectComponents(std::vector<Component*>& found, bool includeInactive) const;
    std::unique_ptr<Object> clone() const;
    std::unique_ptr<Object> cloneStructure(CloneMap& clones) const;
    void cloneFields(Object& copy, const CloneMap& clones) const;
    // Brings isActive() of the tree up to date, then calls the hooks that this makes due.
    void settle();
    void markActive(std::vector<Component*>& affected);
    void markMoved();
    const Object& posed() const {
        if (m_lazyPose)
            m_lazyPose->catchUp();
        return *this;
    }

    // Laid out by cache lines, as a frame reads the first two of many objects: the tree and the local position in
    // the first (after the vtable and identity), the world matrix in the second, the rest after.
    Object* m_parent = nullptr;
    LazyPose* m_lazyPose = nullptr;
    mutable bool m_isMatrixStale = true;
    bool m_isActiveSelf = true;
    bool m_isActive = false;
    bool m_isDoomed = false;
    bool m_isDying = false;
    bool m_isKept = false;
    bool m_isWorldRoot = false;
    mutable int m_emptySlots = 0;
    Vec3 m_localPosition{0};
    std::unique_ptr<UiRect> m_rect;
    mutable Mat4 m_localToWorld{1};
    Quat m_localRotation{1, 0, 0, 0};
    Vec3 m_localScale{1};
    // Leaving a parent empties a slot instead of moving the siblings after it, so that it costs the same however many
    // there are. The slots close before a child is next reached by its place, and once they are half of them.
    mutable std::vector<std::unique_ptr<Object>> m_children;
    // Its place in its parent's slots.
    mutable std::size_t m_slot = 0;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    int m_instanceId;
    std::string m_name;
    std::string m_tag;
};

// The originals of one instantiation and their copies.
class CloneMap {
public:
    void add(const Referent& original, Referent& copy) { m_copies.emplace(&original, &copy); }

    template <class T>
    Ref<T> remap(Ref<T> original) const {
        const auto found = m_copies.find(dynamic_cast<const Referent*>(original.get()));
        return found == m_copies.end() ? original : Ref<Referent>(found->second).template as<T>();
    }

private:
    std::unordered_map<const Referent*, Referent*> m_copies;
};

namespace Detail {
Object& resolveFrom(Object* owner, std::string_view path);
}

// A reference field is spelt as the name of an object (see Object::resolve), or "" for none.
template <class T>
struct ValueTypeOf<Ref<T>> : AssignedType<Ref<T>> {
    static ValueTypeOf make() { return {}; }

    void parse(void* value, std::string_view path, Object* owner) const override {
        Ref<T>& ref = this->as(value);
        if (path.empty())
            ref = {};
        else if constexpr (std::is_same_v<T, Object>)
            ref = Detail::resolveFrom(owner, path);
        else if (!(ref = Detail::resolveFrom(owner, path).get<T>()))
            fail("\"{}\" has no {}", path, typeName(typeid(T)));
    }
    void copy(void* to, const void* from, const CloneMap* clones) const override {
        this->as(to) = clones ? clones->remap(this->as(from)) : this->as(from);
    }
};

} // namespace Engine
