#include "engine/platform/Checkpointer.h"

#include "engine/core/Log.h"

namespace Engine {

void Checkpointer::logHas(int pages) {
    if (pages >= longLog && !m_isCopying.exchange(true))
        m_worker.post([this] { copyLog(); });
}

void Checkpointer::copyLog() {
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
    m_isCopying = false;
}

} // namespace Engine
