/*
 * Checks what sources play, for how long and how loud. AudioSourceTest needs no device: it steps
 * the clock and listens to the mixer's started signal. SoundDeviceTest opens a device that writes
 * to a file and measures the samples that arrive there, which takes real time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Files.h"
#include "support/EngineTest.h"

#include <thread>

using namespace Engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

class AudioSourceTest : public Testing::EngineTest {
protected:
    Ref<AudioSource> m_source =
        make(R"(<Object name="Speaker"><AudioSource clip="Sound/Probe/Tone" volume="0.5"/></Object>)")
            ->get<AudioSource>();
    // Keeps the clip at hand after a test has taken it from the source.
    Asset<SoundClip> m_tone = m_source->clip();
};

// Listens to the real mixer through SDL's driver that writes to a file.
class SoundDeviceTest : public AudioSourceTest {
protected:
    // The environment belongs to the whole process, so the driver would otherwise carry over into
    // later tests.
    ~SoundDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    // SDL reads these variables when it opens the audio device, so they must be set first.
    bool open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", m_recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        return service<Mixer>().openDevice();
    }

    // The peak of what the device plays next, past all that it had buffered.
    float hear() {
        // Counted in bytes: 16384 are 8192 samples of 16 bits. The start is rounded down to a
        // multiple of 4 bytes, so no sample is cut in two, and one stretch is skipped because it
        // may hold sound mixed before the latest change.
        constexpr std::size_t stretch = 16384;
        const std::size_t start = file_size(m_recording) / 4 * 4 + stretch;
        // Ends only when the file has grown enough, so the device must be open and must go on
        // writing during silence.
        while (file_size(m_recording) < start + stretch)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::vector<std::int16_t> samples(stretch / 2);
        readFile(m_recording).copy(reinterpret_cast<char*>(samples.data()), stretch, start);
        return std::ranges::max(samples) / 32768.f;
    }

private:
    // Must be declared before the path that is built from it.
    Engine::TempFolder m_scratch;
    std::filesystem::path m_recording = m_scratch.path() / "heard.raw";
};

} // namespace

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInUnscaledTimeNotCountingPauses) {
    EXPECT_EQ(m_tone->name(), "Tone");
    EXPECT_NEAR(m_tone->length(), 0.5f, 0.001f);
    service<Clock>().setTimeScale(0);
    m_source->play();
    stepSeconds(0.2f);
    // 0.2 s have played; the 2 s of pause do not count. After the next 0.2 s the tone stands at
    // 0.4 of its 0.5 s, and the last step takes it past the end.
    m_source->setPaused(true);
    stepSeconds(2);
    EXPECT_FALSE(m_source->isPlaying());
    m_source->setPaused(false);
    stepSeconds(0.2f);
    EXPECT_TRUE(m_source->isPlaying());
    stepSeconds(0.2f);
    EXPECT_FALSE(m_source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilSomethingEndsIt) {
    const std::function<void()> endings[] = {
        [&] { m_source->stop(); },
        [&] { m_source->setClip(nullptr); },
        [&] { m_source->object().setActive(false); },
    };
    m_source->setLooping(true);
    for (const auto& end : endings) {
        m_source->setClip(m_tone);
        m_source->play();
        // Playing twice must not leave a second sound behind that the ending would miss.
        m_source->play();
        stepSeconds(2);
        EXPECT_TRUE(m_source->isPlaying());
        end();
        EXPECT_FALSE(m_source->isPlaying());
    }
    // The last ending left the object inactive, where play does nothing.
    m_source->play();
    EXPECT_FALSE(m_source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAtTheirOwnVolumeAndNeverLoop) {
    std::vector<std::pair<std::string, float>> played;
    const auto listening = service<Mixer>().started.subscribe(
        [&](const SoundClip& clip, float volume) { played.emplace_back(clip.name(), volume); });
    // Set to show that one-shots ignore it. Their own volume is multiplied by the source's: 0.5 *
    // 0.5 = 0.25 for Tone, 0.5 for Click. The absent clip starts nothing.
    m_source->setLooping(true);
    m_source->playOneShot(m_tone, 0.5f);
    m_source->playOneShot(service<Resources>().require<SoundClip>("Sound/Effects/Click"));
    m_source->playOneShot(service<Resources>().find<SoundClip>("Sound/Absent"));
    EXPECT_THAT(played, ElementsAre(Pair("Tone", 0.25f), Pair("Click", 0.5f)));
    // Ends the source's own clip but not the one-shots, which run on until their 0.5 s are over.
    m_source->setClip(nullptr);
    stepSeconds(0.4f);
    EXPECT_TRUE(m_source->isPlaying());
    stepSeconds(0.2f);
    EXPECT_FALSE(m_source->isPlaying());
}

TEST_F(SoundDeviceTest, VolumeMutePauseAndStopReachTheDevice) {
    ASSERT_TRUE(open("disk"));
    m_source->setLooping(true);
    for (const char* path : {"Sound/Probe/Tone", "Sound/Music/Lobby"}) {
        SCOPED_TRACE(path);
        m_source->setClip(service<Resources>().require<SoundClip>(path));
        m_source->setVolume(1);
        m_source->play();
        EXPECT_GT(hear(), 0.02f);
        app().setPaused(true);
        EXPECT_EQ(hear(), 0);
        app().setPaused(false);
        m_source->setMuted(true);
        EXPECT_EQ(hear(), 0);
        m_source->setMuted(false);
        EXPECT_GT(hear(), 0.02f);
        // Samples stay below 1, so at this volume the peak must stay below 0.02, the level
        // exceeded at full volume.
        m_source->setVolume(0.02f);
        EXPECT_LT(hear(), 0.02f);
        m_source->stop();
        EXPECT_EQ(hear(), 0);
    }
}

TEST_F(SoundDeviceTest, WithoutADeviceSourcesPlayOnInSilence) {
    // No driver has this name, so opening fails, yet the source must still count as playing.
    EXPECT_FALSE(open("absent"));
    m_source->play();
    EXPECT_TRUE(m_source->isPlaying());
}
