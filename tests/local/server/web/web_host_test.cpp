#include "local/server/web/web_host.h"
#include "support/log_capture.h"
#include "support/pump.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <list>
#include <thread>

namespace tussel::test {
namespace {

using namespace testing;
using Stopwatch = std::chrono::steady_clock;

/// The time that a request from another address may take while slow clients hold what they can.
constexpr Seconds PROMPTLY{2};

/// Polls until the condition holds, or the time is up.
bool Within(Seconds limit, const std::function<bool()>& condition) {
    const auto end = Stopwatch::now() + std::chrono::duration_cast<Stopwatch::duration>(limit);
    while (!condition()) {
        if (Stopwatch::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

/// A connection from a loopback address of its choice that sends as slowly as it likes. Without TLS it never even
/// begins its handshake.
class SlowClient {
public:
    SlowClient(const char* from, int port, bool secure = false) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            connect(m_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
            throw std::runtime_error(std::string("Unable to connect from ") + from);
        }
        if (secure) {
            m_tls = SSL_new(Context());
            SSL_set_fd(m_tls, m_socket);
            if (SSL_connect(m_tls) != 1) {
                throw std::runtime_error("The host refused the handshake.");
            }
        }
    }
    SlowClient(const SlowClient&) = delete;
    ~SlowClient() {
        SSL_free(m_tls);
        close(m_socket);
    }

    void Send(std::string_view bytes) { SSL_write(m_tls, bytes.data(), static_cast<int>(bytes.size())); }
    /// Blocks until the whole answer is in.
    std::string Answer() {
        std::string answer;
        std::array<char, 4096> buffer{};
        while (!answer.ends_with("pong")) {
            const int size = SSL_read(m_tls, buffer.data(), buffer.size());
            if (size <= 0) {
                break;
            }
            answer.append(buffer.data(), size);
        }
        return answer;
    }
    /// Whatever the host sent last is read past, so the connection serves no further answer.
    bool IsClosed() {
        std::array<char, 4096> buffer{};
        while (true) {
            const ssize_t size = recv(m_socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (size <= 0) {
                return size == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            }
        }
    }

private:
    static SSL_CTX* Context() {
        static const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                               SSL_CTX_free);
        return context.get();
    }

    int m_socket;
    SSL* m_tls = nullptr;
};

/// The host's listening socket, as this process holds it; -1 if there is none.
int ListeningSocket(int port) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int socket = std::stoi(entry.path().filename());
        sockaddr_in address{};
        socklen_t size = sizeof address;
        int listening = 0;
        socklen_t length = sizeof listening;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET &&
            ntohs(address.sin_port) == port &&
            getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) == 0 && listening) {
            return socket;
        }
    }
    return -1;
}

struct WebHostTest : Test {
    void Start(WebHostOptions options = {}) {
        const CertifiedKey authority = MakeCertificateAuthority();
        TrustedCa = authority.Certificate;
        Host.emplace("127.0.0.1", 0, IssueServerCertificate(authority, {"127.0.0.1"}), std::move(options));
        Host->Mount([](const WebRequest&) { return WebReply{.Body = "pong", .ContentType = "text/plain"}; });
        Host->Start();
    }

    HttpClient Client(Seconds timeout = Seconds(15)) const { return HttpClient({TrustedCa, timeout}); }
    HttpResponse Ask(HttpClient& client) const {
        HttpTransfer transfer = client.Get(fmt::format("https://127.0.0.1:{}/ping", Host->Port()));
        PumpUntil([&] { return transfer.Poll(); });
        return transfer.Response();
    }
    HttpResponse Ask() const {
        HttpClient client = Client();
        return Ask(client);
    }

    /// Slow clients that never begin their handshake.
    std::list<SlowClient> Crowd(const char* from, int count) const {
        std::list<SlowClient> crowd;
        for (int i = 0; i < count; ++i) {
            crowd.emplace_back(from, Host->Port());
        }
        return crowd;
    }
    static int ClosedIn(std::list<SlowClient>& crowd) {
        return static_cast<int>(std::ranges::count_if(crowd, &SlowClient::IsClosed));
    }

    LogCapture Logged;
    std::string TrustedCa;
    std::optional<WebHost> Host;
};

