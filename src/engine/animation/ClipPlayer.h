#pragma once

#include "engine/animation/BoundClips.h"

#include <span>

namespace Engine {

// Plays clips on the objects below its own: the common part of Animator and Skeleton. Each event fires exactly once,
// however long the frame. When a handler starts another clip, or deactivates or destroys the object, the rest of that
// frame's time is dropped.
class ClipPlayer : public Component, private LazyPose {
protected:
    struct Entry {
        const Clip* clip = nullptr;
        bool isLoop = false;
        float timeScale = 1;
    };

public:
    static void describe(Fields<ClipPlayer>& f);

    std::span<const Clip> clips() const;
    const Clip* findClip(std::string_view name) const;
    // In seconds; 0 when there is no such clip.
    float clipLength(std::string_view name) const;

    // Null at rest. A clip that has ended stays current and holds its last pose.
    const Clip* currentClip() const { return m_current.clip; }
    // In seconds since the current clip, or this round of it, began.
    float time() const { return static_cast<float>(m_time); }
    bool hasEnded() const { return m_hasEnded; }

    void validate() override;
    void onCreated() override;
    void onEnabled() override;
    void onAnimate() override;
    void onDestroyed() override;

    float speed = 1;
    bool isUnscaledTime = false;

private:
    // What each frame reads, together and first.
    Entry m_current;
    double m_time = 0;
    std::size_t m_nextEvent = 0;
    bool m_hasEnded = false;
    // A figure fresh from a pool must not fade from the pose in which it was put away.
    bool m_hasBeenShown = false;
    bool m_hasEagerChannels = true;
    // Tells a handler's change of clip, even to the same one.
    unsigned m_startCount = 0;
    float m_fadeLeft = 0;

public:
    // The seconds over which one clip's pose passes into the next one's.
    float fadeTime = 0;
    // At the end of a clip, and of each round of a looping one.
    Signal<const Clip&> completed;

protected:
    const Clip& requireClip(std::string_view name) const;
    // Null when the template names none.
    const Clip* defaultClip() const { return findClip(m_defaultClip); }
    // Takes the pose at once. Events before `normalizedTime` are skipped; from 1 on, all are.
    void start(Entry entry, float normalizedTime = 0);
    // Stops, and puts back all that the clips have changed.
    void returnToRest();

    virtual void checkEvent(const std::string& /*name*/) {}
    virtual void fire(const std::string& event) = 0;
    // What follows the clip, or the round of it, that has just ended.
    virtual std::optional<Entry> takeNext() = 0;

private:
    struct ChannelState {
        // Keyed by some clip since it was last put to rest.
        bool isDisturbed = false;
        bool isLazy = false;
    };

    void advance(double seconds);
    // These two answer whether the frame's time goes on being spent.
    bool passEnd();
    template <class Action>
    bool notify(Action action);
    void pose();
    void writePose() override { writeChannels(true); }
    void writeChannels(bool isLazy);

    const Clip* m_fadeClip = nullptr;
    float m_fadeClipTime = 0;

    BoundClips m_bound;
    std::vector<ChannelState> m_states;
    Asset<Rig> m_rig;
    Rig m_ownClips;
    std::string m_defaultClip;
};

} // namespace Engine
