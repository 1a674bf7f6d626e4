/*
 * Wraps the realtime database in calls by path that log the request and its outcome and hand the
 * caller a plain success flag. Reads pass through readAsync; getValueAsync turns its result into
 * an optional, and the snapshot and time stamp reads build on that. Writes and transactions end in
 * endTask. Either initialize or open has to come first, because reference() throws until one of
 * them has set the database.
 */
#include "zelnor/platform/FirebaseDatabaseHelper.h"

#include "engine/app/PlatformServices.h"
#include "engine/core/Error.h"
#include "engine/platform/database/DatabaseBackend.h"
#include "zelnor/common/Callback.h"
#include "zelnor/common/Logx.h"

#include <climits>

namespace Zelnor {
namespace {

// Written out only when the line is logged: another player may have stored a large value.
struct TextOf {
    std::string toString() const { return value.toText(); }

    // Only a reference, so a TextOf is good just for the statement that logs it.
    const DatabaseValue& value;
};

// The common end of writes and transactions: the text of a failure goes to the log only, and the
// callback learns no more than whether it succeeded.
void endTask(const DatabaseResult& result, const FirebaseDatabaseHelper::EndCallback& callback) {
    if (result.failure)
        Logx::trace("database task IsFaulted, {0}", *result.failure);
    else
        Logx::trace("database task IsCompleted");
    callIfSet(callback, !result.failure);
}

} // namespace

void FirebaseDatabaseHelper::initialize(std::string_view databaseUrl) {
    // Left empty it names no file, so that every request is still answered, with a failure.
    DatabaseAddress address;
    try {
        address = databaseAddressOf(Application::current().options(), databaseUrl);
    } catch (const std::exception& error) {
        Logx::error("Invalid database address: {0}", error.what());
    }
    open(address);
}

void FirebaseDatabaseHelper::open(const DatabaseAddress& address) {
    m_address = address.toString();
    // emplace destroys a database that was opened earlier before it builds the new one.
    m_reference.emplace(address);
}

RealtimeDatabase& FirebaseDatabaseHelper::reference() {
    if (!m_reference)
        fail("the database is used before it is initialized");
    return *m_reference;
}

void FirebaseDatabaseHelper::getValueAsync(const std::string& path, ReadCallback<std::optional<DatabaseValue>> callback,
                                           RealtimeDatabase::Mutation shape) {
    const auto answer = [callback](const DatabaseResult& result) {
        // A stored 5 arrives as (5, true), an empty path as (nullopt, true) and a failure as
        // (nullopt, false).
        callback(result.failure || result.value.isNull() ? std::nullopt : std::optional(result.value), !result.failure);
    };
    readAsync(path, answer, std::move(shape));
}

void FirebaseDatabaseHelper::readAsync(const std::string& path, RealtimeDatabase::Answer answer,
                                       RealtimeDatabase::Mutation shape) {
    Logx::trace("database getValueAsync {0}", path);
    // Copies the path and the answer, because the caller's own may be gone when the result comes.
    const auto logged = [path, answer](const DatabaseResult& result) {
        if (result.failure)
            Logx::trace("database getValueAsync IsFaulted {0}", path + ", " + *result.failure);
        else if (result.value.isNull())
            Logx::trace("database getValueAsync value is null {0}", path);
        else
            Logx::trace("database getValueAsync {0}, {1}", TextOf{result.value}, path);
        answer(result);
    };
    reference().read(path, logged, std::move(shape));
}

void FirebaseDatabaseHelper::getSnapShotsAsync(const std::string& path,
                                               ReadCallback<std::optional<DatabaseValue::List>> callback) {
    Logx::trace("database getSnapShotsAsync {0}", path);
    getValueAsync(path, [callback](const auto& snapshot, bool isSuccess) {
        // An empty path reaches the caller as nullopt with true, not as an empty list.
        callback(snapshot ? std::optional(snapshot->children()) : std::nullopt, isSuccess);
    });
}

void FirebaseDatabaseHelper::setValueAsync(const std::string& path, DatabaseValue value, EndCallback callback) {
    Logx::trace("database getValueAsync {0}", path);
    reference().write(path, std::move(value), [callback](const DatabaseResult& result) { endTask(result, callback); });
}

void FirebaseDatabaseHelper::overwriteValueAsync(const std::string& path, DatabaseValue value, EndCallback callback) {
    Logx::trace("database overwriteValueAsync {0}", path);
    reference().overwrite(path, std::move(value),
                          [callback](const DatabaseResult& result) { endTask(result, callback); });
}

void FirebaseDatabaseHelper::setTimeStampAsync(const std::string& path, EndCallback callback) {
    setValueAsync(path, DatabaseValue::ServerTime(), std::move(callback));
}

void FirebaseDatabaseHelper::setTimeStampAsync(const std::string& path, std::int64_t timeStamp, EndCallback callback) {
    setValueAsync(path, timeStamp, std::move(callback));
}

void FirebaseDatabaseHelper::getTimeStampAsync(const std::string& path,
                                               ReadCallback<FirebaseDatabaseTimeStamp> callback) {
    Logx::trace("database getTimeStampAsync {0}", path);
    getValueAsync(path, [path, callback](const auto& snapshot, bool isSuccess) {
        // Nothing stored and a failed read both become the empty stamp 0; the flag passed on below
        // keeps them apart.
        const FirebaseDatabaseTimeStamp stamp(snapshot ? snapshot->toInteger() : 0);
        if (snapshot)
            Logx::trace("database getTimeStampAsync {0}, {1}", path, stamp);
        else
            Logx::trace("database getTimeStampAsync {0}, empty", path);
        callback(stamp, isSuccess);
    });
}

void FirebaseDatabaseHelper::getServerTimeStampAsync(const std::string& path,
                                                     ReadCallback<std::optional<FirebaseDatabaseTimeStamp>> callback) {
    Logx::trace("database getServerTimeStampAsync {0}", path);
    // The read starts only once the write has succeeded, since otherwise it could return an older
    // stamp. The lambda keeps `this`, so the helper must still exist when the write is answered.
    setTimeStampAsync(path, [this, path, callback](bool isWritten) {
        if (!isWritten)
            return callback(std::nullopt, false);
        getTimeStampAsync(path, [callback](const FirebaseDatabaseTimeStamp& stamp, bool) {
            // The flag of the read is ignored: a failed read and an empty path both give stamp 0,
            // so any other number is the sign of success.
            const bool isRead = stamp.serverTimeStamp() != 0;
            callback(isRead ? std::optional(stamp) : std::nullopt, isRead);
        });
    });
}

void FirebaseDatabaseHelper::runTransaction(const std::string& path, std::function<bool(DatabaseValue&)> dataCallback,
                                            EndCallback endCallback) {
    Logx::trace("database runTransaction {0}", path);
    // The log is for the main thread, so what the data function throws is written when the transaction ends.
    const auto isInDataCallback = std::make_shared<bool>(false);
    // The flag is up only while dataCallback runs. When that throws anything but
    // UnreadableDocument, the lowering at the end is skipped and the flag stays up, which is how
    // the end of the transaction knows where the failure came from. It is raised anew on each run,
    // as there may be several.
    const auto mutation = [isInDataCallback, dataCallback](DatabaseValue& data) {
        *isInDataCallback = true;
        try {
            dataCallback(data);
        } catch (const UnreadableDocument&) {
            // What another player stored, which fails the transaction as any document that cannot be read.
            *isInDataCallback = false;
            // Has to be passed on: swallowed here, the run would look like a normal one and its
            // data would be committed.
            throw;
        }
        *isInDataCallback = false;
    };
    reference().transact(path, mutation, [isInDataCallback, endCallback](const DatabaseResult& result) {
        // Logged as an error on top of the trace line of endTask. The dereference relies on a
        // throw in the data function ending the transaction as a failure.
        if (*isInDataCallback)
            Logx::error(*result.failure);
        endTask(result, endCallback);
    });
}

// Commits a default-constructed value through runTransaction, and so shares its logging and its
// handling of failures.
void FirebaseDatabaseHelper::resetTransaction(const std::string& path, EndCallback callback) {
    const auto remove = [](DatabaseValue& data) {
        data = {};
        return true;
    };
    runTransaction(path, remove, std::move(callback));
}

std::string FirebaseDatabaseHelper::parseString(const DatabaseValue& values, std::string_view key) {
    return values.child(key).toText();
}

int FirebaseDatabaseHelper::parseInt(const DatabaseValue& values, std::string_view key) {
    // Clamps instead of cutting off bits: a stored 3000000000 becomes 2147483647, where a bare
    // cast would give -1294967296.
    return static_cast<int>(std::clamp<std::int64_t>(parseLong(values, key), INT_MIN, INT_MAX));
}

std::int64_t FirebaseDatabaseHelper::parseLong(const DatabaseValue& values, std::string_view key) {
    return values.child(key).toInteger();
}

} // namespace Zelnor
