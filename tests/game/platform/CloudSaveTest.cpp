/*
 * Saves the game's local data and preferences to a folder that plays the cloud, loads them back,
 * and checks what a damaged file, an older file name or a refusal leads to. The fixture starts the
 * helpers; a test then signs in, changes gold() or the music preference, and calls save() and
 * load(). Those go through ask(), which turns a callback into a return value. Each call builds its
 * own SocialCloud from m_name, so a test changes the file it works on by changing that field.
 */
#include "engine/core/Files.h"
#include "engine/platform/HostSystem.h"
#include "engine/platform/services/Profile.h"
#include "engine/platform/services/SavedGames.h"
#include "game/platform/GameSocialHelper.h"
#include "game/settings/GamePrefsHelper.h"
#include "game/settings/GameSettings.h"
#include "support/EngineTest.h"
#include "zelnor/platform/social/CloudDataParser.h"
#include "zelnor/platform/social/SocialCloud.h"
#include "zelnor/store/LocalDataHelper.h"

namespace Game {
namespace {

using enum SocialCloud::eResult;

// A single number is enough to tell which save was loaded: each test gives gold a different value
// before it saves or loads.
struct Purse : LocalData {
    static void describe(Fields<Purse>& f) { f("gold", &Purse::gold); }
    int gold = 0;
};

struct PurseStore : LocalDataHelper {
    std::int64_t makeMemberUuid() override { return 1; }
    void initDatas() override {
        LocalDataHelper::initDatas();
        // gold() asks for the block by this same key, so the two must stay alike.
        addData<Purse>("Purse");
    }
};

class CloudSaveTest : public Testing::EngineTest {
protected:
    CloudSaveTest() { startHelpers(); }

    // Runs in the constructor and must run again after restart(), before anything touches gold()
    // or the cloud.
    void startHelpers() {
        service<HostSystem>().setNetworkReachable(true);
        service<SavedGames>().setFolder(m_cloudFolder.path());
        const auto helpers = Object::create("Helpers");
        helpers->add<GamePrefsHelper>();
        helpers->add<PurseStore>()->initialize(m_crypto.iv, m_crypto.key);
        helpers->add<GameSocialHelper>()->initialize();
    }
    bool signIn(bool isDownloadProfile = false) {
        std::optional<bool> answer;
        cloud()->login(isDownloadProfile, [&](bool isSuccess, const auto&) { answer = isSuccess; });
        step();
        // Throws if the login has not answered within one step, so a missing answer cannot pass
        // for a refusal.
        return answer.value();
    }

    std::shared_ptr<SocialCloud> cloud() const {
        auto cloud = SocialCloud::create();
        cloud->initialize(m_name, m_crypto);
        return cloud;
    }
    // The cloud is dropped at once, as its callers drop it.
    template <class Answer, class... Args>
    Answer ask(auto call, Args... args) {
        // For savedTime() the Answer is itself an optional. The outer one tells whether the
        // callback came, the inner one whether there was a time to give, and emplace() fills the
        // outer one even when the inner is empty. An answer that takes more than two steps makes
        // value() throw.
        std::optional<Answer> answer;
        std::invoke(
            call, cloud(), [&](const Answer& given) { answer.emplace(given); }, args...);
        step(2);
        return answer.value();
    }
    SocialCloud::eResult save() { return ask<SocialCloud::eResult>(&SocialCloud::save, false); }
    SocialCloud::eResult load() { return ask<SocialCloud::eResult>(&SocialCloud::load); }
    auto savedTime() { return ask<std::optional<std::string>>(&SocialCloud::getSavedDataTime); }

    // Looked up on each call rather than kept, because a reference held across restart() would
    // point into the old store.
    static int& gold() { return LocalDataHelper::instance()->getData<Purse>("Purse")->gold; }
    static bool isMusicOn() { return PrefsHelper::getBool(PrefsKey::Bgm, true); }

