/*
 * Plays one current clip at a time on the bound channels, with an optional fade from the clip
 * before. Clips are bound in validate and the channel states are set up in onCreated. Each frame
 * onAnimate lets advance spend the time, stopping at every event and clip end on the way, and then
 * poses. Channels marked lazy are written when writePose is called, the others at once. Handlers
 * may start another clip at any stop, which m_startCount reveals to the code that called them.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Clock.h"

namespace Engine {

void ClipPlayer::describe(Fields<ClipPlayer>& f) {
    f("rig", &ClipPlayer::m_rig)("clips", &ClipPlayer::m_ownClips)("default", &ClipPlayer::m_defaultClip);
    f("speed", &ClipPlayer::speed)("isUnscaledTime", &ClipPlayer::isUnscaledTime)("fadeTime", &ClipPlayer::fadeTime);
    // Listed only to be cloned.
    f("(bound)", &ClipPlayer::m_bound);
}

std::span<const Clip> ClipPlayer::clips() const {
    return m_bound.shared ? m_bound.shared->clips : std::span<const Clip>();
}

const Clip* ClipPlayer::findClip(std::string_view name) const {
    const auto all = clips();
    const auto found = std::ranges::find(all, name, &Clip::name);
    return found == all.end() ? nullptr : &*found;
}

const Clip& ClipPlayer::requireClip(std::string_view name) const {
    const Clip* clip = findClip(name);
    if (!clip)
        fail("{} has no clip \"{}\"", object().path(), name);
    return *clip;
}

float ClipPlayer::clipLength(std::string_view name) const {
    const Clip* clip = findClip(name);
    return clip ? clip->length : 0;
}

void ClipPlayer::validate() {
    // Moves the player's own clips out of the field, as the bound ones serve from here on. The
    // default clip is checked afterwards because requireClip searches the bound clips.
    m_bound = BoundClips::read(object(), m_rig.get(), std::exchange(m_ownClips, {}),
                               [this](const std::string& name) { checkEvent(name); });
    if (!m_defaultClip.empty())
        requireClip(m_defaultClip);
}

void ClipPlayer::onCreated() {
    m_states.resize(m_bound.channels.size());
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        const Channel& channel = m_bound.channels[i];
        // The order matters: only an existing bone is claimed, and a channel whose claim is
        // refused is written at once instead.
        m_states[i].isLazy = channel.isBone() && channel.object() && claim(*channel.object());
    }
    m_hasEagerChannels = !std::ranges::all_of(m_states, &ChannelState::isLazy);
}

void ClipPlayer::onEnabled() {
    m_hasBeenShown = false;
}

void ClipPlayer::onDestroyed() {
    for (const Channel& channel : m_bound.channels)
        if (channel.object())
            release(*channel.object());
}

void ClipPlayer::start(Entry entry, float normalizedTime) {
    if (!m_hasBeenShown || !isLive() || normalizedTime >= 1 || !entry.clip) {
        m_fadeLeft = 0;
    } else if (m_time > 0 || m_fadeLeft <= 0) {
        // Skipped when the current clip stands at time 0 within a running fade. That fade then
        // goes on from its older source with the time it has left.
        m_fadeClip = m_current.clip;
        m_fadeClipTime = time();
        m_fadeLeft = fadeTime;
    }

    // Raised before pose, so that callers further up notice even a restart of the same clip.
    ++m_startCount;
    m_current = entry;
    m_time = 0;
    m_states.resize(m_bound.channels.size());
    if (const Clip* clip = entry.clip) {
        m_current.isLoop = entry.isLoop && clip->length > 0;
        m_time = clip->length * std::clamp(normalizedTime, 0.f, 1.f);
        // Events are sorted, so the number skipped is the index of the next one. Starting a clip
        // of length 2 at 0.5 sets the time to 1: an event at 0.5 is skipped, and one at exactly 1
        // still fires.
        m_nextEvent = std::ranges::count_if(
            clip->events, [&](const Clip::Event& event) { return event.time < m_time || normalizedTime >= 1; });
        // Only ever adds marks, so channels that just the previous clip keyed stay marked until
        // they have been put to rest.
        for (std::size_t i = 0; i < m_states.size(); ++i)
            m_states[i].isDisturbed |= clip->track(i) != nullptr;
    }
    // A clip started at its end counts as ended already, so `completed` is not emitted for it.
    m_hasEnded = normalizedTime >= 1 && !m_current.isLoop;
    pose();
}

void ClipPlayer::returnToRest() {
    start({});
}

void ClipPlayer::onAnimate() {
    m_hasBeenShown = true;
    const Clock& clock = service<Clock>();
    const float seconds = isUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();
    if (!m_current.clip || seconds <= 0)
        return;

    const bool isMoving = !m_hasEnded || m_fadeLeft > 0;
    const unsigned startCount = m_startCount;
    // Reduced before advance, so a fade that begins during this frame keeps its full length.
    m_fadeLeft = std::max(m_fadeLeft - seconds, 0.f);
    advance(seconds);
    if (isMoving || startCount != m_startCount)
        pose();
}

// With a length of 1, an event at 0.5, time 0.4, rate 2 and 0.2 seconds, reaching the event costs
// 0.05 seconds. The remaining 0.15 then carry the time to 0.8.
void ClipPlayer::advance(double seconds) {
    while (true) {
        if (m_hasEnded) {
            const auto next = takeNext();
            if (!next)
                return;
            start(*next);
        }
        // Read again on each pass, because a handler may have changed the speed. A rate of 0 or
        // below freezes the clip.
        const double rate = speed * m_current.timeScale;
        if (!m_current.clip || !(rate > 0))
            return;

        const Clip& clip = *m_current.clip;
        const bool isEventNext = m_nextEvent < clip.events.size();
        const double stop = isEventNext ? clip.events[m_nextEvent].time : clip.length;
        if (m_time + seconds * rate < stop) {
            m_time += seconds * rate;
            return;
        }
        seconds = std::max(seconds - (stop - m_time) / rate, 0.0);
        m_time = stop;
        // The index moves on before the handler runs. If the handler starts a clip, the index that
        // start sets stays untouched.
        if (isEventNext ? !notify([&] { fire(clip.events[m_nextEvent++].name); }) : !passEnd())
            return;
    }
}

bool ClipPlayer::passEnd() {
    const Clip& clip = *m_current.clip;
    // Set before `completed` is emitted, so its handlers already see hasEnded().
    m_hasEnded = !m_current.isLoop;
    if (m_current.isLoop) {
        m_time = 0;
        m_nextEvent = 0;
    }
    if (!notify([&] { completed.emit(clip); }))
        return false;
    if (const auto next = takeNext())
        start(*next);
    // Clips without a length may follow each other in a ring.
    return clip.length > 0;
}

template <class Action>
bool ClipPlayer::notify(Action action) {
    const unsigned startCount = m_startCount;
    // A shot leaves from where the fire point is at the event's own time.
    pose();
    // Writing the pose may itself run code that starts a clip or destroys the object, and then the
    // action must not run.
    if (startCount != m_startCount || object().isDoomed())
        return false;
    guarded("a clip's event", action);
    return startCount == m_startCount && isLive();
}

void ClipPlayer::pose() {
    markPoseDue(object());
    if (m_hasEagerChannels)
        writeChannels(false);
}

void ClipPlayer::writeChannels(bool isLazy) {
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        ChannelState& state = m_states[i];
        if (state.isLazy != isLazy || !state.isDisturbed)
            continue;
        const Channel& channel = m_bound.channels[i];
        const auto* track = m_current.clip ? m_current.clip->track(i) : nullptr;
        Vec4 value = track ? track->evaluate(time()) : channel.rest();
        // If fadeTime is lowered during a fade, the time left can exceed it and the weight would
        // be negative, so the fade is cut short. Otherwise 0.05 left of 0.2 gives the new clip a
        // weight of 0.75.
        if (m_fadeLeft > 0 && m_fadeLeft <= fadeTime) {
            // The earlier clip is held at the time where it was left; it does not play on during
            // the fade.
            const auto* before = m_fadeClip ? m_fadeClip->track(i) : nullptr;
            value = channel.blend(before ? before->evaluate(m_fadeClipTime) : channel.rest(), value,
                                  1 - m_fadeLeft / fadeTime);
        } else {
            // A channel that the current clip does not key is written at rest one last time here
            // and skipped from then on.
            state.isDisturbed = track != nullptr;
        }
        channel.write(value, m_bound.shared->sprites);
    }
}

} // namespace Engine
