#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"
#include "zelnor/platform/VibrationHelper.h"

namespace Testing {
namespace {

using namespace Zelnor;

class VibrationTest : public EngineTest {
protected:
    int pulsesWithin(float seconds) {
        stepSeconds(seconds);
        return std::exchange(m_pulses, 0);
    }

    int m_pulses = 0;
    Subscription m_played = service<Rumble>().subscribe([this](HapticPattern) { ++m_pulses; });
    Ref<VibrationHelper> m_helper = Object::create("Vibration")->add<VibrationHelper>();
};

TEST_F(VibrationTest, ACountedRunPlaysThatOftenInGameTime) {
    m_helper->vibrate(1, HapticPattern::Light, 0.2f, 0);
    EXPECT_EQ(pulsesWithin(1), 0);

    service<Clock>().setTimeScale(0);
    m_helper->vibrate(1, HapticPattern::Light, 0.2f, 3);
    EXPECT_EQ(pulsesWithin(1), 1);
    service<Clock>().setTimeScale(1);
    m_helper->Dispose();
    EXPECT_EQ(pulsesWithin(2), 2);
}

TEST_F(VibrationTest, AnIdLoopsOnceUntilItIsStopped) {
    for (const int id : {7, 7, 8})
        m_helper->vibrate(id, HapticPattern::Heavy, 0.5f, -1);
    EXPECT_EQ(pulsesWithin(1.2f), 6);
    m_helper->stopLoopVibration(7);
    EXPECT_EQ(pulsesWithin(1), 2);
    m_helper->Dispose();
    EXPECT_EQ(pulsesWithin(1), 0);

    service<Preferences>().setInt("Vibration", 0);
    m_helper->vibrate(7, HapticPattern::Heavy, 0.5f, -1);
    EXPECT_EQ(pulsesWithin(1), 0);
    EXPECT_FALSE(m_helper->isAlreadyLooping(7));
}

} // namespace
} // namespace Testing
