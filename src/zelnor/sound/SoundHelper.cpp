/*
 * Drives the music, shared and single-effect channels through their audio sources, with fades and
 * sequences run as routines. For looped music and single effects the source volume is oriVolume
 * times the music or effect volume, so either factor can change without losing the other. Effects
 * go from playSingle() through findEmptySfxAudio() to playOn(); music goes through coPlayBgm(),
 * which fades the old track down before it starts the next. A fade is kept in its channel's handle
 * and has to be stopped before the channel is put to another use.
 */
#include "zelnor/sound/SoundHelper.h"

#include "zelnor/common/Callback.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(SoundHelper);

namespace {

using Audio = SoundHelper::Audio;

bool isBusy(const Audio& audio) {
    return audio.source->isPlaying() && audio.source->clip();
}

bool hasClip(const Audio& audio, std::string_view clipName) {
    return audio.source->clip() && audio.source->clip()->name() == clipName;
}

void silence(Audio& audio) {
    audio.fade.stop();
    audio.source->stop();
    audio.source->setClip(nullptr);
}

} // namespace

void SoundHelper::describe(Fields<SoundHelper>& f) {
    f("m_bgm", &SoundHelper::m_bgm)("m_shareSfx", &SoundHelper::m_shareSfx);
    f("m_singleSfxes", &SoundHelper::m_singleSfxes);
    f("m_bgmFadeInOutTime", &SoundHelper::m_bgmFadeInOutTime)("m_sfxFadeInOutSpeed", &SoundHelper::m_sfxFadeInOutSpeed);
}

void SoundHelper::onCreated() {
    ComponentSingleton::onCreated();
    if (m_bgm.source)
        m_oldBgmVolume = m_bgm.source->volume();
}

void SoundHelper::Dispose() {
    // Stopped first, or the sequence could start its next effect on a channel that has just been
    // silenced.
    stopCombine();
    std::ranges::for_each(m_singleSfxes, silence);
    if (m_shareSfx.source)
        silence(m_shareSfx);
    m_sfxClips.clear();
}

std::string SoundHelper::getClipPath(int) {
    Logx::error("Need override getClipPath");
    return {};
}

std::string SoundHelper::getClipName(int) {
    Logx::error("Need override getClipName");
    return {};
}

bool SoundHelper::isLoop(int) {
    Logx::error("Need override isLoop");
    return false;
}

Asset<SoundClip> SoundHelper::loadClip(int soundId) {
    const std::string path = getClipPath(soundId);
    Asset<SoundClip> clip = service<Resources>().find<SoundClip>(path);
    Logx::assertTrue(clip != nullptr, "Failed load audio clip {0}", path);
    return clip;
}

Asset<SoundClip> SoundHelper::getSfxClip(int soundId) {
    // A failed load leaves a null entry, so the next call for this id tries again.
    Asset<SoundClip>& clip = m_sfxClips[soundId];
    if (!clip)
        clip = loadClip(soundId);
    return clip;
}

void SoundHelper::playBgm(int soundId) {
    // Music that is being faded away for another can be asked for again.
    if (soundId == 0 || (soundId == m_playBgmId && !m_isSwitchingBgm))
        return;
    // An unfinished switch would go on to start its own track, and a rise still running would work
    // against the fade-down to come.
    m_coPlayBgm.stop();
    m_bgm.fade.stop();
    m_coPlayBgm = startRoutine(coPlayBgm(soundId));
}

void SoundHelper::fadeInBgm() {
    m_bgm.fade.stop();
    m_bgm.fade = startRoutine(coFadeInBgm());
}

Routine SoundHelper::coPlayBgm(int soundId) {
    m_isSwitchingBgm = true;
    co_await coFadeInBgm();
    m_isSwitchingBgm = false;

    Logx::trace("PlayBgm {0}", soundId);
    // Set only now: with 3 playing and 5 asked for, the id stays 3 until the fade-down is over.
    m_playBgmId = soundId;
    m_bgmClip = loadClip(soundId);
    m_bgm.oriVolume = getVolume(soundId);
    const float target = m_bgm.oriVolume * m_bgmVolume;
    const bool fades = m_bgmFadeInOutTime > 0;
    AudioSource& source = *m_bgm.source;
    // Needed when the fade time is 0, since coFadeInBgm() then returns without stopping the
    // source.
    source.stop();
    if (isLoop(soundId)) {
        source.setClip(m_bgmClip);
        source.setVolume(fades ? 0 : target);
        source.play();
    } else {
        if (fades)
            source.setVolume(0);
        source.playOneShot(m_bgmClip, target);
    }
    m_bgm.fade.stop();
    if (fades)
        m_bgm.fade = startRoutine(coFadeOutBgm());
}

