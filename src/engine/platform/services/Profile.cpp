/*
 * Keeps the player's profile in the preferences and gives its answers through callbacks posted to
 * the main thread. signIn settles the outcome when its posted task runs, and report reads the
 * resulting flag to decide whether a value is stored. Achievements and scores share that one path:
 * a JSON object per key is parsed, raised where the new value is higher, and written back.
 */
#include "engine/platform/services/Profile.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/Fields.h"

#include <random>

namespace Engine {
namespace {
constexpr auto installIdKey = "Profile.InstallId";
constexpr auto nameKey = "Profile.Name";
constexpr auto achievementsKey = "Profile.Achievements";
constexpr auto scoresKey = "Profile.Scores";
} // namespace

std::string Profile::installId() {
    Preferences& preferences = service<Preferences>();
    if (preferences.getString(installIdKey).empty()) {
        // Not from the run's generator: two players may well start with the same seed.
        std::random_device random;
        // Four words of eight hex digits each give 32 characters; the zero padding keeps that
        // length fixed.
        preferences.setString(installIdKey,
                              fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
        // Flushed at once, since an id that never reached the disk would be replaced by a
        // different one in the next run.
        logExceptions([&] { preferences.flush(); });
    }
    return preferences.getString(installIdKey);
}

void Profile::signIn(std::function<void(bool, const std::string&)> answer) {
    service<MainThread>().post([this, answer = std::move(answer)] {
        // m_refusal is read when the task runs, so a refuseSignIn() made after signIn() but before
        // the task still counts.
        m_isSignedIn = m_refusal.empty();
        answer(m_isSignedIn, m_refusal);
    });
}

std::string Profile::name() const {
    return service<Preferences>().getString(nameKey, "Player");
}

void Profile::setName(const std::string& name) {
    service<Preferences>().setString(nameKey, name);
}

template <class Number>
void Profile::report(const std::string& key, const std::string& id, Number value, std::function<void(bool)> answer) {
    // The flag is captured now, so the answer agrees with the check below even if a sign-in
    // completes before the task runs.
    service<MainThread>().post([answer = std::move(answer), isKept = m_isSignedIn] {
        if (answer)
            answer(isKept);
    });
    if (!m_isSignedIn)
        return;
    auto best = fromJson<OrderedMap<std::string, Number>>(service<Preferences>().getString(key, "{}"));
    // With 40 stored for an id, a report of 25 leaves 40 and one of 60 replaces it.
    if (!best.insert(id, value))
        best[id] = std::max(best[id], value);
    service<Preferences>().setString(key, toJson(best));
}

void Profile::reportAchievement(const std::string& id, double progress, std::function<void(bool)> answer) {
    report(achievementsKey, id, progress, std::move(answer));
}

void Profile::reportScore(const std::string& board, std::int64_t score, std::function<void(bool)> answer) {
    report(scoresKey, board, score, std::move(answer));
}

void Profile::showAchievements() const {
    Log::info("Achievements: " + service<Preferences>().getString(achievementsKey, "none"));
}

void Profile::showLeaderboards() const {
    Log::info("Best scores: " + service<Preferences>().getString(scoresKey, "none"));
}

} // namespace Engine
