/*
 * Loads settings through their instance() accessors and checks that the shipped assets fit
 * together, that an asset written late is still picked up, and that preference switches come back
 * from a cloud-save string. Debug and log state is reached through static calls, so a changed
 * setting counts only once apply() has run.
 */
#include "game/common/GameHelper.h"
#include "game/settings/AppSettings.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GamePrefsHelper.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GoalAgentSettings.h"
#include "game/settings/RankingSettings.h"
#include "support/EngineTest.h"
#include "zelnor/common/Debugx.h"

namespace Game {
namespace {

using SettingsTest = Testing::EngineTest;

TEST_F(SettingsTest, TheShippedAssetsMakeAGame) {
    ASSERT_TRUE(AdSettings::instance() && BuildSettings::instance() && GoalAgentSettings::instance());
    EXPECT_FALSE(DebugSettings::instance()->isDebug());
    EXPECT_NE(RankingSettings::instance()->getPath().thisWeek.rank,
              RankingSettings::instance()->getPath().lastWeek.rank);
    const Crypto& pair = AESSettings::instance()->localData;
    EXPECT_FALSE(pair.isEmpty());
    EXPECT_EQ(pair.decode(pair.encode("save")), "save");

    const GameSettings::Common& common = GameSettings::instance()->common();
    EXPECT_FALSE(common.exceptionLanguages.contains(eLanguage::En));
    EXPECT_TRUE(common.notTruncationStats.contains(eStat::EnergyPerSecond));
    // An integer stat added to the exemption set fails here, and the message names it.
    for (const eStat stat : common.notTruncationStats)
        EXPECT_EQ(GameHelper::getStatValueType(stat), LocalValue::eValue::Float) << enumName(stat);
}

// A settings type of the test's own, so no asset exists for it until the test writes one.
struct LateSettings : BaseDebugSettings, SettingsAsset<LateSettings> {};

TEST_F(SettingsTest, AMissingAssetIsTriedAgainAndTheLogFollowsTheDebugFlag) {
    // This failed lookup must not be remembered, or the lookup after writeAsset would still give
    // null.
    EXPECT_FALSE(LateSettings::instance());
    writeAsset("Settings/LateSettings.xml", "<LateSettings m_isDebug='true'><m_log level='Warn'/></LateSettings>");
    LateSettings::instance()->apply();
    EXPECT_TRUE(Debugx::isActive());
    EXPECT_EQ(Logx::level(), Logx::eLevel::Warn);
    // The asset still says Warn, but with the flag off apply() must end at Off.
    LateSettings::instance()->setDebug(false);
    LateSettings::instance()->apply();
    EXPECT_EQ(Logx::level(), Logx::eLevel::Off);
}

TEST_F(SettingsTest, TheSwitchesTravelWithACloudSave) {
    make("<Object name='Prefs'><GamePrefsHelper/></Object>");
    const Ref<GamePrefsHelper> prefs = GamePrefsHelper::getInstance();
    const std::string cloud = prefs->getCloudData("", "");
    EXPECT_EQ(cloud, R"({"AutoGpgGameCentreLogin":false,"Bgm":true,"Sfx":true,"Vibration":true,"Language":false,)"
                     R"("GrahpicQualityLevel":0})");
    // Sfx is flipped after the snapshot, so a later true can come only from the cloud text. The
    // fallback of true shows that the rejected text left the stored false in place.
    PrefsHelper::setBool(PrefsKey::Sfx, false);
    EXPECT_FALSE(prefs->setCloudData("rubbish", "", ""));
    EXPECT_FALSE(PrefsHelper::getBool("sfx", true));
    EXPECT_TRUE(prefs->setCloudData(cloud, "", ""));
    EXPECT_TRUE(PrefsHelper::getBool("sfx"));
}

} // namespace

} // namespace Game
