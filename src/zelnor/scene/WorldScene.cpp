/*
 * Ends a world scene by disposing of the scene itself first and then of a fixed list of shared
 * helpers. A helper that has no instance is passed over; TimeHelper has a static Dispose() and is
 * called without that check.
 */
#include "zelnor/scene/WorldScene.h"

#include "zelnor/message/ObjectMsgHelper.h"
#include "zelnor/platform/VibrationHelper.h"
#include "zelnor/pool/PoolHelper.h"
#include "zelnor/routine/CoroutineHelper.h"
#include "zelnor/sound/SoundHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(WorldScene);

namespace {

template <class Helper>
void disposeIfPresent() {
    if (!Helper::isNullInstance())
        Helper::instance()->Dispose();
}

} // namespace

void WorldScene::Dispose() {
    Scene::Dispose();
    disposeIfPresent<PoolHelper>();
    disposeIfPresent<VibrationHelper>();
    disposeIfPresent<SoundHelper>();
    disposeIfPresent<CoroutineHelper>();
    TimeHelper::Dispose();
    disposeIfPresent<ObjectMsgHelper>();
}

} // namespace Zelnor
