/*
 * Keeps a list of the sounds it has started, each with its mixer voice and the time it ends.
 * play() and playOneShot() both add to it through start(), and onFrame() drops what has run out.
 * Volume, mute and pause are stored here and pushed to the voices by updateVoices().
 */
#include "engine/audio/AudioSource.h"

#include "engine/app/Application.h"
#include "engine/scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::describe(Fields<AudioSource>& f) {
    f("clip", &AudioSource::m_clip)("volume", &AudioSource::m_volume);
    f("loop", &AudioSource::m_isLooping)("mute", &AudioSource::m_isMuted);
}

void AudioSource::setClip(Asset<SoundClip> clip) {
    if (clip != m_clip)
        stopClip();
    m_clip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    // NaN fails the comparison and becomes 0.
    m_volume = volume > 0 ? std::min(volume, 1.f) : 0;
    updateVoices();
}

// Muted voices run on at volume 0, so unmuting does not restart them.
void AudioSource::setMuted(bool isMuted) {
    m_isMuted = isMuted;
    updateVoices();
}

void AudioSource::play() {
    stopClip();
    start(m_clip, false, 1);
}

void AudioSource::playOneShot(const Asset<SoundClip>& clip, float volumeScale) {
    start(clip, true, volumeScale);
}

void AudioSource::stop() {
    for (const Sound& sound : std::exchange(m_sounds, {}))
        service<Mixer>().stop(sound.voice);
}

void AudioSource::setPaused(bool isPaused) {
    m_isPaused = isPaused;
    updateVoices();
}

// A sound whose time is up is not stopped: the device runs a little behind, and plays it to its end.
void AudioSource::onFrame() {
    const Clock& clock = service<Clock>();
    if (m_isPaused)
        for (Sound& sound : m_sounds)
            sound.endTime += clock.unscaledDeltaTime();
    else
        std::erase_if(m_sounds, [&](const Sound& sound) { return sound.endTime <= clock.unscaledTime(); });
}

void AudioSource::start(const Asset<SoundClip>& clip, bool isOneShot, float volumeScale) {
    if (!clip || !isLive())
        return;
    const bool loops = m_isLooping && !isOneShot;
    // An infinite end is never reached in onFrame(), so a loop stays until it is stopped.
    const double endTime = loops ? INFINITY : service<Clock>().unscaledTime() + clip->length();
    const auto voice = service<Mixer>().start(*clip, audibleVolume() * volumeScale, loops);
    m_sounds.push_back({voice, isOneShot, volumeScale, endTime});
    // Also goes through updateVoices(), which holds the new voice at once if the application is
    // paused.
    setPaused(false);
}

void AudioSource::stopClip() {
    // There is at most one such sound, because play() stops the old one before it starts another.
    const auto sound = std::ranges::find(m_sounds, false, &Sound::isOneShot);
    if (sound == m_sounds.end())
        return;
    service<Mixer>().stop(sound->voice);
    m_sounds.erase(sound);
}

void AudioSource::updateVoices() {
    for (const Sound& sound : m_sounds) {
        service<Mixer>().setVolume(sound.voice, audibleVolume() * sound.volumeScale);
        service<Mixer>().setPaused(sound.voice, m_isPaused || Application::current().isPaused());
    }
}

} // namespace Engine
