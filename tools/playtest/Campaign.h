#pragma once

#include "playtest/Session.h"

namespace Playtest {

struct CampaignOptions {
    // 0 is the last.
    int toStage = 0;
    int maxTries = 3;
    bool doesNothing = false;
    bool neverUpgrades = false;
    // After its last stage on Easy, plays that on Normal and Hard. It cannot go back into an earlier chapter for it.
    bool playsFinale = false;
};

// A bot plays the stages on Easy from where the save stands, by pointer and keys only, and prints a table row for each.
// Throws when a stage stops it.
void playCampaign(Session& session, const CampaignOptions& options);

} // namespace Playtest
