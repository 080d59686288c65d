/*
 * Plays the server's side of HTTP over non-blocking reads, with no thread of its own. Take drives
 * it: each round pumps the client, accepts at most one connection and reads what has arrived on
 * every exchange. Requests that do not match stay in the list for a later Take.
 */
#include "support/scripted_http.h"

#include "base/text.h"
#include "support/pump.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

namespace tussel::test {

void ScriptedHttp::Exchange::Reply(int status, const std::string& body) {
    SendRaw(fmt::format("HTTP/1.1 {} As Scripted\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                        body.size(), body));
    Close();
}

void ScriptedHttp::Exchange::SendRaw(const std::string& bytes) const {
    // Without MSG_NOSIGNAL, writing to a connection that the client has closed would raise SIGPIPE
    // and by default end the process.
    send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void ScriptedHttp::Exchange::Close() {
    if (m_socket >= 0) {
        close(std::exchange(m_socket, -1));
    }
}

void ScriptedHttp::Exchange::Receive() {
    std::array<char, 4096> buffer;
    const ssize_t count = recv(m_socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
    // A count of -1, as when nothing is waiting or the socket is closed, appends nothing.
    Request.append(buffer.data(), std::max<ssize_t>(count, 0));
}

bool ScriptedHttp::Exchange::IsComplete() const {
    const std::size_t headEnd = Request.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return false;
    }
    const std::size_t received = Request.size() - headEnd - 4;
    // The header must name exactly the body bytes received so far: with 95 bytes in all and the
    // head ending at 80, it looks for a length of 11.
    return Request.starts_with("GET") || Contains(Request, fmt::format("Content-Length: {}\r\n", received));
}

ScriptedHttp::ScriptedHttp(std::function<void()> pump)
    : m_pump(std::move(pump)), m_listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, so the system picks a free one, which getsockname then reports.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_listener, generic, size) != 0 || listen(m_listener, SOMAXCONN) != 0 ||
        getsockname(m_listener, generic, &size) != 0) {
        throw std::runtime_error("Unable to listen on loopback.");
    }
    m_port = ntohs(address.sin_port);
}

void ScriptedHttp::StopListening() {
    if (m_listener >= 0) {
        close(std::exchange(m_listener, -1));
    }
}

ScriptedHttp::Exchange& ScriptedHttp::Take(std::string_view text) {
    Exchange* found = nullptr;
    PumpUntil([&] {
        m_pump();
        if (const int socket = accept(m_listener, nullptr, nullptr); socket >= 0) {
            m_exchanges.emplace_back(socket);
        }
        for (Exchange& exchange : m_exchanges) {
            exchange.Receive();
            if (!found && !exchange.m_taken && exchange.IsComplete() && Contains(exchange.Request, text)) {
                found = &exchange;
            }
        }
        return found != nullptr;
    });
    found->m_taken = true;
    return *found;
}

} // namespace tussel::test
