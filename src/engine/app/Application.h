#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/NoCopy.h"
#include "engine/core/Notice.h"
#include "engine/platform/DataFolder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

struct AppOptions {
    std::string productName;
    std::string version;
    // What a store would know the program by.
    std::string identifier;
    // Later packs hide the files of earlier ones.
    std::vector<std::filesystem::path> assetPacks;
    // Without one, nothing is saved.
    std::filesystem::path dataFolder;
    // For saved games; "cloud" in the data folder when empty.
    std::filesystem::path cloudFolder;
    // A DatabaseAddress that holds over the game's own, and the password for either.
    std::string databaseAddress;
    std::string databasePassword;
    // Renames the player's profile, when given.
    std::string playerName;
    // Loaded in the first frame, when given.
    std::string firstScene;
    IVec2 screenSize{1280, 800};
    std::uint64_t seed = 1;
    // Without a window nothing is drawn unless someone asks for a picture, and there is no sound.
    bool hasWindow = false;
    // Draws every frame even without a window, off screen and to the end as a window would: for measuring.
    bool drawsEveryFrame = false;
    // The UTC time at which a virtual wall clock starts; the system's clock otherwise.
    std::optional<Ticks> virtualClock;
    // Says a notice in the player's language, once the asset packs are mounted; the box shows the English without it.
    // It is given the data folder, whose save may not be open.
    std::function<std::string(const Notice&, const std::filesystem::path& dataFolder)> noticeText;
};

// One run of the program, from start-up to the reset of every service. Only one exists at a time.
class Application : NoCopy {
public:
    // Throws, with one sentence for the player, when the run cannot start.
    explicit Application(AppOptions options);
    // Calls the quit hooks, then destroys every object and service.
    ~Application();

    static Application& current();
    const AppOptions& options() const { return m_options; }

    // One frame that took `realSeconds`.
    void step(float realSeconds);

    bool isPaused() const { return m_isPaused; }
    // Tells the pause hooks; whoever drives the run makes no frames meanwhile.
    void setPaused(bool isPaused);
    // Asks whoever drives the run to end it after this frame.
    void quit() { m_isQuitting = true; }
    bool isQuitting() const { return m_isQuitting; }

    int targetFrameRate() const { return m_targetFrameRate; }
    void setTargetFrameRate(int rate) { m_targetFrameRate = std::max(rate, 1); }

private:
    void startServices();
    void openDataFolder();
    // Whether the player has been told: the box was answered, or none can show and the line is all there is.
    bool showNotice(const Notice& notice);

    AppOptions m_options;
    std::optional<DataFolder> m_dataFolder;
    int m_targetFrameRate = 60;
    bool m_isPaused = false;
    bool m_isQuitting = false;
};

} // namespace Engine
