/*
 * Runs the relay's updates on one background thread, which holds the mutex for a whole update and
 * lets go of it before each pause, so that Usage, which takes the same mutex, reads its figures
 * between updates.
 */
#include "local/server/relay/relay_server.h"

#include "base/log.h"

namespace tussel {
namespace {

constexpr std::chrono::milliseconds BUSY_PAUSE{2};
constexpr std::chrono::milliseconds IDLE_PAUSE{10};

} // namespace

// The thread starts last, because Run uses the mutex and the service at once.
RelayServer::RelayServer(const std::string& host, int port, const Clock& clock, RelayAdmission admission)
    : m_service(ListenForPackets(host, port, RelayService::MAX_CONNECTIONS, admission.MaxConnectionsPerAddress), clock,
                admission),
      m_port(m_service.Port()), m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

RelayUsage RelayServer::Usage(std::string_view appId) const {
    const std::scoped_lock lock(m_mutex);
    return m_service.Usage(appId);
}

void RelayServer::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(m_mutex);
        Log::Guarded("the relay", [this] { m_service.Update(); });
        const auto pause = m_service.IsIdle() ? IDLE_PAUSE : BUSY_PAUSE;
        lock.unlock();
        std::this_thread::sleep_for(pause);
    }
}

} // namespace tussel
