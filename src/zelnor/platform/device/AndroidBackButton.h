#pragma once

#include "zelnor/common/ComponentSingleton.h"

namespace Zelnor {

// Hands the back key to the current UI scene, at most once in half a second of real time.
class AndroidBackButton : public ComponentSingleton<AndroidBackButton> {
public:
    void onFrame() override;

    void resetReady();
    void back();

protected:
    // The key is ignored while this holds.
    virtual bool isActiveTutorial() const { return false; }

private:
    Routine coReady();

    bool m_ready = true;
    RoutineHandle m_coReady;
};

} // namespace Zelnor
