/*
 * Plays sounds through a SoundHelper whose music, shared and two single channels are AudioSources
 * in one XML object, then reads those sources to see the outcome. Fades and clips run on engine
 * time, so stepSeconds() decides how far they have come when a check is made. A heard volume is
 * the clip's 0.5 times the volumes set for the channel or the call.
 */
#include "zelnor/sound/SoundHelper.h"

#include "support/EngineTest.h"

namespace Zelnor {
namespace {

// Sound 1 is a tone of half a second; the others loop.
struct ProbeSounds : SoundHelper {
    std::string getClipPath(int id) override { return (id == 1 ? "Sound/Probe/" : "Sound/Effects/") + getClipName(id); }
    // at() throws for an id outside 1 to 3.
    std::string getClipName(int id) override { return std::array{"Tone", "Click", "Logo"}.at(id - 1); }
    float getVolume(int) override { return 0.5f; }
    bool isLoop(int id) override { return id > 1; }
};
REGISTER_COMPONENT(ProbeSounds);

struct SoundHelperTest : Testing::EngineTest {
    Ref<AudioSource> source(const char* name) const { return sounds->object().find(name)->get<AudioSource>(); }

    Ref<SoundHelper> sounds = make(R"(<Object name="Sounds">
        <ProbeSounds><m_bgm source="Music"/><m_shareSfx source="Shared"/>
          <m_singleSfxes><Audio source="A"/><Audio source="B"/></m_singleSfxes></ProbeSounds>
        <Object name="Music"><AudioSource loop="true"/></Object><Object name="Shared"><AudioSource/></Object>
        <Object name="A"><AudioSource/></Object><Object name="B"><AudioSource/></Object>
      </Object>)")
                                  ->get<SoundHelper>();
};

TEST_F(SoundHelperTest, BusyChannelsDropAnEffectUnlessItIsForced) {
    sounds->playSingle(2, false);
    // The free channel B adds an empty name after the comma.
    EXPECT_EQ(sounds->getSinglePlayingSfxNames(), "Click,");
    sounds->playSingle(1, false);
    EXPECT_FALSE(sounds->playSingle(3, false));
    sounds->stop(2, true);
    // Sound 3 takes channel A while sound 2 is still being stopped there; a second later it still
    // loops, so the old stop must not reach it.
    EXPECT_TRUE(sounds->playSingle(3, true));
    EXPECT_EQ(sounds->getSinglePlayingSfxNames(), "Logo,Tone");
    stepSeconds(1);
    EXPECT_TRUE(sounds->isPlayingLoop(3));
    sounds->stop(3, true);
    stepSeconds(0.3f);
    // Matches an even fade over half a second: 0.5 * (1 - 0.3 / 0.5) = 0.2.
    EXPECT_NEAR(source("A")->volume(), 0.2f, 0.05f);
    stepSeconds(0.3f);
    EXPECT_FALSE(sounds->isPlaying(3));
}

TEST_F(SoundHelperTest, TheLastMusicAskedForPlaysAndOutlivesTheScene) {
    sounds->playBgm(2);
    step(2);
    sounds->playBgm(3);
    step(2);
    // Two frames after the request for 3 the helper still names 2, and asking for 2 again makes
    // the pending change void.
    EXPECT_EQ(sounds->playBgmId(), 2);
    sounds->playBgm(2);
    stepSeconds(0.7f);
    sounds->setBgmVolume(0.5f);
    stepSeconds(1);
    sounds->playSingle(3, false);
    sounds->Dispose();
    EXPECT_FALSE(sounds->isPlaying(3));
    EXPECT_TRUE(source("Music")->isPlaying());
    EXPECT_EQ(source("Music")->clip()->name(), "Click");
    // 0.5 of the clip times 0.5 of the music volume, set after the music was asked for again.
    EXPECT_EQ(source("Music")->volume(), 0.25f);
}

TEST_F(SoundHelperTest, TheSharedChannelRecoversFromBeingTurnedDown) {
    std::vector<float> volumes;
    const auto listening = service<Mixer>().started.subscribe([&](auto&, float volume) { volumes.push_back(volume); });
    sounds->playShare(1);
    sounds->setSfxVolume(0);
    stepSeconds(1);
    sounds->setSfxVolume(0.5f);
    sounds->playShare(1);
    // The first start is at 0.5 * 1, the second at 0.5 * 0.5; the 0 set in between must not stick
    // to the channel.
    EXPECT_THAT(volumes, testing::ElementsAre(0.5f, 0.25f));
}

TEST_F(SoundHelperTest, ACombinationPlaysInTurn) {
    bool hasEnded = false;
    // The two tones alone last one second, yet the end comes between 1.9 and 2.2 seconds, so the
    // waits around them count too.
    sounds->playCombine({1, 1}, 0.25f, 0.5f, 1, [&] { hasEnded = true; });
    stepSeconds(1);
    EXPECT_TRUE(sounds->isPlaying(1));
    stepSeconds(0.9f);
    EXPECT_FALSE(hasEnded);
    stepSeconds(0.3f);
    EXPECT_TRUE(hasEnded);
}

TEST_F(SoundHelperTest, UnmutingGivesBackEachChannelsOwnVolume) {
    sounds->setBgmVolume(0.8f);
    // Unmuting what was never muted must leave the 0.8 alone.
    sounds->setPauseBgm(false);
    sounds->playBgm(2);
    stepSeconds(1);
    sounds->playSingle(3, false, 0.5f);
    // The second true comes when the channels are already silent; if it saved their volume again,
    // the final false would give back 0.
    for (const bool isPause : {true, true, false}) {
        sounds->setPauseBgm(isPause);
        sounds->setPauseSfx(isPause);
    }
    EXPECT_FLOAT_EQ(sounds->bgmVolume(), 0.8f);
    EXPECT_FLOAT_EQ(source("Music")->volume(), 0.4f);
    EXPECT_FLOAT_EQ(source("A")->volume(), 0.25f);
}

} // namespace
} // namespace Zelnor
