#include "engine/platform/Checkpointer.h"

#include "engine/core/Log.h"

namespace Engine {

void Checkpointer::logHas(int pages) {
    if (pages >= longLog && m_asked.fetch_add(1) == 0)
        m_worker.post([this] { copyLog(); });
}

void Checkpointer::copyLog() {
    // A copy leaves every page that a later commit wrote again, and a commit made while it ran is such a one: then it
    // copies again, until one has started after the last commit that asked for it.
    int asked = m_asked;
    do
        copyOnce();
    while (!m_asked.compare_exchange_strong(asked, 0));
}

void Checkpointer::copyOnce() {
    try {
        if (!m_connection)
            m_connection.emplace(m_file);
        m_connection->checkpoint();
    } catch (const std::exception& error) {
        // Nothing is lost: the log keeps what it holds, and the next long one tries again.
        m_mainThread.post([message = std::string(error.what())] {
            Log::warning(fmt::format("The saved game's log was not copied into its file ({})", message));
        });
    }
}

} // namespace Engine
