#pragma once

#include "engine/assets/Template.h"

#include <deque>

namespace Engine {

// Loads scenes ("Scene/" + name) at the start of a later frame: service<Scenes>(). A scene that is missing or
// malformed is logged as an error, and the old one stays.
class Scenes {
public:
    enum class Mode { Replace, Add };
    struct Progress {
        float value = 0;
        bool isDone = false;
    };

    std::shared_ptr<const Progress> load(std::string name, Mode mode = Mode::Replace) {
        return enqueue(std::move(name), mode, false);
    }
    // Reads the scene in one frame and swaps it in with the next.
    std::shared_ptr<const Progress> loadAsync(std::string name, Mode mode = Mode::Replace) {
        return enqueue(std::move(name), mode, true);
    }
    // The scene that last replaced the others.
    const std::string& current() const { return m_current; }
    // How many scenes have been entered, added ones included.
    int entries() const { return m_entries; }

    void runPendingLoads();

private:
    struct Load {
        std::string name;
        Mode mode;
        bool isAsync;
        std::shared_ptr<Progress> progress;
        Asset<Template> scene;
    };

    std::shared_ptr<const Progress> enqueue(std::string name, Mode mode, bool isAsync);
    void enter(const Load& load);

    std::deque<Load> m_loads;
    std::string m_current;
    int m_entries = 0;
};

} // namespace Engine
