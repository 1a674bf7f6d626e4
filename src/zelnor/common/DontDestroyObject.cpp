#include "engine/scene/Object.h"

namespace Zelnor {
using namespace Engine;

// Lets its object survive scene loads.
class DontDestroyObject : public Component {
public:
    void onCreated() override { object().keepAcrossScenes(); }
};

REGISTER_COMPONENT(DontDestroyObject);

} // namespace Zelnor
