#pragma once

#include "engine/scene/Object.h"

namespace Zelnor {

using namespace Engine;

// Makes the canvas on its object keep the reference height on a wide screen, and the reference width on any other.
class AutoReferenceResolutionMatch : public Component {
public:
    void onCreated() override { match(); }
    // The window can be resized.
    void onFrame() override { match(); }

private:
    void match();
};

} // namespace Zelnor
