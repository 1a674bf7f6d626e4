#pragma once

#include "engine/scene/Object.h"

namespace Game {

using namespace Engine;

// Passes on to the screens what the local server on its object announces.
class UIServerAnnouncer : public Component {
public:
    void onCreated() override;

private:
    std::vector<Subscription> m_subscriptions;
};

} // namespace Game
