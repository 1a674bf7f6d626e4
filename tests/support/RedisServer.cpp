/*
 * Runs a real redis-server as a child process for tests. The constructor picks a free port, writes
 * a configuration into a temporary folder and waits for the log to say that the server is ready.
 * Port and folder stay the same for the object's life, so a server that was killed can be started
 * again at the same address. Two users are set up: the limited one that address() hands out and an
 * unlimited one for run().
 */
#include "support/RedisServer.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace Testing {

using namespace Engine;

namespace {

// Of a user that may do anything, to arrange what the players' user cannot.
constexpr std::string_view keeperPassword = "keeper-secret";

// Without SO_REUSEADDR, so that nobody else can bind the port while the socket is open.
int bindFreePort(int& port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, which lets the kernel choose a free one; getsockname then tells
    // which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0)
        fail("no port is free");
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return socket;
}

int freePort() {
    int port = 0;
    // The port is free again from here on, so another process can take it before the server binds
    // it.
    close(bindFreePort(port));
    return port;
}

const std::string password = "thorn-secret";

} // namespace

RedisServer::RedisServer() {
    // Another test may take the port before the server does.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = freePort();
        if (tryStart())
            return;
    }
    fail("redis-server does not start");
}

DatabaseAddress RedisServer::address() const {
    return {.host = "127.0.0.1", .port = m_port, .user = "players", .password = password};
}

// The old server must have been killed first, since the new one binds the same port.
void RedisServer::start() {
    if (!tryStart())
        fail("redis-server does not start again");
}

bool RedisServer::tryStart() {
    // Emptied before the fork, so that the ready line of an earlier run is not taken for this
    // one's.
    const auto log = m_folder.write("log", "");
    // The empty save rule turns snapshots off, so a restart finds no data. The log's relative name
    // is resolved in the folder given as dir, where the loop below reads it.
    const auto settings = m_folder.write(
        "redis.conf", fmt::format("bind 127.0.0.1\nport {}\nsave \"\"\ndir {}\nlogfile log\nuser default off\n"
                                  "user players on >{} ~bramblekeep:* -@all +get +set +del +watch +multi +exec +time\n"
                                  "user keeper on >{} ~* +@all\n",
                                  m_port, m_folder.path().string(), address().password, keeperPassword));
    m_process = fork();
    if (m_process == 0) {
        // The kernel kills the server when the test process dies, even if no destructor runs.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execlp("redis-server", "redis-server", settings.c_str(), nullptr);
        // Reached only if exec fails: the child must end here and not run on as a second copy of
        // the tests.
        _exit(1);
    }
    if (m_process < 0)
        fail("cannot fork");
    while (readFile(log).find("Ready to accept connections") == std::string::npos) {
        // Zero means that the child still runs. Anything else ends the attempt, and the process
        // number is cleared so that kill() does not signal a child already reaped.
        if (waitpid(m_process, nullptr, WNOHANG) != 0) {
            m_process = 0;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void RedisServer::run(const std::string& command) const {
    // The command goes through a shell as it stands, so its quoting must suit the shell.
    const std::string line =
        fmt::format("redis-cli -h 127.0.0.1 -p {} --user keeper --pass {} --no-auth-warning {} >/dev/null", m_port,
                    keeperPassword, command);
    if (std::system(line.c_str()) != 0)
        fail("redis-cli failed: {}", command);
}

void RedisServer::kill() {
    if (m_process <= 0)
        return;
    ::kill(m_process, SIGKILL);
    // Waiting reaps the child and makes sure that it has let go of the port before a new start.
    waitpid(m_process, nullptr, 0);
    m_process = 0;
}

void RedisServer::freeze() {
    ::kill(m_process, SIGSTOP);
    // Returns once the server has really stopped, so that no request sent afterwards is answered.
    // The kernel still completes connections for the listening socket, and SIGKILL still ends a
    // stopped process.
    waitpid(m_process, nullptr, WUNTRACED);
}

RefusingPort::RefusingPort() : m_socket(bindFreePort(m_port)) {}

RefusingPort::~RefusingPort() {
    close(m_socket);
}

DatabaseAddress RefusingPort::address() const {
    return {.host = "127.0.0.1", .port = m_port, .user = "players", .password = password};
}

} // namespace Testing
