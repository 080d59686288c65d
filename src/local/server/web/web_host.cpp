#include "local/server/web/web_host.h"

#include "base/log.h"
#include "base/text.h"
#include "local/server/web/openssl_handles.h"

#include <httplib.h>

#include <forward_list>
#include <future>
#include <set>

namespace tussel {
namespace {

constexpr int NOT_FOUND = 404;
constexpr int LENGTH_REQUIRED = 411;
constexpr int SERVER_ERROR = 500;
/// Longer than the pause between a client's requests for the time, so that its connection stays open.
constexpr int KEEP_ALIVE_SECONDS = 20;

/// A kept connection occupies its thread, so a pool of fixed size would starve the clients that come late.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        m_threads.remove_if(
            [](const auto& thread) { return thread.wait_for(Seconds(0)) == std::future_status::ready; });
        m_threads.push_back(std::async(std::launch::async, std::move(serve)));
    }
    void shutdown() override { m_threads.clear(); }

private:
    std::list<std::future<void>> m_threads;
};

/// The sockets being served. The library does not tell them, and when stopped it would wait for each idle one to
/// time out. A socket is listed for as long as its TLS state lives, which ends just before it is closed.
class OpenConnections {
public:
    void Watch(SSL_CTX* context) {
        SSL_CTX_set_app_data(context, this);
        SSL_CTX_set_info_callback(context, OnProgress);
    }

    /// Also those that are yet to come.
    void DropAll() {
        const std::lock_guard lock(m_mutex);
        m_dropping = true;
        for (const int socket : m_sockets) {
            shutdown(socket, SHUT_RDWR);
        }
    }

private:
    struct Listing {
        OpenConnections* List;
        int Socket;
    };

    static void OnProgress(const SSL* tls, int, int) {
        static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, OnFreed);
        if (SSL_get_ex_data(tls, slot)) {
            return;
        }
        auto* list = static_cast<OpenConnections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(tls)));
        const int socket = SSL_get_fd(tls);
        SSL_set_ex_data(const_cast<SSL*>(tls), slot, new Listing{list, socket});
        const std::lock_guard lock(list->m_mutex);
        list->m_sockets.insert(socket);
        if (list->m_dropping) {
            shutdown(socket, SHUT_RDWR);
        }
    }

    static void OnFreed(void*, void* data, CRYPTO_EX_DATA*, int, long, void*) {
        if (const std::unique_ptr<Listing> listing{static_cast<Listing*>(data)}) {
            const std::lock_guard lock(listing->List->m_mutex);
            listing->List->m_sockets.erase(listing->Socket);
        }
    }

    std::mutex m_mutex;
    std::set<int> m_sockets;
    bool m_dropping = false;
};

/// The size of a chunked or compressed body is not known before it has been read, so it could not be limited.
httplib::Server::HandlerResponse RefuseUnsizedBody(const httplib::Request& request, httplib::Response& response) {
    const bool unsized = request.method != "GET" && !request.has_header("Content-Length");
    if (unsized || request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding")) {
        response.status = LENGTH_REQUIRED;
        return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

} // namespace

std::string WebRequest::Header(std::string_view name) const {
    const auto found =
        std::ranges::find_if(Headers, [&](const HttpHeader& header) { return EqualsIgnoreCase(header.Name, name); });
    return found != Headers.end() ? found->Value : std::string();
}

class WebHost::Listener : private httplib::SSLServer {
public:
    Listener(const std::string& address, int port, const CertifiedKey& certificate)
        : SSLServer(openssl::ReadCertificate(certificate.Certificate).get(),
                    openssl::ReadPrivateKey(certificate.PrivateKey).get()) {
        openssl::Check(is_valid());
        m_connections.Watch(ssl_context());
        Configure();
        m_port = port == 0 ? bind_to_any_port(address) : (bind_to_port(address, port) ? port : -1);
        if (m_port < 0) {
            throw std::runtime_error(fmt::format("Unable to listen on {}, port {}.", address, port));
        }
        // The library's backlog of five is less than one client opens at its login.
        ::listen(svr_sock_, SOMAXCONN);
    }

    ~Listener() override {
        if (!m_accepting.valid()) {
            close(svr_sock_);
            return;
        }
        stop();
        m_connections.DropAll();
        m_accepting.wait();
    }

    int Port() const { return m_port; }

    void Mount(WebService service) {
        const std::lock_guard lock(m_mutex);
        m_services.push_front(std::move(service));
    }

    void Start() {
        m_accepting = std::async(std::launch::async, [this] { listen_after_bind(); });
        // A stop that came before the thread runs would be missed.
        while (!is_running() && m_accepting.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        }
    }

private:
    void Configure() {
        new_task_queue = [] { return new ThreadPerConnection; };
        // The default would let a second server share the port unnoticed.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_tcp_nodelay(true);
        set_keep_alive_max_count(std::numeric_limits<int>::max());
        set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
        set_payload_max_length(LARGEST_BODY);
        set_pre_routing_handler(RefuseUnsizedBody);
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        Get(".*", serve);
        Post(".*", serve);
    }

    void Serve(const httplib::Request& raw, httplib::Response& response) {
        WebRequest request{.Method = raw.method, .Path = raw.path, .Target = raw.target, .Body = raw.body};
        for (const auto& [name, value] : raw.headers) {
            request.Headers.push_back({name, value});
        }
        WebReply reply{SERVER_ERROR};
        Log::Guarded("serving a request", [&] { reply = Answer(request); });
        response.status = reply.Status;
        response.set_content(reply.Body, reply.ContentType);
    }

    WebReply Answer(const WebRequest& request) {
        std::unique_lock lock(m_mutex);
        // A list that only grows at its front can be walked while it does.
        auto service = m_services.begin();
        lock.unlock();
        for (; service != m_services.end(); ++service) {
            if (auto reply = (*service)(request)) {
                return std::move(*reply);
            }
        }
        return {NOT_FOUND};
    }

    int m_port = 0;
    OpenConnections m_connections;
    std::mutex m_mutex;
    std::forward_list<WebService> m_services;
    std::future<void> m_accepting;
};

WebHost::WebHost(const std::string& address, int port, const CertifiedKey& certificate)
    : m_listener(std::make_unique<Listener>(address, port, certificate)) {}

WebHost::~WebHost() = default;

int WebHost::Port() const {
    return m_listener->Port();
}

void WebHost::Mount(WebService service) {
    m_listener->Mount(std::move(service));
}

void WebHost::Start() {
    m_listener->Start();
}

} // namespace tussel
