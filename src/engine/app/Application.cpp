#include "engine/app/Application.h"

#include "engine/app/PlatformServices.h"
#include "engine/assets/Scenes.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiEvents.h"

#include <malloc.h>

namespace Engine {
namespace {

Application* running = nullptr;

// Pages, pictures of texts and the graphics device's copies come and go with every scene. By default the allocator
// serves blocks of their sizes from its heap once one has been freed, and the heap's holes then stay resident: run
// after run between lobby and stage, the game grew. Large blocks are mapped and unmapped on their own instead.
void keepLargeBlocksApart() {
    constexpr int largeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * largeBlock);
}

} // namespace

Application::Application(AppOptions options) : m_options(std::move(options)) {
    if (running)
        fail("another Application is running");
    running = this;
    keepLargeBlocksApart();
    try {
        startServices();
    } catch (...) {
        resetServices();
        running = nullptr;
        throw;
    }
}

void Application::startServices() {
    // Made first so that it goes last: other services may log as they end.
    service<Log>();
    service<Random>().seed(m_options.seed);
    if (m_options.virtualClock)
        service<Clock>().useVirtualWallClock(*m_options.virtualClock);
    for (const auto& pack : m_options.assetPacks)
        service<Resources>().mount(pack);
    service<Screen>().size = m_options.screenSize;
    if (m_options.hasWindow)
        service<Graphics>().openWindow(m_options.productName);
    if (!m_options.dataFolder.empty())
        openDataFolder();
    startPlatformServices(m_options);
    if (!m_options.firstScene.empty())
        service<Scenes>().load(m_options.firstScene);
}

void Application::openDataFolder() {
    std::optional<Notice> notice;
    // Whoever starts the game from a desktop sees no terminal, and whoever starts it from one reads the English.
    try {
        m_dataFolder.emplace(m_options.dataFolder);
        notice = service<Preferences>().open(m_dataFolder->path());
    } catch (const NoticeError& error) {
        showNotice(error.notice());
        throw;
    } catch (const std::exception& error) {
        if (m_options.hasWindow)
            service<Graphics>().showNotice(error.what());
        throw;
    }
    if (!notice)
        return;
    Log::warning(notice->english);
    // Only once it has been told: a game that ends while the box is up, or that could not show it, tells it again at
    // the next start.
    if (showNotice(*notice))
        logExceptions([] { service<Preferences>().forgetNotice(); });
}

bool Application::showNotice(const Notice& notice) {
    if (!service<Graphics>().canShowNotices())
        return true;
    std::string text = notice.english;
    if (m_options.noticeText)
        logExceptions([&] { text = m_options.noticeText(notice, m_options.dataFolder); });
    const std::string failure = service<Graphics>().showNotice(text);
    if (!failure.empty())
        Log::warning(fmt::format("The box could not be shown ({}).", failure));
    return failure.empty();
}

Application::~Application() {
    service<World>().announceQuit();
    service<World>().destroyEverything();
    logExceptions([] { service<Preferences>().flush(); });
    resetServices();
    running = nullptr;
}

Application& Application::current() {
    if (!running)
        fail("no Application is running");
    return *running;
}

void Application::step(float realSeconds) {
    Clock& clock = service<Clock>();
    World& world = service<World>();
    clock.beginFrame(realSeconds);
    service<Scenes>().runPendingLoads();
    world.startNewComponents();
    service<MainThread>().runPosted();
    service<Input>().beginFrame();
    logExceptions([] { service<UiEvents>().dispatch(); });

    while (clock.takeFixedStep())
        world.runPass(Pass::FixedStep);
    world.runPass(Pass::Frame);
    world.stepRoutines(false);
    world.runPass(Pass::Animate);
    world.runPass(Pass::LateFrame);
    world.startNewComponents();
    logExceptions(layOutAll);

    if (m_options.hasWindow || m_options.drawsEveryFrame) {
        logExceptions([] { service<SceneRenderer>().render(); });
        service<Graphics>().present();
    }
    world.stepRoutines(true);
    world.destroyDoomed();
}

void Application::setPaused(bool isPaused) {
    if (isPaused == std::exchange(m_isPaused, isPaused))
        return;
    service<Input>().releaseAll();
    service<World>().announcePause(isPaused);
}

} // namespace Engine
