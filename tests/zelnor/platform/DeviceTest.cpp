#include "engine/platform/services/Device.h"

#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/platform/HostSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/services/Store.h"
#include "support/EngineTest.h"
#include "zelnor/platform/device/AndroidAppUpdateHelper.h"
#include "zelnor/platform/device/AndroidBackButton.h"
#include "zelnor/platform/device/AndroidHelper.h"
#include "zelnor/platform/device/AndroidPermissions.h"
#include "zelnor/platform/device/AndroidVersionChecker.h"
#include "zelnor/platform/device/IosHelper.h"
#include "zelnor/platform/device/LocalePlugin.h"
#include "zelnor/scene/UIScene.h"

namespace Testing {
namespace {

using namespace Zelnor;
using testing::ElementsAre;

class DeviceTest : public EngineTest {
protected:
    DeviceTest() { service<HostSystem>().setNetworkReachable(true); }

    Ref<Component> m_owner = Object::create("Owner")->add<Component>();
};

struct BackCounter : UIScene {
    void back() override { ++count; }
    int count = 0;
};

TEST_F(DeviceTest, TheBackKeyPassesOnceInHalfASecondOfRealTime) {
    Object::create("Back")->add<AndroidBackButton>();
    const auto pressAndWait = [&](float seconds) {
        service<Input>().pressBack();
        stepSeconds(seconds);
    };
    pressAndWait(1);

    const auto scene = Object::create("UI")->add<BackCounter>();
    service<Clock>().setTimeScale(0);
    pressAndWait(0.3f);
    pressAndWait(0.3f);
    EXPECT_EQ(scene->count, 1);
    pressAndWait(0.1f);
    EXPECT_EQ(scene->count, 2);
}

TEST_F(DeviceTest, ComparesVersions) {
    for (const auto& [a, b, order] : std::vector<std::tuple<const char*, const char*, int>>{
             {"1.2", "1.2.0", 0},
             {"1.10", "1.9", 1},
             {"1.2-beta3", "1.2", -1},
             {"1.2-beta2", "1.2-beta10", -1},
             {"1.2-beta", "1.2-beta0", 0},
             {"1.3-beta1", "1.2", 1},
             {"1.2.0-beta1", "1.2", 0},
             {"1.x", "1", 0},
         }) {
        EXPECT_EQ(toInt(IosHelper::CompareVersions(a, b)), order) << a << " " << b;
        EXPECT_EQ(toInt(IosHelper::CompareVersions(b, a)), -order) << b << " " << a;
    }
}

TEST_F(DeviceTest, AnswersQuestionsAboutTheDevice) {
    EXPECT_EQ(AndroidHelper::getApiLevel(), 0);
    service<Device>().setOperatingSystem("OS 13 / API-33 (build-7)");
    EXPECT_EQ(AndroidHelper::getApiLevel(), 33);
    EXPECT_FALSE(AndroidHelper::isAppInstalled("org.example.Absent"));

    const TempFolder pictures;
    const std::string first = pictures.write("a.JPG", "");
    pictures.write("b.txt", "");
    writeFile(app().options().dataFolder / "shot.png", "");
    service<Device>().setPictureFolder(pictures.path());
    EXPECT_THAT(AndroidHelper::getAllGalleryImagePaths(0),
                ElementsAre("file:///" + first, testing::EndsWith("shot.png")));
    EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(1).size(), 1u);

    std::vector<bool> answers;
    for (const std::string camera : {"/dev/null", "/absent"}) {
        service<Device>().setCameraDevice(camera);
        AndroidPermissions::check([&](bool isGranted) { answers.push_back(isGranted); });
    }
    step();
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(DeviceTest, SharesAScreenshotThatExistsAndAlwaysCallsBack) {
    int answers = 0;
    IosHelper::shareScreenShot(m_owner, "Title", "Text", "my shot.png", false, [&] { ++answers; });
    step(3);
    EXPECT_FALSE(service<Device>().lastShared());
    AndroidHelper::shareScreenShot(m_owner, "Title", "Text", "my shot.png", true, [&] { ++answers; });
    step(3);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(service<Device>().lastShared().value().text, "Text");
    EXPECT_THAT(service<HostSystem>().openedUrls(), ElementsAre(testing::EndsWith("/my%20shot.png")));
}

TEST_F(DeviceTest, TheGameStartsInAValidLanguage) {
    using enum eLanguage;
    const auto plugin =
        make(R"(<Object name="Logo"><LocalePlugin m_validLanguages="En,De,Hi"/></Object>)")->get<LocalePlugin>();
    for (const auto& [saved, device, expected] : std::vector<std::tuple<eLanguage, const char*, eLanguage>>{
             {De, "hi", De}, {Fr, "de", En}, {None, "de", De}, {None, "hi", Hi}, {None, "ms", En}, {None, "", En}}) {
        service<HostSystem>().setLocale({device, "IN"});
        eLanguage answer = None;
        plugin->initialize(saved, [&](eLanguage language) { answer = language; });
        step();
        EXPECT_EQ(answer, expected) << device;
        EXPECT_EQ(LanguageHelper::language(), expected);
    }
    EXPECT_EQ(LanguageHelper::countryCode(), "IN");
}

TEST_F(DeviceTest, AnUpdateIsOfferedOnceForEachVersion) {
    const auto isOffered = [&](const UpdateAnswer& update) {
        service<Store>().setUpdateAnswer(update);
        std::optional<bool> answer;
        AndroidAppUpdateHelper::check(*m_owner, [&](bool isAvailable) { answer = isAvailable; });
        step();
        return answer.value();
    };
    EXPECT_FALSE(isOffered({}));
    EXPECT_FALSE(isOffered({true, std::nullopt}));
    EXPECT_FALSE(isOffered({false, UpdateInfo{120, true}}));
    EXPECT_TRUE(isOffered({true, UpdateInfo{120, true}}));
    EXPECT_FALSE(isOffered({true, UpdateInfo{120, true}}));
    EXPECT_TRUE(isOffered({true, UpdateInfo{121, true}}));
    service<HostSystem>().setNetworkReachable(false);
    EXPECT_FALSE(isOffered({true, UpdateInfo{122, true}}));
}

TEST_F(DeviceTest, TheStorePagesVersionIsReportedALimitedNumberOfTimes) {
    const auto checkPage = [](const std::string& version) {
        return AndroidVersionChecker::checkPage(
            R"(Current Version</div><span class="htlgb"><div><span class="htlgb">)" + version + "</span>", 2);
    };
    using testing::Pair;
    EXPECT_THAT(checkPage(" 1.2.3 "), Pair(false, ""));
    EXPECT_THAT(checkPage("1.3"), Pair(true, "1.3"));
    EXPECT_THAT(checkPage("1.3"), Pair(true, "1.3"));
    EXPECT_THAT(checkPage("1.3"), Pair(false, ""));
    EXPECT_THAT(AndroidVersionChecker::checkPage("Gone", 2), Pair(false, testing::HasSubstr("Current Version")));

    service<Preferences>().setString("Account", "the save");
    EXPECT_THAT(checkPage("Account"), Pair(false, ""));
    EXPECT_EQ(service<Preferences>().getString("Account"), "the save");

    std::optional<bool> withoutAPage;
    AndroidVersionChecker::check(*m_owner, 2, 1, [&](bool isNeeded, const auto&) { withoutAPage = isNeeded; });
    stepSeconds(1.1f);
    EXPECT_EQ(withoutAPage, false);
}

} // namespace
} // namespace Testing
