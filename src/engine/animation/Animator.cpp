/*
 * Chooses clips by motion, by name, or by what a clip names as next, and turns event names into
 * method calls on the object's components. The base ClipPlayer does the playing. It calls back
 * checkEvent while clips are read, fire when an event is reached, and takeNext at a clip's end.
 */
#include "engine/animation/Animator.h"

namespace Engine {
namespace {

// "shoot(2)" gives the name "shoot" and the argument "2"; without a closing bracket at the end the
// whole text is the name.
std::vector<std::function<void()>> methodsNamed(const Object& object, std::string_view name) {
    std::string_view argument;
    if (const auto open = name.find('('); open != name.npos && name.ends_with(')')) {
        argument = name.substr(open + 1, name.size() - open - 2);
        name = name.substr(0, open);
    }
    std::vector<std::function<void()>> calls;
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        if (auto call = component.fieldList().findMethod(component.fieldOwner(), name, argument))
            calls.push_back(std::move(call));
    }
    return calls;
}

} // namespace

REGISTER_COMPONENT(Animator);

const Clip* Animator::clipOfMotion() const {
    // The first clip wins when several list the motion.
    for (const Clip& clip : clips())
        if (std::ranges::count(clip.motions, m_motion) > 0)
            return &clip;
    return nullptr;
}

void Animator::setMotion(int motion) {
    m_motion = motion;
    if (const Clip* clip = clipOfMotion(); clip && clip != currentClip())
        start({clip, clip->isLoop});
}

void Animator::play(std::string_view clipName, float normalizedTime) {
    const Clip& clip = requireClip(clipName);
    start({&clip, clip.isLoop}, normalizedTime);
}

void Animator::onEnabled() {
    ClipPlayer::onEnabled();
    // The default clip goes before the motion's.
    if (const Clip* clip = defaultClip() ? defaultClip() : clipOfMotion(); clip && !currentClip())
        start({clip, clip->isLoop});
}

void Animator::onDisabled() {
    // Set directly, since setMotion could start a clip for motion 0.
    m_motion = 0;
    returnToRest();
}

void Animator::checkEvent(const std::string& name) {
    if (methodsNamed(object(), name).empty())
        fail("no component of \"{}\" has a method \"{}\"", object().name(), name);
}

void Animator::fire(const std::string& event) {
    for (const auto& call : methodsNamed(object(), event))
        call();
}

std::optional<ClipPlayer::Entry> Animator::takeNext() {
    // Without a next clip a loop goes round again and another clip holds its last pose.
    if (currentClip()->next.empty())
        return std::nullopt;
    const Clip& next = requireClip(currentClip()->next);
    return Entry{&next, next.isLoop};
}

} // namespace Engine
