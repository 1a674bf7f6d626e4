#pragma once

#include "engine/animation/Channel.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Rig.h"

namespace Engine {

// The clips of one object tree. They are read once, for a template's prototype; its instances share the keys and get
// the channels remapped, so making one looks up no name.
struct BoundClips {
    struct Shared {
        std::vector<Clip> clips;
        SpriteTable sprites;
    };
    // Throws for an event's name that nothing would hear.
    using EventCheck = std::function<void(const std::string& name)>;

    // The clips of `own` add to those of `rig`, or replace them. Throws with the file and line of a mistake.
    static BoundClips read(Object& top, const Rig* rig, const Rig& own, const EventCheck& checkEvent);

    std::shared_ptr<const Shared> shared;
    std::vector<Channel> channels;
};

template <>
struct ValueTypeOf<BoundClips> : AssignedType<BoundClips> {
    static ValueTypeOf make() { return {}; }

    void copy(void* to, const void* from, const CloneMap* clones) const override;
};

} // namespace Engine
