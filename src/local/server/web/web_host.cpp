#include "local/server/web/web_host.h"

#include "base/log.h"
#include "base/text.h"
#include "local/server/web/openssl_handles.h"

#include <httplib.h>
#include <netdb.h>

#include <array>
#include <atomic>
#include <cmath>
#include <csignal>
#include <forward_list>
#include <map>
#include <thread>

namespace tussel {
namespace {

constexpr int NOT_FOUND = 404;
constexpr int LENGTH_REQUIRED = 411;
constexpr int SERVER_ERROR = 500;
constexpr int SERVICE_UNAVAILABLE = 503;
/// How often the listening thread looks for overdue requests while no connection arrives.
constexpr auto OVERDUE_CHECK = std::chrono::milliseconds(100);
/// Between attempts to take the port again once accepting has failed.
constexpr auto RELISTEN_PAUSE = std::chrono::milliseconds(100);

using Instant = std::chrono::steady_clock::time_point;

/// Set while a connection's task runs on this thread only to close its connection.
thread_local bool refusingHere = false;

/// Only the library's task for a connection knows its socket, so a connection is refused by running that task here and
/// having its TLS end as soon as it begins.
void Refuse(const std::function<void()>& serve) {
    refusingHere = true;
    Log::Guarded("closing a refused connection", serve);
    refusingHere = false;
}

/// As a number, so that all connections from one address count together. Empty if the peer has gone.
std::string PeerAddress(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    std::array<char, NI_MAXHOST> text{};
    auto* address = reinterpret_cast<sockaddr*>(&peer);
    if (getpeername(socket, address, &size) != 0 ||
        getnameinfo(address, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) != 0) {
        return {};
    }
    return text.data();
}

/// The sockets being served, with their peers and the time by which each must deliver its next request. The library
/// tells none of this, and when stopped it would wait for each idle one to time out. A socket is listed as its TLS
/// begins, for as long as its TLS state lives, which ends just before it is closed. A listed socket that is shut down
/// ends its connection at once, however slowly its peer sends.
class OpenConnections {
public:
    explicit OpenConnections(const WebHostOptions& options) : m_options(options) {}

    void Watch(SSL_CTX* context) {
        SSL_CTX_set_app_data(context, this);
        SSL_CTX_set_info_callback(context, OnProgress);
    }

    /// Also those that are yet to come.
    void DropAll() {
        const std::lock_guard lock(m_mutex);
        m_dropping = true;
        for (const auto& [socket, connection] : m_sockets) {
            shutdown(socket, SHUT_RDWR);
        }
    }

    /// From now, the connection has the time of a request to deliver its next one whole.
    void AwaitRequest(const SSL* tls) {
        const std::lock_guard lock(m_mutex);
        if (const auto found = Find(tls); found != m_sockets.end()) {
            found->second.Deadline = NextDeadline();
        }
    }
    /// Its service's time is not the client's to answer for. False if the connection was cut off at its deadline just
    /// as the request came whole: its client hears no answer, and asks again on another connection.
    bool RequestArrived(const SSL* tls) {
        const std::lock_guard lock(m_mutex);
        const auto found = Find(tls);
        if (found == m_sockets.end()) {
            return true;
        }
        found->second.Deadline.reset();
        return !found->second.IsCutOff;
    }

    void DropOverdue() {
        const Instant now = std::chrono::steady_clock::now();
        const std::lock_guard lock(m_mutex);
        for (auto& [socket, connection] : m_sockets) {
            if (connection.Deadline && *connection.Deadline < now) {
                connection.Deadline.reset();
                connection.IsCutOff = true;
                shutdown(socket, SHUT_RDWR);
            }
        }
    }

private:
    struct Listing {
        OpenConnections* List;
        int Socket;
    };
    struct Connection {
        std::string Peer;
        std::optional<Instant> Deadline;
        bool IsCutOff = false;
    };

    static void OnProgress(const SSL* tls, int, int) {
        static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, OnFreed);
        if (SSL_get_ex_data(tls, slot)) {
            return;
        }
        auto* list = static_cast<OpenConnections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(tls)));
        const int socket = SSL_get_fd(tls);
        SSL_set_ex_data(const_cast<SSL*>(tls), slot, new Listing{list, socket});
        list->Open(socket);
    }

    static void OnFreed(void*, void* data, CRYPTO_EX_DATA*, int, long, void*) {
        if (const std::unique_ptr<Listing> listing{static_cast<Listing*>(data)}) {
            listing->List->Close(listing->Socket);
        }
    }

    void Open(int socket) {
        std::string peer = PeerAddress(socket);
        const std::lock_guard lock(m_mutex);
        const int fromPeer = ++m_connectionsFrom[peer];
        m_sockets[socket] = {std::move(peer), NextDeadline()};
        if (m_dropping || refusingHere || fromPeer > m_options.ConnectionsPerAddress) {
            shutdown(socket, SHUT_RDWR);
        }
    }

    void Close(int socket) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_sockets.find(socket);
        if (found == m_sockets.end()) {
            return;
        }
        if (--m_connectionsFrom[found->second.Peer] == 0) {
            m_connectionsFrom.erase(found->second.Peer);
        }
        m_sockets.erase(found);
    }

    /// A request whose headers were malformed has no TLS state to tell, and its connection keeps the time that it had.
    /// Called with the mutex held.
    std::map<int, Connection>::iterator Find(const SSL* tls) {
        return tls ? m_sockets.find(SSL_get_fd(tls)) : m_sockets.end();
    }

    /// For a request that may begin now.
    Instant NextDeadline() const {
        return std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(m_options.RequestTime);
    }

    const WebHostOptions& m_options;
    std::mutex m_mutex;
    std::map<int, Connection> m_sockets;
    std::map<std::string, int> m_connectionsFrom;
    bool m_dropping = false;
};

