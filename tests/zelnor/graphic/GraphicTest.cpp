#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/picking/Shapes.h"
#include "support/EngineTest.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/graphic/LineRendererCircle.h"
#include "zelnor/graphic/ObjectTextureRenderer.h"
#include "zelnor/graphic/ParticleSystemObject.h"
#include "zelnor/graphic/TrackingTarget.h"

#include <netinet/in.h>
#include <unistd.h>

#include <thread>

namespace Zelnor {
namespace {

using namespace GraphicHelper;

// Answers one request on the loopback; with an empty status it never does.
class OneShotServer {
public:
    OneShotServer(std::string status, std::string body) {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        listen(m_socket, 1);
        url = fmt::format("http://127.0.0.1:{}/face.png", ntohs(address.sin_port));
        const auto reply = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        if (!status.empty())
            m_thread = std::jthread([this, reply] { answer(reply); });
    }
    ~OneShotServer() {
        shutdown(m_socket, SHUT_RDWR);
        m_thread = {};
        close(m_socket);
    }

    std::string url;

private:
    void answer(const std::string& reply) const {
        const int client = accept(m_socket, nullptr, nullptr);
        char request[4096];
        recv(client, request, sizeof request, 0);
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread m_thread;
};

struct GraphicTest : Testing::EngineTest {
    std::pair<Asset<Texture>, std::string> download(const std::string& url) {
        std::pair<Asset<Texture>, std::string> answer;
        const auto loading = camera->startRoutine(coDownloadTexture(url, [&](auto texture, auto error) {
            answer = {texture, error};
        }));
        while (loading)
            step();
        return answer;
    }

    Ref<Camera> camera =
        make(R"(<Object name="Camera" tag="MainCamera" pos="0 0 -10"><Camera background="#ff0000"/></Object>)")
            ->get<Camera>();
};

TEST_F(GraphicTest, ADownloadAnswersAPictureOrAnError) {
    const std::string png = Bitmap(3, 2, Color()).encodePng();
    const auto [texture, error] = download(OneShotServer("200 OK", png).url);
    ASSERT_EQ(error, "");
    EXPECT_EQ(texture->size(), IVec2(3, 2));

    EXPECT_THAT(download(OneShotServer("404 Not Found", png).url), testing::Pair(nullptr, testing::HasSubstr("404")));
    const auto isError = testing::Pair(nullptr, testing::Ne(""));
    EXPECT_THAT(download(OneShotServer("200 OK", "no picture").url), isError);
    writeFile(getScreenShotFullPath("private.png"), png);
    EXPECT_THAT(download("file://" + getScreenShotFullPath("private.png")), isError);
    EXPECT_EQ(takeFailures().size(), 3u);
    EXPECT_EQ(download("").second, "imageUrl is empty");

    const OneShotServer silent("", "");
    camera->startRoutine(coDownloadTexture(silent.url, [](auto, auto) { ADD_FAILURE(); })).stop();
}

TEST_F(GraphicTest, AScreenshotIsSavedAtTheEndOfTheFrame) {
    camera->startRoutine(coCaptureScreenShot(getScreenShotFullPath("shot.png")));
    step();
    EXPECT_EQ(colorToHex(Bitmap::decode(readFile(getScreenShotFullPath("shot.png"))).at(9, 9)), "FF0000");
}

TEST_F(GraphicTest, WorldPointsLandInTheSafeArea) {
    const auto canvas =
        make(R"(<Object name="Canvas" size="1000 500"><Object name="Safe" anchor="stretch"/></Object>)");
    UiRect& safe = canvas->find("Safe")->rect();
    const auto xOf = [&](float z) {
        return worldToCanvasPosition(*camera, canvas->rect(), safe, camera->viewportToWorld({0.3f, 0.6f, z})).x;
    };
    EXPECT_NEAR(xOf(1), -200, 0.01);
    EXPECT_NEAR(xOf(-1), 1000, 0.01);
    safe.setAnchors({0.1f, 0}, {1, 1});
    EXPECT_NEAR(xOf(1), -250, 0.01);
    safe.setAnchors({0.1f, 0}, {0.9f, 1});
    EXPECT_NEAR(xOf(1), -200, 0.01);
}

TEST_F(GraphicTest, PickingFollowsThePointerAndTheTag) {
    const auto disc = make(R"(<Object name="Disc" tag="Wall" pos="2 0"><DiscCollider/></Object>)");
    make(R"(<Object name="Ground" tag="Ground" pos="2 0 3"><CuboidCollider/></Object>)");
    service<Input>().move(camera->worldToScreen({2, 0, 0}));
    step();
    EXPECT_EQ(findMousePickingObject(), disc);
    Vec3 point;
    EXPECT_FALSE(getPickingPoint(*camera, ~0, "Wall", point));
    EXPECT_TRUE(getPickingPoint(*camera, ~0, "Ground", point));
    EXPECT_NEAR(point.z, 2.5, 1e-4);
    findHitPoint2D({0, 0, 7}, {1, 0}, 9, "Wall", [&](bool, Vec3 hit) { point = hit; });
    EXPECT_LT(glm::distance(point, Vec3(1.5f, 0, 7)), 1e-4);
}

TEST_F(GraphicTest, ColoursConvert) {
    EXPECT_EQ(colorToHex({1, 0.5f, 0}), "FF7F00");
    EXPECT_EQ(hexToColor("FF8000"), (Color{1, 128 / 255.f, 0, 1}));
    const Color column[] = {{1, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(colorToSprite(1, 2, column)->texture->pixels().at(0, 0), column[1]);
}

TEST_F(GraphicTest, ComponentsFollowCircleAndCleanUp) {
    const auto top = make(R"(<Object name="Top">
        <ObjectTextureRenderer m_objectPosition="."/><DebugDrawGizmoCombo><m_cube isShow="true"/></DebugDrawGizmoCombo>
        <Object name="Target"/><Object name="Puff"><ParticleSystemObject/></Object>
        <Object name="Follower" pos="0 3"><TrackingTarget m_target="Target" m_trackingSpeed="999"/></Object>
        <Object name="Ring"><LineRenderer/><LineRendererCircle m_radius="2" m_arcCount="4"/></Object></Object>)");
    const auto puff = top->find("Puff");
    const auto model = make(R"(<Object name="Model"><Object name="Hat" layer="Ground"/></Object>)");
    top->find("Target")->setPosition({5, 0, 0});
    puff->get<ParticleSystemObject>()->stop(true);
    top->get<ObjectTextureRenderer>()->setObject(model, toInt(eLayer::Preview));
    stepSeconds(1.9f);
    EXPECT_EQ(top->find("Follower")->position(), Vec3(5, 3, 0));
    const auto points = top->getInChildren<LineRenderer>()->points;
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[4], points[0]);
    EXPECT_NEAR(points[2].x, -2, 1e-5);
    EXPECT_EQ(model->find("Hat")->layer(), toInt(eLayer::Preview));

    model->setParent(nullptr);
    top->destroy();
    step();
    EXPECT_EQ(model->find("Hat")->layer(), toInt(eLayer::Ground));
    EXPECT_TRUE(puff);
    stepSeconds(0.2f);
    EXPECT_FALSE(puff);
}

} // namespace
} // namespace Zelnor