TEST_F(WebHostTest, OneAddressHoldsOnlyItsShareWhileAnotherIsAnsweredPromptly) {
    Start({.ConnectionsPerAddress = 4});
    std::list<SlowClient> crowd = Crowd("127.0.0.2", 7);

    EXPECT_TRUE(Within(PROMPTLY, [&] { return ClosedIn(crowd) == 3; }));
    const auto asked = Stopwatch::now();
    EXPECT_TRUE(Ask().IsSuccess());
    EXPECT_LT(Stopwatch::now() - asked, PROMPTLY);
    EXPECT_EQ(ClosedIn(crowd), 3) << "those within the share are held until their time is up";
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

TEST_F(WebHostTest, ConnectionsBeyondTheBoundInAllAreClosed) {
    Start({.ConnectionsInAll = 6, .ConnectionsPerAddress = 4});
    std::list<SlowClient> crowd = Crowd("127.0.0.2", 4);
    crowd.splice(crowd.end(), Crowd("127.0.0.3", 4));

    EXPECT_TRUE(Within(PROMPTLY, [&] { return ClosedIn(crowd) == 2; }));
    EXPECT_FALSE(Within(Seconds(0.2), [&] { return ClosedIn(crowd) > 2; }));
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

TEST_F(WebHostTest, ARequestThatIsNotWholeInTimeIsCutOffHoweverItTrickles) {
    constexpr Seconds REQUEST_TIME{0.5};
    Start({.RequestTime = REQUEST_TIME});
    HttpClient kept = Client();
    ASSERT_TRUE(Ask(kept).IsSuccess());

    {
        SlowClient silent("127.0.0.2", Host->Port());
        const auto start = Stopwatch::now();
        EXPECT_TRUE(Within(REQUEST_TIME * 4, [&] { return silent.IsClosed(); })) << "one that never shakes hands";
        EXPECT_GT(Stopwatch::now() - start, REQUEST_TIME * 0.8);
    }
    for (const bool afterAnAnswer : {false, true}) {
        SlowClient client("127.0.0.2", Host->Port(), /*secure=*/true);
        if (afterAnAnswer) {
            client.Send("GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            ASSERT_THAT(client.Answer(), StartsWith("HTTP/1.1 200"));
        }
        const auto start = Stopwatch::now();
        client.Send("GET /ping HTTP/1.1\r\n");
        EXPECT_TRUE(Within(REQUEST_TIME * 4, [&] {
            client.Send("X: y\r\n");
            return client.IsClosed();
        })) << afterAnAnswer;
        EXPECT_GT(Stopwatch::now() - start, REQUEST_TIME * 0.8) << afterAnAnswer;
    }
    EXPECT_TRUE(Ask(kept).IsSuccess()) << "a client opens a new connection for the one that was closed while idle";
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

TEST_F(WebHostTest, AThreadThatCannotBeHadCostsOnlyItsOwnConnection) {
    std::atomic<int> starts = 0;
    Start({.StartThread = [&](std::function<void()> serve) {
        if (++starts == 2) {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        }
        return std::async(std::launch::async, std::move(serve));
    }});
    HttpClient kept = Client();
    ASSERT_TRUE(Ask(kept).IsSuccess());

    const auto refused = Stopwatch::now();
    EXPECT_FALSE(Ask().IsAnswered());
    EXPECT_LT(Stopwatch::now() - refused, PROMPTLY) << "the connection is closed, not left waiting";
    EXPECT_TRUE(Ask(kept).IsSuccess());
    HttpClient next = Client(Seconds(5));
    EXPECT_TRUE(Ask(next).IsSuccess()) << "the host still takes connections";
    EXPECT_EQ(starts, 3);
    EXPECT_THAT(Logged.Errors(), ElementsAre(HasSubstr("no thread")));
}

TEST_F(WebHostTest, AnAcceptThatFailsCostsTheListenerNothing) {
    Start();
    HttpClient kept = Client();
    ASSERT_TRUE(Ask(kept).IsSuccess());
    const int listening = ListeningSocket(Host->Port());
    ASSERT_GE(listening, 0);

    // The next accept fails, as it does when the system has no memory or files left for a connection.
    shutdown(listening, SHUT_RDWR);
    EXPECT_TRUE(Within(PROMPTLY, [&] { return !Logged.Errors().empty(); }));
    const auto asked = Stopwatch::now();
    HttpClient next = Client(PROMPTLY);
    EXPECT_TRUE(Ask(next).IsSuccess()) << "the port takes connections again";
    EXPECT_LT(Stopwatch::now() - asked, PROMPTLY);
    EXPECT_TRUE(Ask(kept).IsSuccess()) << "and went on serving those it had";
    EXPECT_THAT(Logged.Errors(), ElementsAre(HasSubstr("stopped taking connections")));
}

} // namespace
} // namespace tussel::test
