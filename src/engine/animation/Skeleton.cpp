/*
 * Plays clips by name on top of ClipPlayer: a played clip starts at once and drops those that
 * wait, while a queued one stays in line until takeNext hands it over, oldest first.
 */
#include "engine/animation/Skeleton.h"

#include "engine/render/Drawable.h"

namespace Engine {

REGISTER_COMPONENT(Skeleton);

void Skeleton::play(std::string_view clipName, bool isLoop, float timeScale) {
    // Looked up before the queue is cleared, so that an unknown name throws and leaves the queue
    // as it was.
    const Clip& clip = requireClip(clipName);
    m_queue.clear();
    start({&clip, isLoop, timeScale});
}

void Skeleton::queue(std::string_view clipName, bool isLoop, float timeScale) {
    if (currentClip())
        m_queue.push_back({&requireClip(clipName), isLoop, timeScale});
    else
        play(clipName, isLoop, timeScale);
}

SortGroup& Skeleton::group() const {
    const Ref<SortGroup> group = object().get<SortGroup>();
    return group ? *group : *object().add<SortGroup>();
}

void Skeleton::setTint(Color tint) {
    group().tint = tint;
}

void Skeleton::onCreated() {
    ClipPlayer::onCreated();
    group();
    // A clip that was started before this point wins over the default one.
    if (const Clip* clip = defaultClip(); clip && !currentClip())
        start({clip, clip->isLoop});
}

std::optional<ClipPlayer::Entry> Skeleton::takeNext() {
    if (m_queue.empty())
        return std::nullopt;
    const Entry next = m_queue.front();
    m_queue.erase(m_queue.begin());
    return next;
}

} // namespace Engine