Routine SoundHelper::coFadeInBgm() {
    const Ref<AudioSource> source = m_bgm.source;
    if (!source->isPlaying() || m_bgmFadeInOutTime <= 0)
        co_return;
    // Scaled to the starting volume, so the fade takes the same time from any level: 0.8 over 0.5
    // s falls by 1.6 a second.
    const float speed = source->volume() / m_bgmFadeInOutTime;
    for (float volume = source->volume(); volume > 0;) {
        // A lower volume set from outside is taken up and a higher one ignored, so muting cuts the
        // fade short and raising the music volume doesn't undo it.
        volume = std::min(volume, source->volume()) - speed * TimeHelper::smoothDeltaTime();
        source->setVolume(volume);
        co_await nextFrame();
    }
    source->stop();
}

// By shares of the target, so that a volume which the player sets meanwhile holds.
Routine SoundHelper::coFadeOutBgm() {
    for (float share = 0; share < 1;) {
        // With a fade time of 0.5 s, a frame of 0.1 s adds 0.2. The time must be above 0, which
        // coPlayBgm() checks before it starts this.
        share = std::min(share + TimeHelper::smoothDeltaTime() / m_bgmFadeInOutTime, 1.f);
        m_bgm.source->setVolume(share * m_bgm.oriVolume * m_bgmVolume);
        co_await nextFrame();
    }
}

// The source carries the effect volume and each one-shot its own base volume.
Asset<SoundClip> SoundHelper::playShare(int soundId) {
    if (soundId == 0 || !m_shareSfx.source)
        return nullptr;
    Asset<SoundClip> clip = getSfxClip(soundId);
    m_shareSfx.oriVolume = getVolume(soundId);
    m_shareSfx.source->setLooping(false);
    m_shareSfx.source->setVolume(m_sfxVolume);
    m_shareSfx.source->playOneShot(clip, m_shareSfx.oriVolume);
    return clip;
}

Asset<SoundClip> SoundHelper::playSingle(int soundId, bool isForce, float customVolume) {
    return soundId == 0 ? nullptr : playSingle(soundId, isLoop(soundId), isForce, customVolume);
}

Asset<SoundClip> SoundHelper::playSingle(int soundId, bool isLoop, bool isForce, float customVolume) {
    Audio* audio = soundId == 0 ? nullptr : findEmptySfxAudio(isForce);
    // The custom volume becomes part of oriVolume and so lasts through later volume changes: 0.8 *
    // 0.5 gives 0.4, set as 0.2 under an effect volume of 0.5.
    return audio ? playOn(*audio, soundId, isLoop, getVolume(soundId) * customVolume, m_sfxVolume) : nullptr;
}

Asset<SoundClip> SoundHelper::playOn(Audio& audio, int soundId, bool isLoop, float oriVolume, float sfxVolume) {
    // A forced channel may be fading out, and coStopSfx() would end by silencing the new effect.
    audio.fade.stop();
    audio.oriVolume = oriVolume;
    audio.source->setClip(getSfxClip(soundId));
    audio.source->setLooping(isLoop);
    audio.source->setVolume(sfxVolume * oriVolume);
    audio.source->play();
    return audio.source->clip();
}

Audio* SoundHelper::findEmptySfxAudio(bool isForce) {
    if (m_singleSfxes.empty()) {
        Logx::error("Failed findSingleSfxSource, empty list");
        return nullptr;
    }
    if (const auto idle = std::ranges::find_if_not(m_singleSfxes, isBusy); idle != m_singleSfxes.end())
        return &*idle;
    return isForce ? &m_singleSfxes.front() : nullptr;
}

// A channel keeps the clip that it has finished, and must not hide one that is playing it now.
Audio* SoundHelper::findSfxAudio(int soundId) {
    // Matched by name, not id, so getClipName() has to answer the name of the clip that
    // getClipPath() leads to. When two channels play it, the first in the list is found, and
    // stop() ends only that one.
    const std::string clipName = getClipName(soundId);
    for (Audio& audio : m_singleSfxes)
        if (isBusy(audio) && hasClip(audio, clipName))
            return &audio;
    return nullptr;
}

void SoundHelper::stop(int soundId, bool isFadeIn) {
    Audio* audio = findSfxAudio(soundId);
    if (!audio)
        return;
    audio->fade.stop();
    if (isFadeIn)
        audio->fade = startRoutine(coStopSfx(audio));
    else
        silence(*audio);
}

// Moves oriVolume itself, so setSfxVolume() during the fade scales the level reached so far. From
// 0.5 to 0 at a speed of 1 takes half a second. The exact comparison relies on moveTowards()
// landing on the target.
Routine SoundHelper::coFadeSfx(Audio* audio, float oriVolume) {
    while (audio->oriVolume != oriVolume) {
        audio->oriVolume = moveTowards(audio->oriVolume, oriVolume, m_sfxFadeInOutSpeed * TimeHelper::deltaTime());
        audio->source->setVolume(audio->oriVolume * m_sfxVolume);
        co_await nextFrame();
    }
}

