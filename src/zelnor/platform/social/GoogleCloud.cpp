/*
 * Keeps the player's state in one named saved game on the platform's service. save() and load()
 * both go through open(), which checks the connection and sign-in, stores the callback and passes
 * the opened game to saveGame() or loadGame(); these end in finish(), which reports the result.
 * initialize() must have set the file name and the key pair before either is called.
 * getSavedDataTime() opens the game by itself and leaves the stored callback alone.
 */
#include "zelnor/platform/social/GoogleCloud.h"

#include "zelnor/platform/social/CloudDataParser.h"
#include "zelnor/platform/social/SocialHelper.h"

namespace Zelnor {
namespace {

std::string_view statusOf(bool isSuccess) {
    return isSuccess ? "Success" : "Failure";
}

} // namespace

bool GoogleCloud::isLoggedIn() const {
    return SocialHelper::instance()->isLoggedIn(eSocialMedia::Google);
}

void GoogleCloud::login(bool isDownloadProfile, LoginCallback callback) {
    SocialHelper::instance()->login(eSocialMedia::Google, isDownloadProfile, std::move(callback));
}

void GoogleCloud::save(Callback callback, bool) {
    open(std::move(callback), "saveWithAutomaticConflictResolutionCallback status {0}", &GoogleCloud::saveGame);
}

void GoogleCloud::load(Callback callback) {
    open(std::move(callback), "loadWithAutomaticConflictResolutionCallback status {0}", &GoogleCloud::loadGame);
}

// `next` is the step to run once the game is open. A failed check answers at once through the new
// callback, before `m_callback` is replaced, so a save or load already under way keeps its own.
void GoogleCloud::open(Callback callback, std::string_view traceFormat, void (GoogleCloud::*next)(const SavedGame&)) {
    if (const eResult validity = isValid(); validity != eResult::SUCCESS)
        return callback(validity);
    m_callback = std::move(callback);
    // `self` keeps this object alive until the service answers. shared_from_this() needs an owning
    // shared_ptr, which create() provides; on an object without one it throws.
    service<SavedGames>().open(m_filename, [self = shared_from_this(), traceFormat, next](const auto& game) {
        Logx::trace(traceFormat, statusOf(game.has_value()));
        if (game)
            std::invoke(next, *self, *game);
        else
            self->finish(false);
    });
}

void GoogleCloud::saveGame(const SavedGame& game) {
    std::string data;
    // An exception while the state is gathered leaves `data` empty, and the save then fails before
    // anything is committed over the old game.
    logExceptions([&] { data = CloudDataParser::getCloudByteData(m_crypto.iv, m_crypto.key); });
    if (data.empty())
        return finish(false);
    Logx::trace("saveGame totalPlayTime {0}, new {1}", game.playedTime, DateTime::now());
    const auto onCommitted = [self = shared_from_this()](bool isSuccess) {
        Logx::trace("saveGameCallback {0}", statusOf(isSuccess));
        self->finish(isSuccess);
    };
    // The time string becomes the game's description, which getSavedDataTime() later reads back.
    service<SavedGames>().commit(game, getPlayedTime(), getNowSavedTimeString(), data, onCommitted);
}

void GoogleCloud::loadGame(const SavedGame& game) {
    service<SavedGames>().read(game, [self = shared_from_this()](const std::optional<std::string>& data) {
        Logx::trace("loadGameCallback status {0}", statusOf(data.has_value()));
        const Crypto& crypto = self->m_crypto;
        bool isLoaded = false;
        // Stays false when there is no data, when the text is refused or when reading it throws,
        // so each of these ends in FAIL.
        logExceptions([&] { isLoaded = data && CloudDataParser::setCloudByteData(*data, crypto.iv, crypto.key); });
        self->finish(isLoaded);
    });
}

// The copy keeps the function alive while it runs, even if it starts another save or load and so
// replaces `m_callback`.
void GoogleCloud::finish(bool isSuccess) const {
    if (const Callback callback = m_callback)
        callback(isSuccess ? eResult::SUCCESS : eResult::FAIL);
}

void GoogleCloud::getSavedDataTime(TimeCallback callback) {
    if (isValid() != eResult::SUCCESS)
        return callback(std::nullopt);
    service<SavedGames>().open(m_filename, [callback](const std::optional<SavedGame>& game) {
        if (game)
            Logx::trace("getSavedDateTime Description {0}", game->description);
        else
            Logx::trace("getSavedDateTime Description game is null");
        // A game that cannot be opened gives no text, which differs from the description of one
        // that opened.
        callback(game ? std::optional(game->description) : std::nullopt);
    });
}

} // namespace Zelnor
