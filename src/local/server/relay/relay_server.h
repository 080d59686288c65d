#pragma once

#include "local/server/relay/relay_service.h"

#include <mutex>
#include <thread>

namespace tussel {

/// Runs a RelayService on a UDP port, in a thread of its own, until it is destroyed. Any thread may ask it.
class RelayServer {
public:
    /// Port 0 picks a free one. Throws SocketError.
    RelayServer(const std::string& host, int port, const Clock& clock, RelayAdmission admission);

    int Port() const { return m_port; }
    RelayUsage Usage(std::string_view appId) const;

private:
    void Run(const std::stop_token& stop);

    mutable std::mutex m_mutex;
    RelayService m_service;
    int m_port;
    std::jthread m_thread;
};

} // namespace tussel
