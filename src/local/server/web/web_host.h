#pragma once

#include "local/server/web/certificates.h"
#include "net/http/http_client.h"

#include <functional>
#include <future>
#include <optional>

namespace tussel {

struct WebRequest {
    std::string Method;
    /// Decoded, and without the query.
    std::string Path;
    /// As it was sent.
    std::string Target;
    HttpHeaders Headers;
    std::string Body;

    /// Empty when there is none.
    std::string Header(std::string_view name) const;
};

struct WebReply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
};

/// Answers the requests that are its own, and passes on the others. Called from several threads at once.
using WebService = std::function<std::optional<WebReply>(const WebRequest&)>;

/// How much one host takes on at once, and how long it waits for a request.
struct WebHostOptions {
    /// Each connection has a thread of its own, so this also bounds the host's threads, and keeps its open files well
    /// below the usual limit of 1,024.
    int ConnectionsInAll = 256;
    /// A client holds up to four connections at once as it logs in, and many players may share one address behind a
    /// router: this lets sixteen of them log in together, while one address can never take more than a quarter.
    int ConnectionsPerAddress = 64;
    /// From a connection's opening, or from its last answer, to the end of its next request, however slowly that
    /// trickles in. A connection that stays idle for longer is closed, and the client opens a new one.
    Seconds RequestTime{5};
    /// Runs a connection on a thread of its own, and throws std::system_error when no thread can be had.
    std::function<std::future<void>(std::function<void()> serve)> StartThread = [](std::function<void()> serve) {
        return std::async(std::launch::async, std::move(serve));
    };
};

/// One HTTPS port that several services share. A request that none answers gets 404, and one whose service throws 500.
/// A connection beyond the bounds of its options, or one for which no thread can be had, is closed unanswered.
class WebHost {
public:
    static constexpr std::size_t LARGEST_BODY = 256 * 1024;

    /// Takes the port, or a free one for 0, and throws if it cannot. Nothing is answered until Start.
    WebHost(const std::string& address, int port, const CertifiedKey& certificate, WebHostOptions options = {});
    /// Drops its connections, and waits for the requests being served.
    ~WebHost();

    int Port() const;
    /// The service mounted last is asked first. May be called at any time.
    void Mount(WebService service);
    void Start();

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};

} // namespace tussel
