#include "engine/platform/database/RealtimeDatabase.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/MainThread.h"
#include "engine/core/Service.h"
#include "engine/core/Text.h"
#include "engine/platform/database/RedisBackend.h"
#include "engine/platform/database/SqliteBackend.h"
#include "engine/platform/database/WorkerThread.h"

namespace Engine {
namespace {

using Document = DatabaseBackend::Document;

// Other players can store anything. This is far more than a document of the game holds (a full ranking is a few
// kilobytes), and little enough to read on the database's thread in a moment.
constexpr std::size_t largestDocument = std::size_t{4} << 20;

void checkSize(const std::string& document) {
    if (document.size() > largestDocument)
        fail("a document of {} bytes is larger than the {} that are read or written", document.size(), largestDocument);
}

// The first name of a path is the key of a document, and the others lead into it.
struct Place {
    explicit Place(std::string_view path) {
        for (const std::string_view name : split(path, '/'))
            if (!name.empty())
                inside.emplace_back(name);
        if (inside.empty())
            fail("the path is empty");
        key = inside.front();
        inside.erase(inside.begin());
    }

    // What another client stored in another shape has no place for the value, and must not be written over as if
    // it were empty.
    DatabaseValue valueIn(const DatabaseValue& root) const {
        const DatabaseValue* value = &root;
        for (const std::string& name : inside) {
            const bool isIndex = value->as<DatabaseValue::List>() && toNumber<std::size_t>(name);
            if (!value->isNull() && !value->as<DatabaseValue::Map>() && !isIndex)
                throw UnreadableDocument(fmt::format("\"{}\" holds no map on the way to \"{}\"", key, name));
            value = &value->child(name);
        }
        return *value;
    }

    std::string key;
    std::vector<std::string> inside;
};

// What another client stored is no fault of the program, and the failure says so.
DatabaseValue parse(const Document& document) {
    if (!document)
        return {};
    try {
        checkSize(*document);
        return DatabaseValue::fromJson(*document);
    } catch (const std::exception& error) {
        throw UnreadableDocument(error.what());
    }
}

// The parser passes over a byte-order mark, which a peer's editor may have written, and which is written back.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string byteOrderMarkOf(const Document& document) {
    return document && document->starts_with(byteOrderMark) ? std::string(byteOrderMark) : "";
}

RealtimeDatabase::Mutation replacing(DatabaseValue value) {
    return [value = std::move(value)](DatabaseValue& stored) { stored = value; };
}

} // namespace

RealtimeDatabase::RealtimeDatabase(const DatabaseAddress& address) {
    if (address.isServer())
        m_backend = std::make_unique<RedisBackend>(address);
    else
        m_backend = std::make_unique<SqliteBackend>(address.file);
    if (address.isServer() || !service<Clock>().isVirtual())
        m_worker = std::make_unique<WorkerThread>();
}

RealtimeDatabase::~RealtimeDatabase() = default;

void RealtimeDatabase::read(const std::string& path, Answer answer, Mutation shape) {
    const auto request = [this, path, shape = std::move(shape)] {
        const Place place(path);
        DatabaseValue value = place.valueIn(parse(m_backend->read(place.key)));
        if (shape)
            shape(value);
        return value;
    };
    serve(request, std::move(answer));
}

void RealtimeDatabase::write(const std::string& path, DatabaseValue value, Answer answer) {
    update(path, replacing(std::move(value)), std::move(answer), false);
}

void RealtimeDatabase::overwrite(const std::string& path, DatabaseValue value, Answer answer) {
    update(path, replacing(std::move(value)), std::move(answer), true);
}

void RealtimeDatabase::transact(const std::string& path, Mutation mutation, Answer answer) {
    update(path, std::move(mutation), std::move(answer), false);
}

void RealtimeDatabase::update(const std::string& path, Mutation mutation, Answer answer, bool isOverUnreadable) {
    const std::int64_t localTime = (service<Clock>().utcNow() - unixEpochTicks) / (ticksPerSecond / 1000);
    const auto request = [this, path, mutation = std::move(mutation), localTime, isOverUnreadable] {
        const Place place(path);
        DatabaseValue root;
        const auto change = [&](const Document& stored, std::int64_t serverTime) {
            DatabaseValue value;
            try {
                root = parse(stored);
                value = place.valueIn(root);
            } catch (const std::exception&) {
                if (!isOverUnreadable)
                    throw;
                root = {};
            }
            mutation(value);
            root.put(place.inside, std::move(value));
            root = root.stored(serverTime);
            if (root.isNull())
                return Document();
            std::string document = byteOrderMarkOf(stored) + root.toJson();
            checkSize(document);
            return Document(std::move(document));
        };
        m_backend->update(place.key, change, localTime);
        return place.valueIn(root);
    };
    serve(request, std::move(answer));
}

void RealtimeDatabase::serve(std::function<DatabaseValue()> request, Answer answer) {
    std::shared_ptr<int> awaited;
    if (m_worker) {
        awaited = m_awaited;
        ++*awaited;
    }
    auto job = [this, request = std::move(request), answer = std::move(answer), main = service<MainThread>(),
                posted = std::chrono::steady_clock::now(), awaited]() mutable {
        DatabaseResult result;
        // Each would wait as long again for a server that has just left one unanswered.
        if (m_unreachable && posted < m_unreachable->found) {
            result.failure = m_unreachable->failure;
        } else {
            try {
                result.value = request();
            } catch (const DatabaseUnreachable& error) {
                m_unreachable = Unreachable{std::chrono::steady_clock::now(), error.what()};
                result.failure = error.what();
            } catch (const UnreadableDocument& error) {
                result.failure = error.what();
                result.isUnreadable = true;
            } catch (const std::exception& error) {
                result.failure = error.what();
            } catch (...) {
                result.failure = "an exception of unknown type";
            }
        }
        // The request goes along so that what it captured is released on the main thread.
        main.post([request = std::move(request), answer = std::move(answer), result, awaited] {
            if (awaited)
                --*awaited;
            answer(result);
        });
    };
    if (m_worker)
        m_worker->post(std::move(job));
    else
        job();
}

} // namespace Engine
