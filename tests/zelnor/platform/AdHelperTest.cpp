#include "zelnor/platform/ad/AdHelper.h"

#include "engine/platform/HostSystem.h"
#include "engine/platform/services/Adverts.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Zelnor;
using enum eAdResult;
using testing::ElementsAre;

class AdHelperTest : public EngineTest {
protected:
    AdHelperTest() { service<HostSystem>().setNetworkReachable(true); }

    static std::string network(eAdNetwork type, const std::string& ids, bool isEnable = true, int device = 0) {
        return fmt::format(R"({{"isEnable":{},"type":{},"devices":[{{"deviceType":{},"test":{{{}}}}}]}})", isEnable,
                           toInt(type), device, ids);
    }
    void initialize(const std::vector<std::string>& networks) {
        bool isReady = false;
        const auto settings = fromJson<BaseAdSettings>(fmt::format(R"({{"m_ads":[{}]}})", fmt::join(networks, ",")));
        m_helper->initialize(settings, [&] { isReady = true; });
        ASSERT_TRUE(stepUntil([&] { return isReady; }));
        step();
    }
    std::vector<eAdResult> show(eAdFormat format) {
        std::optional<AdResults> results;
        m_helper->show(format, [&](const AdResults& given) { results = given; });
        step(2);
        auto all = enumValues<eAdResult>();
        std::erase_if(all, [&](eAdResult result) { return !results.value().isContain(result); });
        return all;
    }

    const std::string m_bothIds = R"("interstitialId":"between","rewardId":"prize")";
    Ref<AdHelper> m_helper = Object::create("Ads")->add<AdHelper>();
};

TEST_F(AdHelperTest, BuildsTheEnabledNetworksWithTheFormatsThatHaveIds) {
    initialize({network(eAdNetwork::AdColony, m_bothIds)});
    initialize({network(eAdNetwork::AdMob, R"("nativeId":"n")"), network(eAdNetwork::Facebook, m_bothIds, false),
                network(eAdNetwork::GameAds, m_bothIds, true, 1)});
    EXPECT_THAT(takeFailures(),
                ElementsAre(testing::HasSubstr("find ad device"), testing::HasSubstr("device is null")));
    ASSERT_EQ(m_helper->object().childCount(), 1);
    EXPECT_EQ(m_helper->object().child(0).name(), "AdMobNative");
    EXPECT_THAT(show(eAdFormat::Native), ElementsAre(Exhausted));
}

TEST_F(AdHelperTest, NetworksTakeTurnsAndEveryShowEnds) {
    EXPECT_THAT(show(eAdFormat::Reward), ElementsAre(Exhausted));
    initialize({network(eAdNetwork::AdMob, m_bothIds), network(eAdNetwork::AppLovin, m_bothIds),
                network(eAdNetwork::AppLovin, R"("rewardId":"other")")});
    std::vector<std::string> shown;
    const auto watch = service<Adverts>().subscribe([&](const AdvertEvent& event) {
        if (event.type == AdvertEvent::Type::Displayed)
            shown.push_back(event.unitId);
    });
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(show(eAdFormat::Reward), ElementsAre(Closed));
    EXPECT_THAT(shown, ElementsAre("prize", "other", "prize"));

    m_helper->show(eAdFormat::Interstitial, [](const AdResults& results) { EXPECT_TRUE(results.isSuccess()); });
    EXPECT_THAT(show(eAdFormat::Reward), testing::IsEmpty()) << "another show is running";

    service<Adverts>().failDisplays("no screen");
    EXPECT_THAT(show(eAdFormat::Reward), ElementsAre(Fail));
    EXPECT_THAT(show(eAdFormat::Interstitial), ElementsAre(Fail));
    EXPECT_TRUE(m_helper->isLoaded(eAdFormat::Interstitial));
    service<HostSystem>().setNetworkReachable(false);
    EXPECT_THAT(show(eAdFormat::Reward), ElementsAre(InternetNotRechable));
}

TEST_F(AdHelperTest, FailedLoadsAreRetriedEverLaterUntilOneSucceeds) {
    std::vector<long> delays;
    double last = 0;
    const auto watch = service<Adverts>().subscribe([&](const AdvertEvent& event) {
        if (event.type == AdvertEvent::Type::LoadFailed)
            delays.push_back(std::lround(service<Clock>().time() - std::exchange(last, service<Clock>().time())));
    });
    service<Adverts>().failLoads("no fill");
    initialize({network(eAdNetwork::AppLovin, R"("rewardId":"prize")")});
    stepSeconds(195);
    EXPECT_THAT(delays, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));

    service<Adverts>().failLoads("");
    ASSERT_TRUE(stepUntil([&] { return m_helper->isLoaded(eAdFormat::Reward); }, 65));
    service<Adverts>().failLoads("no fill");
    show(eAdFormat::Reward);
    stepSeconds(3);
    EXPECT_EQ(delays.back(), 2);
    EXPECT_EQ(takeFailures().size(), delays.size());
}

} // namespace
} // namespace Testing
