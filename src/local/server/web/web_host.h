#pragma once

#include "local/server/web/certificates.h"
#include "net/http/http_client.h"

#include <functional>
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

/// One HTTPS port that several services share. A request that none answers gets 404, and one whose service throws 500.
class WebHost {
public:
    static constexpr std::size_t LARGEST_BODY = 256 * 1024;

    /// Takes the port, or a free one for 0, and throws if it cannot. Nothing is answered until Start.
    WebHost(const std::string& address, int port, const CertifiedKey& certificate);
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
