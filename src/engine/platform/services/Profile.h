#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

// The player's account, which on a desktop is a name kept in the preferences: service<Profile>().
class Profile {
public:
    // Made at random in the first run with a data folder; it tells nothing about the machine.
    std::string installId();

    void signIn(std::function<void(bool isSignedIn, const std::string& error)> answer);
    bool isSignedIn() const { return m_isSignedIn; }
    // Later sign-ins fail with this error, unless it is empty.
    void refuseSignIn(std::string error) { m_refusal = std::move(error); }

    std::string name() const;
    void setName(const std::string& name);
    // Empty for an account without a picture.
    const std::string& pictureUrl() const { return m_pictureUrl; }
    void setPictureUrl(std::string url) { m_pictureUrl = std::move(url); }

    // The highest value reported is kept. Both fail while nobody is signed in.
    void reportAchievement(const std::string& id, double progress, std::function<void(bool)> answer);
    void reportScore(const std::string& board, std::int64_t score, std::function<void(bool)> answer);
    // A desktop has no screens for them: they are written to the log.
    void showAchievements() const;
    void showLeaderboards() const;

private:
    template <class Number>
    void report(const std::string& key, const std::string& id, Number value, std::function<void(bool)> answer);

    bool m_isSignedIn = false;
    std::string m_refusal;
    std::string m_pictureUrl;
};

} // namespace Engine
