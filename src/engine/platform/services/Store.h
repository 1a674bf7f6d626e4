#pragma once

#include "engine/core/MainThread.h"
#include "engine/core/Service.h"

#include <optional>
#include <string>

namespace Engine {

struct UpdateInfo {
    int availableVersionCode = 0;
    bool isAvailable = false;
};

struct UpdateAnswer {
    bool isSuccessful = true;
    std::optional<UpdateInfo> info = UpdateInfo{};
};

// The store that the game came from: service<Store>(). A desktop has none, so unless it is told otherwise there is no
// update and no page.
class Store {
public:
    // Answers in the next frame.
    void requestUpdateInfo(std::function<void(const UpdateAnswer&)> answer) const {
        service<MainThread>().post([answer = std::move(answer), update = m_update] { answer(update); });
    }
    void setUpdateAnswer(const UpdateAnswer& update) { m_update = update; }

    // The game's public page, in English.
    const std::string& pageUrl() const { return m_pageUrl; }
    void setPageUrl(std::string url) { m_pageUrl = std::move(url); }

private:
    UpdateAnswer m_update;
    std::string m_pageUrl;
};

} // namespace Engine