Routine SoundHelper::coStopSfx(Audio* audio) {
    co_await coFadeSfx(audio, 0);
    silence(*audio);
}

Routine SoundHelper::coPlayFadeOut(Audio* audio, int soundId) {
    playOn(*audio, soundId, isLoop(soundId), 0, m_sfxVolume);
    // Kept in the channel's handle so that stop() or a new effect on the channel can end the
    // swell.
    audio->fade = startRoutine(coFadeSfx(audio, getVolume(soundId)));
    co_await audio->fade;
}

// The channel is chosen while the old sequence's effect may still hold its own, so the two can
// overlap when another is free. With no ids or no channels it returns early: the old sequence goes
// on and cbEnd is not called.
void SoundHelper::playCombine(std::vector<int> soundIds, float combineDelay, float endDelay, float sfxVolume,
                              std::function<void()> cbEnd) {
    Audio* audio = soundIds.empty() ? nullptr : findEmptySfxAudio(true);
    if (!audio)
        return;
    stopCombine();
    m_coPlaySfxCombine =
        startRoutine(coPlaySfxCombine(audio, std::move(soundIds), combineDelay, endDelay, sfxVolume, std::move(cbEnd)));
}

// Takes the list and the callback by value, because the routine runs on after its caller has
// returned. With clips of 1 and 0.5 s, a combineDelay of 0.2 and an endDelay of 1, the effects
// start at 0 and 1.2 s and cbEnd runs at about 2.9 s.
Routine SoundHelper::coPlaySfxCombine(Audio* audio, std::vector<int> soundIds, float combineDelay, float endDelay,
                                      float sfxVolume, std::function<void()> cbEnd) {
    for (const int soundId : soundIds) {
        const Asset<SoundClip> clip = playOn(*audio, soundId, false, getVolume(soundId), sfxVolume);
        const float length = clip ? clip->length() : 0;
        co_await waitSeconds(length + combineDelay);
    }
    if (endDelay > 0)
        co_await waitSeconds(endDelay);
    callIfSet(cbEnd);
}

// A sequence stopped here does not call its cbEnd. With no ids given, the effect now sounding
// plays to its end.
void SoundHelper::stopCombine(const std::vector<int>& soundIds) {
    for (const int soundId : soundIds)
        stop(soundId);
    m_coPlaySfxCombine.stop();
}

bool SoundHelper::isPlaying(int soundId) {
    return findSfxAudio(soundId) != nullptr;
}

bool SoundHelper::isPlayingLoop(int soundId) {
    const Audio* audio = findSfxAudio(soundId);
    return audio && audio->source->isLooping();
}

bool SoundHelper::isPlayingSingleSfx() const {
    return std::ranges::all_of(m_singleSfxes, isBusy);
}

int SoundHelper::getPlayingSingleSfxCount(std::string_view clipName) const {
    const auto isPlayingIt = [&](const Audio& audio) { return isBusy(audio) && hasClip(audio, clipName); };
    return static_cast<int>(std::ranges::count_if(m_singleSfxes, isPlayingIt));
}

std::string SoundHelper::getSinglePlayingSfxNames() const {
    std::string names;
    for (const Audio& audio : m_singleSfxes)
        if (isBusy(audio))
            names += audio.source->clip()->name() + (&audio == &m_singleSfxes.back() ? "" : ",");
    return names;
}

void SoundHelper::setBgmVolume(float volume) {
    m_bgmVolume = volume;
    m_bgm.source->setVolume(m_bgm.oriVolume * volume);
}

void SoundHelper::setSfxVolume(float volume) {
    m_sfxVolume = volume;
    for (const Audio& audio : m_singleSfxes)
        audio.source->setVolume(audio.oriVolume * volume);
    if (m_shareSfx.source)
        m_shareSfx.source->setVolume(volume);
}

// Muting twice keeps the volume saved by the first, unmuting gives each channel its own share of it again, and
// unmuting what is not muted changes nothing.
void SoundHelper::setPauseBgm(bool isPause) {
    if (!isPause && !m_isBgmPaused)
        return;
    // Only the first mute saves: at 0.6 it stores 0.6 and sets 0, and a second one would otherwise
    // store that 0. bgmVolume() answers 0 meanwhile, so a track started while muted is silent too.
    if (isPause && !m_isBgmPaused)
        m_oldBgmVolume = m_bgmVolume;
    m_isBgmPaused = isPause;
    setBgmVolume(isPause ? 0 : m_oldBgmVolume);
}

void SoundHelper::setPauseSfx(bool isPause) {
    if (!isPause && !m_isSfxPaused)
        return;
    if (isPause && !m_isSfxPaused)
        m_oldSfxVolume = m_sfxVolume;
    m_isSfxPaused = isPause;
    setSfxVolume(isPause ? 0 : m_oldSfxVolume);
}

} // namespace Zelnor
