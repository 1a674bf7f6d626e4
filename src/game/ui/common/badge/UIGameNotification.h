#pragma once

#include "game/server/GameLocalDataHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"

namespace Game {

// The base of the game's badges, each of which puts one question to the local server.
class UIGameNotification : public UINotification<eNotification> {
public:
    // An unchecked package on offer, other than the one that takes the adverts away.
    static bool isActivePackageShopReward(const LocalPackageShop& packageShop, int lastClearStageId);

    void refresh(const Args& args) override;

protected:
    virtual void ask() = 0;

    // A request that fails leaves the badge as it is.
    template <class Request, class Test>
    void lightIf(const Request& request, Test isLit) {
        GameLocalDataHelper::getInstance()->request(request, [&](const typename Request::Response& response) {
            if (response.isSuccess())
                setActive(isLit(response));
        });
    }
    void askPackageShop();
};

} // namespace Game
