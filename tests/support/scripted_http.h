#pragma once

#include <functional>
#include <list>
#include <string>

namespace tussel::test {

/// A plain HTTP port on loopback whose every answer the test writes itself, on the test's own thread.
class ScriptedHttp {
public:
    class Exchange {
    public:
        explicit Exchange(int socket) : m_socket(socket) {}
        Exchange(const Exchange&) = delete;
        ~Exchange() { Close(); }

        /// The request as it arrived: head and body.
        std::string Request;

        void Reply(int status, const std::string& body = "{}");
        void SendRaw(const std::string& bytes) const;
        void Close();

    private:
        friend class ScriptedHttp;
        void Receive();
        bool IsComplete() const;

        int m_socket;
        bool m_taken = false;
    };

    /// `pump` moves the client's transfers on.
    explicit ScriptedHttp(std::function<void()> pump);
    ScriptedHttp(const ScriptedHttp&) = delete;
    ~ScriptedHttp() { StopListening(); }

    int Port() const { return m_port; }
    /// Pumps until a request that contains the text has arrived. Each is handed out once.
    Exchange& Take(std::string_view text);
    /// Further connections are refused.
    void StopListening();

private:
    std::function<void()> m_pump;
    int m_listener;
    int m_port = 0;
    std::list<Exchange> m_exchanges;
};

} // namespace tussel::test
