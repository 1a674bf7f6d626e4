#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace Engine {

// Plays its clip, and any number of one-shots over it, at one volume. What is playing follows the engine's unscaled
// clock, never the device. A source that is not live is silent.
class AudioSource : public Component {
public:
    static void describe(Fields<AudioSource>& f);

    const Asset<SoundClip>& clip() const { return m_clip; }
    // Another clip stops the one that is playing.
    void setClip(Asset<SoundClip> clip);
    float volume() const { return m_volume; }
    // Held to 0..1. Applies at once, to one-shots too.
    void setVolume(float volume);
    bool isMuted() const { return m_isMuted; }
    void setMuted(bool isMuted);
    bool isLooping() const { return m_isLooping; }
    // Applies from the next play().
    void setLooping(bool isLooping) { m_isLooping = isLooping; }

    // From the start; nothing without a clip.
    void play();
    // At `volumeScale` times the source's volume; nothing for a null clip.
    void playOneShot(const Asset<SoundClip>& clip, float volumeScale = 1);
    // These concern the clip and the one-shots alike. Playing something ends a pause.
    void stop();
    void setPaused(bool isPaused);
    bool isPlaying() const { return !m_isPaused && !m_sounds.empty(); }

    void onFrame() override;
    void onAppPause(bool) override { updateVoices(); }
    void onDisabled() override { stop(); }

private:
    struct Sound {
        Mixer::Voice voice;
        bool isOneShot;
        float volumeScale;
        // On the unscaled clock; infinite for a loop.
        double endTime;
    };

    void start(const Asset<SoundClip>& clip, bool isOneShot, float volumeScale);
    void stopClip();
    void updateVoices();
    float audibleVolume() const { return m_isMuted ? 0 : m_volume; }

    Asset<SoundClip> m_clip;
    float m_volume = 1;
    bool m_isMuted = false;
    bool m_isLooping = false;
    bool m_isPaused = false;
    std::vector<Sound> m_sounds;
};

} // namespace Engine
