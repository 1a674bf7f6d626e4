#pragma once

#include "engine/audio/AudioSource.h"
#include "zelnor/common/ComponentSingleton.h"

namespace Zelnor {

// Plays sounds by id on a fixed set of channels: one for music, one shared by overlapping effects, and a few that each
// play a single effect. A subclass says what the ids stand for. Id 0 is no sound, and a fade "in" goes toward silence.
class SoundHelper : public ComponentSingleton<SoundHelper> {
public:
    struct Audio {
        static void describe(Fields<Audio>& f) { f("source", &Audio::source)("oriVolume", &Audio::oriVolume); }

        Ref<AudioSource> source;
        // Of what it plays now, before the music or effect volume.
        float oriVolume = 0;
        RoutineHandle fade;
    };

    static void describe(Fields<SoundHelper>& f);

    void onCreated() override;
    virtual void initialize() {}
    // Silences and forgets the effects. The music goes on.
    virtual void Dispose();

    // Fades the old music away, then the new one up.
    void playBgm(int soundId);
    void fadeInBgm();
    int playBgmId() const { return m_playBgmId; }
    float bgmLength() const { return m_bgmClip ? m_bgmClip->length() : 0; }

    // These answer the clip, or null when nothing plays. With every single channel busy, a forced effect takes the
    // first and any other is dropped.
    Asset<SoundClip> playShare(int soundId);
    Asset<SoundClip> playSingle(int soundId, bool isForce, float customVolume = 1);
    Asset<SoundClip> playSingle(int soundId, bool isLoop, bool isForce, float customVolume = 1);
    void stop(int soundId, bool isFadeIn = false);

    // Plays the effects one after another on one channel.
    void playCombine(std::vector<int> soundIds, float combineDelay, float endDelay, float sfxVolume,
                     std::function<void()> cbEnd = {});
    void stopCombine(const std::vector<int>& soundIds = {});

    // Of the single channels.
    bool isPlaying(int soundId);
    bool isPlayingLoop(int soundId);
    // Whether all are busy.
    bool isPlayingSingleSfx() const;
    int getPlayingSingleSfxCount(std::string_view clipName) const;
    std::string getSinglePlayingSfxNames() const;

    float bgmVolume() const { return m_bgmVolume; }
    float sfxVolume() const { return m_sfxVolume; }
    virtual void setBgmVolume(float volume);
    virtual void setSfxVolume(float volume);
    // Muting: the sounds run on.
    void setPauseBgm(bool isPause);
    void setPauseSfx(bool isPause);

    // A clip's samples are freed once nothing holds it.
    static void unload(Asset<SoundClip>& clip) { clip = nullptr; }

protected:
    virtual std::string getClipPath(int soundId);
    virtual std::string getClipName(int soundId);
    virtual float getVolume(int /*soundId*/) { return 1; }
    virtual bool isLoop(int soundId);

    // Plays an effect that swells from silence.
    Routine coPlayFadeOut(Audio* audio, int soundId);

private:
    Asset<SoundClip> loadClip(int soundId);
    Asset<SoundClip> getSfxClip(int soundId);
    Audio* findEmptySfxAudio(bool isForce);
    Audio* findSfxAudio(int soundId);
    Asset<SoundClip> playOn(Audio& audio, int soundId, bool isLoop, float oriVolume, float sfxVolume);

    Routine coPlayBgm(int soundId);
    Routine coFadeInBgm();
    Routine coFadeOutBgm();
    Routine coFadeSfx(Audio* audio, float oriVolume);
    Routine coStopSfx(Audio* audio);
    Routine coPlaySfxCombine(Audio* audio, std::vector<int> soundIds, float combineDelay, float endDelay,
                             float sfxVolume, std::function<void()> cbEnd);

    Audio m_bgm;
    Audio m_shareSfx;
    // Never resized, so routines may point into it.
    std::vector<Audio> m_singleSfxes;
    float m_bgmFadeInOutTime = 0.5f;
    float m_sfxFadeInOutSpeed = 1;

    int m_playBgmId = 0;
    bool m_isSwitchingBgm = false;
    Asset<SoundClip> m_bgmClip;
    std::unordered_map<int, Asset<SoundClip>> m_sfxClips;
    float m_sfxVolume = 1;
    float m_bgmVolume = 1;
    float m_oldSfxVolume = 1;
    float m_oldBgmVolume = 1;
    bool m_isBgmPaused = false;
    bool m_isSfxPaused = false;
    RoutineHandle m_coPlayBgm;
    RoutineHandle m_coPlaySfxCombine;
};

} // namespace Zelnor
