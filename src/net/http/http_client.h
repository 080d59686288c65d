#pragma once

#include "base/time.h"

#include <memory>
#include <string>
#include <vector>

namespace tussel {

struct HttpHeader {
    std::string Name;
    std::string Value;
};
using HttpHeaders = std::vector<HttpHeader>;

struct HttpOptions {
    /// PEM text of the only authority to trust; empty for those of the system. Certificate and host name are always
    /// checked.
    std::string TrustedCa;
    /// For a whole transfer, in real time. Zero for none.
    Seconds Timeout{15};
};

struct HttpResponse {
    /// 0 when not even a status line arrived.
    int Status = 0;
    std::string Reason;
    std::string Body;
    /// Why there is no whole answer: no connection, an untrusted peer, a time-out, a cut body. Else empty.
    std::string Failure;

    bool IsAnswered() const { return Failure.empty(); }
    bool IsSuccess() const { return IsAnswered() && Status >= 200 && Status <= 299; }
};

/// One request under way. Dropping it cancels the request. It may outlive its client.
class [[nodiscard]] HttpTransfer {
public:
    HttpTransfer(HttpTransfer&&) noexcept;
    HttpTransfer& operator=(HttpTransfer&&) noexcept;
    ~HttpTransfer();

    /// As of the last poll.
    bool IsDone() const;
    /// Polls its client, then tells whether it is done.
    bool Poll();
    /// How much of the body has arrived, from 0 to 1. Stays 0 until the end if the server names no length.
    float Progress() const;
    /// Complete once the transfer is done.
    const HttpResponse& Response() const;

private:
    friend class HttpClient;
    struct State;
    explicit HttpTransfer(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};

/// Makes requests without ever blocking: transfers move on only when polled, on the caller's thread. Connections are
/// kept between requests, and redirects are not followed.
class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {});

    HttpTransfer Get(const std::string& url, const HttpHeaders& headers = {});
    HttpTransfer Post(const std::string& url, std::string body, const HttpHeaders& headers = {});

    /// Costs nothing while no transfer is under way.
    void Poll();

    /// Over all clients of the process. A host that runs frames faster than real time holds back while there are any.
    static int TransfersUnderWay();

private:
    friend class HttpTransfer;
    struct Pool;

    std::shared_ptr<Pool> m_pool;
};

} // namespace tussel
