#include "app/test_game.h"
#include "services/identity/session.h"

#include <gmock/gmock.h>

#include <deque>

namespace tussel {
namespace {

using services::CallbackCookie;
using services::FindModuleSymbol;
using services::Handle;
using enum services::Session::ErrorCode;
using Refusals = std::deque<services::Session::ErrorCode>;

/// While it lives, the publisher's library refuses the next attempts to open a session. The local one never would.
class RefusingPublisher {
public:
    /// "R" for each restore so far, and "N" for each registration of a new player.
    static inline std::string Attempts;

    explicit RefusingPublisher(Refusals refusals) {
        m_refusals = std::move(refusals);
        Attempts.clear();
        services::SetSymbolLookup([](const std::string& symbol) {
            static const std::map<std::string, void*> replaced = {{CONNECT, reinterpret_cast<void*>(&Connect)},
                                                                  {RESTORE, reinterpret_cast<void*>(&Restore)},
                                                                  {REGISTER, reinterpret_cast<void*>(&Register)}};
            return replaced.contains(symbol) ? replaced.at(symbol) : FindModuleSymbol(symbol);
        });
    }
    ~RefusingPublisher() { services::SetSymbolLookup(FindModuleSymbol); }

private:
    using OnFailure = void (*)(CallbackCookie, int);
    using OnRecord = void (*)(CallbackCookie, Handle);
    using OnOpened = void (*)(CallbackCookie);
    using OnTokenRequested = const char* (*)(CallbackCookie);

    static constexpr const char* CONNECT = "Qen_Session_director_connect";
    static constexpr const char* RESTORE = "Qen_Session_Restore_0";
    static constexpr const char* REGISTER = "Qen_Session_RegisterPlayer";

    static void Connect(Handle session, OnFailure onFailure, OnRecord found, OnOpened opened, OnRecord updated,
                        OnTokenRequested requested) {
        m_onFailure = onFailure ? onFailure : m_onFailure;
        reinterpret_cast<decltype(&Connect)>(FindModuleSymbol(CONNECT))(session, onFailure, found, opened, updated,
                                                                        requested);
    }
    static void Restore(Handle session, CallbackCookie success, CallbackCookie failure) {
        Attempts += 'R';
        Open(RESTORE, session, success, failure);
    }
    static void Register(Handle session, CallbackCookie success, CallbackCookie failure) {
        Attempts += 'N';
        Open(REGISTER, session, success, failure);
    }
    static void Open(const char* symbol, Handle session, CallbackCookie success, CallbackCookie failure) {
        if (m_refusals.empty()) {
            return reinterpret_cast<decltype(&Restore)>(FindModuleSymbol(symbol))(session, success, failure);
        }
        const auto code = m_refusals.front();
        m_refusals.pop_front();
        m_onFailure(failure, static_cast<int>(code));
    }

    static inline Refusals m_refusals;
    static inline OnFailure m_onFailure;
};

TEST(SessionFailures, AreRetriedOrEndOnTheirMessage) {
    struct Case {
        Refusals Refused;
        const char* Attempts;
        /// Empty for reaching the menu.
        std::string Message = {};
    };
    const Case cases[] = {
        {{ErrorNetworkFailure, ErrorOtherReason}, "RRR"},
        {{ErrorPlayerDeleted}, "RN"},
        {{ErrorPlayerNotFound, ErrorSessionAlreadyInitialized}, "RNR"},
        {{ErrorPlayerNotFound, ErrorPlayerNotFound}, "RN", "SOMETHING WENT WRONG"},
        {{ErrorNotAvailable}, "R", "SOMETHING WENT WRONG"},
        {{ErrorBanned}, "R", "ACCOUNT BANNED"},
    };
    test::MenuGame game;
    for (const Case& each : cases) {
        game.Restart();
        const RefusingPublisher publisher(each.Refused);
        if (each.Message.empty()) {
            game.WaitForMenu();
        } else {
            game.Run(5);
            EXPECT_TRUE(game.Shows(each.Message)) << each.Message;
        }
        EXPECT_EQ(publisher.Attempts, each.Attempts);
    }
    game.Shot("login_banned");
}

} // namespace
} // namespace tussel
