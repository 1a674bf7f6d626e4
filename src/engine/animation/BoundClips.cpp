/*
 * Turns the XML clips of a rig and of a player into clips bound to one object tree. ClipReader
 * walks clips, then tracks and events, and gives each keyed property one channel index that all
 * clips of the tree share. Keys, events and sprites go into a shared block that copies of
 * BoundClips point to, while each copy has its own channel list. Mistakes in names, times or
 * duplicate keys throw during reading, so playback does not check them again.
 */
#include "engine/animation/BoundClips.h"

namespace Engine {
namespace {

// Looks through all levels below the object, but not at the object itself.
bool hasBelow(const Object& object, std::string_view name) {
    return std::ranges::any_of(object.children(),
                               [&](Ref<Object> child) { return child->name() == name || hasBelow(*child, name); });
}

template <class T>
T attributeOr(const XmlNode& node, std::string_view name, T fallback) {
    const auto text = node.find(name);
    return text ? parseValue<T>(*text) : fallback;
}

class ClipReader {
public:
    ClipReader(Object& top, Rig rig, const BoundClips::EventCheck& checkEvent)
        : m_top(top), m_rig(std::move(rig)), m_checkEvent(checkEvent) {}

    BoundClips read() {
        for (const XmlNode& node : m_rig.clips)
            m_shared.clips.push_back(node.blame([&] { return readClip(node); }));
        // Both members are moved out, so a reader can read only once.
        return {std::make_shared<BoundClips::Shared>(std::move(m_shared)), std::move(m_channels)};
    }

private:
    Clip readClip(const XmlNode& node) {
        node.allowOnly({"name", "length", "loop", "ease", "motion", "next"});
        Clip clip{.name = std::string(node.require("name")),
                  .length = attributeOr(node, "length", 0.f),
                  .isLoop = attributeOr(node, "loop", false),
                  .motions = attributeOr(node, "motion", std::vector<int>()),
                  .next = attributeOr(node, "next", std::string())};
        if (clip.length < 0)
            fail("the length is negative");
        // Compared with the XML nodes rather than the clips read so far, so a clip may be followed
        // by a later one or by itself.
        if (!clip.next.empty() &&
            std::ranges::none_of(m_rig.clips, [&](const XmlNode& other) { return other.require("name") == clip.next; }))
            fail("there is no clip \"{}\"", clip.next);

        // An ease is inherited downwards: a key's own goes before its track's, and that before the
        // clip's.
        const eEase ease = attributeOr(node, "ease", eEase::Smooth);
        for (const XmlNode& child : node.children()) {
            child.blame([&] {
                if (child.name() == "Track")
                    readTracks(clip, child, ease);
                else if (child.name() == "Event")
                    readEvent(clip, child);
                else
                    fail("<{}> is not <Track> or <Event>", child.name());
            });
        }
        // The player steps through events by index, so they must be in time order. Being stable,
        // the sort keeps events of equal time in the order in which they were written.
        std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
        return clip;
    }

    void readEvent(Clip& clip, const XmlNode& node) const {
        node.allowOnly({"time", "name"});
        // An event without a time sits at the clip's end.
        const Clip::Event event{attributeOr(node, "time", clip.length), std::string(node.require("name"))};
        requireWithin(clip, event.time);
        m_checkEvent(event.name);
        clip.events.push_back(event);
    }

    void readTracks(Clip& clip, const XmlNode& node, eEase clipEase) {
        const std::string_view path = node.find("object").value_or(".");
        // Only a missing optional bone is passed over. When the tree has it, its track is read
        // like any other.
        if (std::ranges::count(m_rig.optionalBones, path) > 0 && !hasBelow(m_top, path))
            return;
        Object& object = m_top.resolveBelow(path);
        const eEase ease = attributeOr(node, "ease", clipEase);
        for (const XmlNode::Attribute& attribute : node.attributes())
            if (attribute.name != "object" && attribute.name != "ease")
                readTrack(clip, object, attribute, ease);
    }

    void readTrack(Clip& clip, Object& object, const XmlNode::Attribute& attribute, eEase ease) {
        if (&object == &m_top && attribute.name == "active")
            fail("a clip cannot switch off the object that plays it");
        const Channel channel(object, attribute.name, m_shared.sprites);
        const std::size_t index = indexOf(channel);
        // "pos" and "move" lead to the same channel, so one clip cannot key both on one object.
        if (clip.track(index))
            fail("\"{}\" of \"{}\" is keyed twice", attribute.name, object.name());
        // Channels may have been added since the last track. Clips read earlier keep their shorter
        // lists: with two tracks there and a third channel added here, their track(2) is null,
        // which means rest.
        clip.tracks.resize(m_channels.size());
        for (const auto& key : splitKeys(attribute.value, clip.length, ease)) {
            requireWithin(clip, key.time);
            // Stepped values such as sprite indices have no meaning in between, so a written ease
            // is ignored for them.
            clip.tracks[index].keys.push_back({key.time, channel.parse(attribute.name, key.value, m_shared.sprites),
                                               channel.isStepped() ? eEase::Step : key.ease});
        }
    }

    std::size_t indexOf(const Channel& channel) {
        for (std::size_t i = 0; i < m_channels.size(); ++i)
            if (m_channels[i].isSameAs(channel))
                return i;
        m_channels.push_back(channel);
        return m_channels.size() - 1;
    }

    static void requireWithin(const Clip& clip, float time) {
        if (time < 0 || time > clip.length)
            fail("the time {} lies outside the clip's length of {}", time, clip.length);
    }

    Object& m_top;
    const Rig m_rig;
    // A reference to the caller's function, so a reader must not outlive the call that made it.
    const BoundClips::EventCheck& m_checkEvent;
    BoundClips::Shared m_shared;
    std::vector<Channel> m_channels;
};

} // namespace

BoundClips BoundClips::read(Object& top, const Rig* rig, const Rig& own, const EventCheck& checkEvent) {
    // Works on a copy, so the player's own clips do not change the rig that was passed in.
    Rig all = rig ? *rig : Rig();
    all.optionalBones.insert(all.optionalBones.end(), own.optionalBones.begin(), own.optionalBones.end());
    for (const XmlNode& clip : own.clips)
        all.addClip(clip);
    return ClipReader(top, std::move(all), checkEvent).read();
}

void ValueTypeOf<BoundClips>::copy(void* to, const void* from, const CloneMap* clones) const {
    // The shared block is only pointed to. The channels still refer to the source's objects until
    // they are remapped, which happens only when cloning.
    as(to) = as(from);
    if (clones)
        for (Channel& channel : as(to).channels)
            channel.remap(*clones);
}

} // namespace Engine
