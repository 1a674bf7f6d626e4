#pragma once

#include "engine/platform/database/RealtimeDatabase.h"
#include "zelnor/common/PlainSingleton.h"
#include "zelnor/platform/FirebaseDatabaseTimeStamp.h"

namespace Zelnor {

// The game's way to the realtime database. Every callback comes later, on the main thread. A read's `isSuccess` tells a
// failure from a path where nothing is stored; neither has a value.
class FirebaseDatabaseHelper : public PlainSingleton<FirebaseDatabaseHelper> {
public:
    // May be empty.
    using EndCallback = std::function<void(bool isSuccess)>;
    template <class T>
    using ReadCallback = std::function<void(const T& value, bool isSuccess)>;

    // The --ranking option holds over `databaseUrl`; with neither, the database is a file in the data folder.
    void initialize(std::string_view databaseUrl);
    void open(const DatabaseAddress& address);
    // Throws before initialize.
    RealtimeDatabase& reference();
    // Of the database in use, fit for a log.
    const std::string& address() const { return m_address; }
    // Whether answers of the database's own thread are still to come, on the real clock.
    bool isAwaitingThread() const { return m_reference && m_reference->isAwaitingThread(); }

    // `shape` makes what was read smaller where that costs no frame; it is a transaction's kind of function.
    void getValueAsync(const std::string& path, ReadCallback<std::optional<DatabaseValue>> callback,
                       RealtimeDatabase::Mutation shape = {});
    // The same, with the whole result: of a failure, whether what is stored cannot be read.
    void readAsync(const std::string& path, RealtimeDatabase::Answer answer, RealtimeDatabase::Mutation shape = {});
    void getSnapShotsAsync(const std::string& path, ReadCallback<std::optional<DatabaseValue::List>> callback);
    void setValueAsync(const std::string& path, DatabaseValue value, EndCallback callback);
    // Also over a document that cannot be read, which it replaces.
    void overwriteValueAsync(const std::string& path, DatabaseValue value, EndCallback callback);

    // Writes the server's time.
    void setTimeStampAsync(const std::string& path, EndCallback callback);
    void setTimeStampAsync(const std::string& path, std::int64_t timeStamp, EndCallback callback);
    void getTimeStampAsync(const std::string& path, ReadCallback<FirebaseDatabaseTimeStamp> callback);
    // Learns the server's time by writing it to `path` and reading it back.
    void getServerTimeStampAsync(const std::string& path,
                                 ReadCallback<std::optional<FirebaseDatabaseTimeStamp>> callback);

    // Commits the data as `dataCallback` leaves it, whatever that answers; when it throws, nothing is written. It may
    // run on another thread and more than once, so it must use no singleton and no log.
    void runTransaction(const std::string& path, std::function<bool(DatabaseValue& data)> dataCallback,
                        EndCallback endCallback);
    void resetTransaction(const std::string& path, EndCallback callback);

    // "" or 0 for a missing key.
    static std::string parseString(const DatabaseValue& values, std::string_view key);
    static int parseInt(const DatabaseValue& values, std::string_view key);
    static std::int64_t parseLong(const DatabaseValue& values, std::string_view key);

private:
    std::optional<RealtimeDatabase> m_reference;
    std::string m_address;
};

} // namespace Zelnor
