#pragma once

#include "engine/reflect/Fields.h"

namespace Zelnor {
using namespace Engine;

// A level and the experience gathered toward the next.
struct LevelExp {
    static void describe(Fields<LevelExp>& f) { f("level", &LevelExp::level)("exp", &LevelExp::exp); }

    // May cross several levels. At the top, where the next level is 0, the experience stays at the maximum.
    void addExp(std::int64_t addExp, const std::function<int(int level)>& getMaxExp,
                const std::function<int(int level)>& getNextLevel) {
        exp += addExp;
        for (int max = getMaxExp(level); exp >= max; max = getMaxExp(level)) {
            const int next = getNextLevel(level);
            if (next == 0) {
                exp = max;
                return;
            }
            level = next;
            exp -= max;
        }
    }

    int level = 0;
    std::int64_t exp = 0;
};

} // namespace Zelnor
