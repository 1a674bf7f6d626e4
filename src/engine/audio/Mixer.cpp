/*
 * Plays clips through SDL_mixer, either as the single music stream or on one of a fixed set of
 * channels. start() hands out a voice number, and the later calls find the stream or channel by
 * that number. The entries of m_channels match SDL_mixer's channels by index. Without an open
 * device, voices are still numbered and started is still emitted.
 */
#include "engine/audio/Mixer.h"

#include "engine/app/Application.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;

// SDL_mixer's full volume is 128, so 0.5 gives 64; anything above 1 is held to 128.
int deviceVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void logUnplayable(const std::filesystem::path& file) {
    Log::error(fmt::format("{}: {}", file.string(), Mix_GetError()));
}

} // namespace

Mixer::Mixer() {
    if (Application::current().options().hasWindow && !openDevice())
        Log::info(fmt::format("There is no sound: {}", Mix_GetError()));
}

Mixer::~Mixer() {
    if (!m_isOpen)
        return;
    // Freed while the library is still open; as a member it would otherwise outlive Mix_Quit().
    m_stream.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::openDevice() {
    if (m_isOpen)
        return true;
    // Must be set before SDL starts, or SDL installs its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    m_isOpen = Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) == 0;
    // SDL_mixer starts with fewer channels than m_channels has entries.
    if (m_isOpen)
        Mix_AllocateChannels(static_cast<int>(m_channels.size()));
    else
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return m_isOpen;
}

Mixer::Voice Mixer::start(const SoundClip& clip, float volume, bool loops) {
    // Counts from 1, so no playing ever gets Voice::None.
    const Voice voice{++m_voiceCount};
    if (m_isOpen && clip.isStreamed())
        startStream(voice, clip, volume, loops);
    else if (m_isOpen)
        startChannel(voice, clip, volume, loops);
    started.emit(clip, volume);
    return voice;
}

void Mixer::startStream(Voice voice, const SoundClip& clip, float volume, bool loops) {
    Mix_Music* stream = Mix_LoadMUS(clip.m_file.c_str());
    if (!stream)
        return logUnplayable(clip.m_file);
    // Frees the previous tune, which halts it. Loading came first, so a file that fails to load
    // leaves the old tune playing.
    m_stream.reset(stream, Mix_FreeMusic);
    m_streamVoice = voice;
    Mix_VolumeMusic(deviceVolume(volume));
    if (Mix_PlayMusic(stream, loops ? -1 : 1) != 0)
        logUnplayable(clip.m_file);
}

void Mixer::startChannel(Voice voice, const SoundClip& clip, float volume, bool loops) {
    // The samples stay with the clip for later playings. The channel shares them, so a clip can be
    // released while it is heard.
    if (!clip.m_samples)
        clip.m_samples.reset(Mix_LoadWAV(clip.m_file.c_str()), Mix_FreeChunk);
    if (!clip.m_samples)
        return logUnplayable(clip.m_file);
    // Gives the first idle channel, or -1 when all are busy.
    const int channel = Mix_GroupAvailable(-1);
    // With so many sounds at once, one more would not be noticed.
    if (channel < 0)
        return;
    m_channels.at(channel) = {voice, clip.m_samples};
    Mix_Volume(channel, deviceVolume(volume));
    // Here the count is of repeats, so 0 plays once, where Mix_PlayMusic() takes 1 for that.
    Mix_PlayChannel(channel, clip.m_samples.get(), loops ? -1 : 0);
}

void Mixer::setVolume(Voice voice, float volume) {
    if (m_stream && voice == m_streamVoice)
        Mix_VolumeMusic(deviceVolume(volume));
    else if (const auto channel = channelOf(voice))
        Mix_Volume(*channel, deviceVolume(volume));
}

void Mixer::setPaused(Voice voice, bool isPaused) {
    if (m_stream && voice == m_streamVoice)
        isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else if (const auto channel = channelOf(voice))
        isPaused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void Mixer::stop(Voice voice) {
    if (voice == m_streamVoice) {
        m_stream.reset();
    } else if (const auto channel = channelOf(voice)) {
        Mix_HaltChannel(*channel);
        m_channels[*channel] = {};
    }
}

std::optional<int> Mixer::channelOf(Voice voice) const {
    const auto found = std::ranges::find(m_channels, voice, &Channel::voice);
    // Voice::None matches an empty entry, which the check for samples turns away.
    if (found == m_channels.end() || !found->samples)
        return std::nullopt;
    return static_cast<int>(found - m_channels.begin());
}

} // namespace Engine