    std::string m_name = "keep";
    Crypto m_crypto{"MDEyMzQ1Njc4OWFiY2RlZg==", "ZmVkY2JhOTg3NjU0MzIxMA=="};
    TempFolder m_cloudFolder;
};

TEST_F(CloudSaveTest, ASaveFromOneDataFolderLoadsInAnother) {
    signIn();
    // An empty text means signed in but nothing saved yet. Without a sign-in the answer is
    // nullopt, as SaysWhyItCannotSave checks.
    EXPECT_EQ(savedTime(), "");
    gold() = 70;
    PrefsHelper::setBool(PrefsKey::Bgm, false);
    ASSERT_EQ(save(), SUCCESS);

    // With the local files gone the restarted game begins at 0 gold, so the 70 further down can
    // only have come from the cloud folder.
    std::filesystem::remove_all(app().options().dataFolder);
    restart();
    startHelpers();
    signIn();
    ASSERT_EQ(gold(), 0);
    EXPECT_EQ(savedTime(), "Jan 06, 2027(12:00:00)");
    EXPECT_EQ(load(), SUCCESS);
    EXPECT_EQ(gold(), 70);
    EXPECT_FALSE(isMusicOn());
}

TEST_F(CloudSaveTest, AMissingDamagedOrForeignSaveChangesNothing) {
    signIn();
    EXPECT_EQ(load(), FAIL);
    gold() = 70;
    PrefsHelper::setBool(PrefsKey::Bgm, false);
    save();
    const auto file = m_cloudFolder.path() / "keep.save";
    const std::string whole = readFile(file);
    // Both texts are made while gold is 70 and the music is off. The values change right after, so
    // a load that wrongly went through would show. The foreign one is made with the iv in the
    // place of the key.
    const std::string envelope = CloudDataParser::getData(m_crypto.iv, m_crypto.key, false);
    const std::string foreign = CloudDataParser::getData(m_crypto.iv, m_crypto.iv, false);
    gold() = 5;
    PrefsHelper::setBool(PrefsKey::Bgm, true);

    // These contents replace the whole file on disk: one byte short, empty, or only four bytes
    // long.
    for (const std::string& content : {whole.substr(0, whole.size() - 1), std::string(), std::string("PK\3\4")}) {
        writeFile(file, content);
        EXPECT_EQ(load(), FAIL) << content;
    }
    // Commits through SavedGames, so the file around the data is sound and only the data inside it
    // is put to the test.
    const auto loadData = [&](const std::string& data) {
        service<SavedGames>().commit({"keep"}, SocialCloud::getPlayedTime(), "now", data, [](bool) {});
        return load();
    };
    const auto good = fromJson<CloudDataParser::Data>(envelope);
    using Data = CloudDataParser::Data;
    for (const std::string& data :
         {std::string(), std::string("{}"), envelope.substr(0, 40), foreign,
          toJson(Data{"1", good.localData, good.prefs.substr(0, 24)}), toJson(Data{"1", good.localData, ""}),
          toJson(Data{"1", "", good.prefs}),
          // The same bytes, but not as the game writes them.
          toJson(Data{"1", good.localData, good.prefs.substr(0, 8) + "\n" + good.prefs.substr(8)})})
        EXPECT_EQ(loadData(data), FAIL) << data;
    // Several cases pair a good localData with bad prefs. Gold still being 5 shows that neither
    // half is applied before both have been accepted.
    EXPECT_EQ(gold(), 5);
    EXPECT_TRUE(isMusicOn());

    // Both halves are good here, and a different version text alone does not stop the load. It
    // also proves that loadData() can succeed, so the failures above come from their data.
    EXPECT_EQ(loadData(toJson(Data{"another version", good.localData, good.prefs})), SUCCESS);
}

TEST_F(CloudSaveTest, TheSaveHasOneExtensionAndOneSavedWithTwoStillLoads) {
    const std::string name = GameSettings::instance()->app().cloudFileName;
    signIn();
    // As earlier versions saved it.
    m_name = name + ".save";
    gold() = 70;
    ASSERT_EQ(save(), SUCCESS);
    // The extension is added to whatever name is given, so a name that already ends in .save gets
    // it twice.
    ASSERT_TRUE(exists(m_cloudFolder.path() / (name + ".save.save")));

    m_name = name;
    gold() = 5;
    // The plain name has no file of its own yet, so the time and the 70 gold are found in the file
    // with the doubled extension.
    EXPECT_EQ(savedTime(), "Jan 06, 2027(12:00:00)");
    ASSERT_EQ(load(), SUCCESS);
    EXPECT_EQ(gold(), 70);
    gold() = 80;
    ASSERT_EQ(save(), SUCCESS);
    EXPECT_TRUE(exists(m_cloudFolder.path() / (name + ".save")));
    gold() = 0;
    // Once a file with the single extension exists it wins: the load must give 80 and not the 70
    // of the older save.
    ASSERT_EQ(load(), SUCCESS);
    EXPECT_EQ(gold(), 80);
}

TEST_F(CloudSaveTest, SaysWhyItCannotSave) {
    service<Profile>().refuseSignIn("closed");
    EXPECT_FALSE(signIn());
    EXPECT_EQ(save(), NOT_LOGIN);
    EXPECT_EQ(savedTime(), std::nullopt);

    // An empty reason lifts the refusal.
    service<Profile>().refuseSignIn("");
    EXPECT_TRUE(signIn());
    // The folder is set to the path of a plain file, so nothing can be written beneath it.
    service<SavedGames>().setFolder(m_cloudFolder.write("a file", ""));
    EXPECT_EQ(save(), FAIL);
    service<HostSystem>().setNetworkReachable(false);
    // Despite its name, this result is the answer when the network cannot be reached.
    EXPECT_EQ(load(), INTERNET_REACHABLE);
}

TEST_F(CloudSaveTest, ThePlayerIsNamedOnceSignedInAlsoWithoutAPicture) {
    const auto social = GameSocialHelper::getInstance();
    service<Profile>().setName("Wren");
    EXPECT_EQ(social->getName(), "Player");
    EXPECT_TRUE(signIn(true));
    step();
    EXPECT_EQ(social->getName(), "Wren");
    EXPECT_FALSE(social->getProfile());

    std::string error;
    social->login(eSocialMedia::Guest, false, [&](bool, const std::string& text) { error = text; });
    // No step is needed before this check: an unknown medium is answered within the call itself.
    EXPECT_EQ(error, "Failed find media Guest");
    EXPECT_EQ(takeFailures().size(), 1u);
}

} // namespace
} // namespace Game