/// The threads that serve connections. They outlive a task queue, since the library ends its queue when it gives up
/// the port, and a port that is taken again goes on serving them; the host waits for them when it goes.
using Workers = std::list<std::future<void>>;

/// A kept connection occupies its thread between requests, so each has a thread of its own, up to the bound. The
/// listening thread closes those beyond it, and any for which no thread can be had, and goes on.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    ThreadPerConnection(const WebHostOptions& options, OpenConnections& connections, Workers& threads)
        : m_options(options), m_connections(connections), m_threads(threads) {}

    void enqueue(std::function<void()> serve) override {
        m_connections.DropOverdue();
        m_threads.remove_if(
            [](const auto& thread) { return thread.wait_for(Seconds(0)) == std::future_status::ready; });
        if (std::ssize(m_threads) >= m_options.ConnectionsInAll) {
            Refuse(serve);
            return;
        }
        std::future<void> thread;
        try {
            thread = m_options.StartThread(serve);
        } catch (const std::exception& failure) {
            Log::Error("Closed a connection, since no thread could be had for it: {}", failure.what());
            Refuse(serve);
            return;
        }
        m_threads.push_back(std::move(thread));
    }
    void on_idle() override { m_connections.DropOverdue(); }
    void shutdown() override {}

private:
    const WebHostOptions& m_options;
    OpenConnections& m_connections;
    Workers& m_threads;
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
    Listener(const std::string& address, int port, const CertifiedKey& certificate, WebHostOptions options)
        : SSLServer(openssl::ReadCertificate(certificate.Certificate).get(),
                    openssl::ReadPrivateKey(certificate.PrivateKey).get()),
          m_address(address), m_options(std::move(options)) {
        openssl::Check(is_valid());
        m_connections.Watch(ssl_context());
        Configure();
        m_port = Bind(port);
        if (m_port < 0) {
            throw std::runtime_error(fmt::format("Unable to listen on {}, port {}.", address, port));
        }
        // Our own shutdowns of overdue sockets can meet a write of the library's, which must fail and not end the
        // process.
        std::signal(SIGPIPE, SIG_IGN);
    }

    ~Listener() override {
        if (!m_accepting.valid()) {
            close(svr_sock_);
            return;
        }
        m_stopping = true;
        m_connections.DropAll();
        // A stop is missed while the port is being taken again, so it is repeated until accepting has ended; the
        // library's stop takes the socket, and may not be given none.
        do {
            if (svr_sock_ != INVALID_SOCKET) {
                stop();
            }
        } while (m_accepting.wait_for(RELISTEN_PAUSE) != std::future_status::ready);
        m_threads.clear();
    }

    int Port() const { return m_port; }

    void Mount(WebService service) {
        const std::lock_guard lock(m_mutex);
        m_services.push_front(std::move(service));
    }

    void Start() {
        m_accepting = std::async(std::launch::async, [this] { Accept(); });
        // A stop that came before the thread runs would be missed.
        while (!is_running() && m_accepting.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        }
    }

private:
    /// The port taken, or -1; 0 takes a free one.
    int Bind(int port) {
        const int bound = port == 0 ? bind_to_any_port(m_address) : (bind_to_port(m_address, port) ? port : -1);
        if (bound >= 0) {
            // The library's backlog of five is less than one client opens at its login.
            ::listen(svr_sock_, SOMAXCONN);
        }
        return bound;
    }

    /// The library gives up the port when an accept fails for want of memory or of files in the whole system, so it
    /// is taken again: such a moment costs the connections that it turned away, and never the listener.
    void Accept() {
        while (!listen_after_bind() && !m_stopping) {
            Log::Error("Port {} stopped taking connections, since accepting one failed; it is taken again.", m_port);
            while (!m_stopping && Bind(m_port) < 0) {
                std::this_thread::sleep_for(RELISTEN_PAUSE);
            }
        }
    }

    void Configure() {
        new_task_queue = [this] { return new ThreadPerConnection(m_options, m_connections, m_threads); };
        // The default would let a second server share the port unnoticed.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_tcp_nodelay(true);
        set_keep_alive_max_count(std::numeric_limits<int>::max());
        // An idle connection is dropped once its next request is due, mostly by our own check of the deadlines; the
        // library's wait, in whole seconds, is only kept from outlasting it.
        set_keep_alive_timeout(static_cast<time_t>(std::ceil(m_options.RequestTime.count())));
        set_idle_interval(OVERDUE_CHECK);
        // The library tells its logger of each answer once it has been sent.
        set_logger([this](const httplib::Request& request, const httplib::Response&) {
            m_connections.AwaitRequest(request.ssl);
        });
        set_payload_max_length(LARGEST_BODY);
        set_pre_routing_handler(RefuseUnsizedBody);
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        Get(".*", serve);
        Post(".*", serve);
    }

    void Serve(const httplib::Request& raw, httplib::Response& response) {
        if (!m_connections.RequestArrived(raw.ssl)) {
            response.status = SERVICE_UNAVAILABLE;
            return;
        }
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

    std::string m_address;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    WebHostOptions m_options;
    OpenConnections m_connections{m_options};
    std::mutex m_mutex;
    std::forward_list<WebService> m_services;
    Workers m_threads;
    std::future<void> m_accepting;
};

WebHost::WebHost(const std::string& address, int port, const CertifiedKey& certificate, WebHostOptions options)
    : m_listener(std::make_unique<Listener>(address, port, certificate, std::move(options))) {}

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
