#pragma once

#include "engine/assets/Resources.h"

namespace Engine {

// Clips as they are written (docs/animation.md): a shared asset, or the <clips> of one component. They get their
// meaning when they are read for one object tree.
struct Rig {
    static Asset<Rig> load(const std::string& path);
    // From a <Rig> or <clips> element.
    void addClips(const XmlNode& node);
    // Replaces an earlier clip of that name.
    void addClip(const XmlNode& clip);

    std::vector<XmlNode> clips;
    // The objects that a figure may lack.
    std::vector<std::string> optionalBones;
};

// A template adds to the clips of the one it includes.
template <>
struct ValueTypeOf<Rig> : AssignedType<Rig> {
    static ValueTypeOf make() { return {}; }

    void readXml(void* value, const XmlNode& node, Object*) const override { as(value).addClips(node); }
};

} // namespace Engine
