#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/NoCopy.h"

#include <array>

// SDL_mixer's own name for its music type, declared here so that this header needs no SDL.
struct _Mix_Music; // NOLINT(bugprone-reserved-identifier)

namespace Engine {

// The sound device, as audio sources use it: service<Mixer>(). It only ever follows them, so a run without a device
// behaves the same. Tunes are streamed, and only the one started last is heard.
class Mixer : NoCopy {
public:
    // One playing of a clip. Calls about a voice that has ended, or was never heard, do nothing.
    enum class Voice : std::uint64_t { None };

    // Opens the device if the run has a window.
    Mixer();
    ~Mixer();

    // False when there is no device.
    bool openDevice();

    Voice start(const SoundClip& clip, float volume, bool loops);
    void setVolume(Voice voice, float volume);
    void setPaused(Voice voice, bool isPaused);
    void stop(Voice voice);

    // Every clip that is started and its volume, with or without a device.
    Signal<const SoundClip&, float> started;

private:
    struct Channel {
        Voice voice = Voice::None;
        std::shared_ptr<Mix_Chunk> samples;
    };

    void startStream(Voice voice, const SoundClip& clip, float volume, bool loops);
    void startChannel(Voice voice, const SoundClip& clip, float volume, bool loops);
    std::optional<int> channelOf(Voice voice) const;

    bool m_isOpen = false;
    std::uint64_t m_voiceCount = 0;
    std::array<Channel, 48> m_channels;
    Voice m_streamVoice = Voice::None;
    std::shared_ptr<_Mix_Music> m_stream;
};

} // namespace Engine
