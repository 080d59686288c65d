/*
 * Makes the publisher's library fail in chosen ways and checks what the game does next: try again,
 * show a message, or log a code it has no name for. ReplacedEntries redirects the lookup of
 * library symbols, and each of the three classes after it holds one to put its own static
 * functions in place. Their Connect functions catch the callbacks that the game hands over and
 * still call the real entry. A replacement must therefore exist before the game makes the
 * connection it is meant to catch.
 */
#include "app/state/scene_names.h"
#include "app/test_game.h"
#include "services/identity/session.h"
#include "services/legal/tos_dialog.h"

#include <gmock/gmock.h>

#include <deque>

namespace tussel {
namespace {

using services::CallbackCookie;
using services::FindModuleSymbol;
using services::Handle;
using enum services::Session::ErrorCode;
using Refusals = std::deque<services::Session::ErrorCode>;

/// While it lives, these functions stand in for those of the publisher's library that have their names.
class ReplacedEntries {
public:
    explicit ReplacedEntries(std::map<std::string, void*> replaced) {
        // The lookup owns its copy of the map, so it does not depend on the constructor's
        // argument. Symbols that are not in the map resolve as usual.
        services::SetSymbolLookup([replaced = std::move(replaced)](const std::string& symbol) {
            const auto found = replaced.find(symbol);
            return found != replaced.end() ? found->second : FindModuleSymbol(symbol);
        });
    }
    // A copy would put the plain lookup back when it is destroyed, while the original still counts
    // on its replacements.
    ReplacedEntries(const ReplacedEntries&) = delete;
    ReplacedEntries& operator=(const ReplacedEntries&) = delete;
    // Puts back the plain lookup and not whichever was set before, so two of these must not
    // overlap: the end of one would also end the other.
    ~ReplacedEntries() { services::SetSymbolLookup(FindModuleSymbol); }
};

/// While it lives, the publisher's library refuses the next attempts to open a session. The local one never would.
class RefusingPublisher {
public:
    /// "R" for each restore so far, and "N" for each registration of a new player.
    static inline std::string Attempts;

    explicit RefusingPublisher(Refusals refusals) {
        m_refusals = std::move(refusals);
        // The string is static and still holds the letters of the previous case.
        Attempts.clear();
    }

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
        // A null callback leaves the stored one alone, because Open calls it without a check.
        m_onFailure = onFailure ? onFailure : m_onFailure;
        // Asks FindModuleSymbol directly, since the replaced lookup would return this very
        // function and the call would never end.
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
    // Uses up one refusal for each attempt, whether it restores or registers, and lets the attempt
    // through to the library once none are left. Restore and Register have the same signature, so
    // one cast serves both.
    static void Open(const char* symbol, Handle session, CallbackCookie success, CallbackCookie failure) {
        if (m_refusals.empty()) {
            return reinterpret_cast<decltype(&Restore)>(FindModuleSymbol(symbol))(session, success, failure);
        }
        const auto code = m_refusals.front();
        // The code leaves the queue before the callback runs. If the callback starts another
        // attempt at once, that attempt meets the next refusal and not the same one again.
        m_refusals.pop_front();
        m_onFailure(failure, static_cast<int>(code));
    }

    // Static because the library's entries are plain functions, which carry no object to keep the
    // state in.
    static inline Refusals m_refusals;
    static inline OnFailure m_onFailure;
    const ReplacedEntries m_entries{{{CONNECT, reinterpret_cast<void*>(&Connect)},
                                     {RESTORE, reinterpret_cast<void*>(&Restore)},
                                     {REGISTER, reinterpret_cast<void*>(&Register)}}};
};

/// While it lives, the terms dialog tells of a state that this build has no name for whenever it is declined.
class UnnamedDecline {
public:
    static constexpr std::int32_t STATE = 7;

private:
    using OnState = void (*)(CallbackCookie, std::int32_t);
    using OnError = void (*)(CallbackCookie, std::int32_t, const char*);

    static constexpr const char* CONNECT = "Qen_TosDialog_director_connect";

    static void Connect(Handle dialog, OnState initialized, OnState dismissed, OnError failed) {
        m_dismissed = dismissed;
        // Hands the library this class's Dismissed in place of the game's callback, which is kept
        // to be called from there.
        reinterpret_cast<decltype(&Connect)>(FindModuleSymbol(CONNECT))(dialog, initialized, &Dismissed, failed);
    }
    static void Dismissed(CallbackCookie cookie, std::int32_t state) {
        constexpr auto ACCEPTED = static_cast<std::int32_t>(services::TosDialog::TosState::TosStateAccepted);
        // Accepting passes through unchanged, and any other state reaches the game as 7.
        m_dismissed(cookie, state == ACCEPTED ? state : STATE);
    }

    static inline OnState m_dismissed;
    const ReplacedEntries m_entries{{{CONNECT, reinterpret_cast<void*>(&Connect)}}};
};

/// While it lives, the publisher's library fails every question about an erasure with a code that this build has no
/// name for.
class UnnamedErasureFailure {
public:
    static constexpr std::int32_t CODE = 9;

private:
    using OnState = void (*)(CallbackCookie, Handle);
    using OnError = void (*)(CallbackCookie, std::int32_t, const char*);
    using OnCancelled = void (*)(CallbackCookie);

    static constexpr const char* CONNECT = "Qen_Eraser_director_connect";
    static constexpr const char* GET_STATE = "Qen_Eraser_GetErasureState";

    static void Connect(Handle eraser, OnState state, OnError failed, OnCancelled cancelled) {
        m_failed = failed;
        reinterpret_cast<decltype(&Connect)>(FindModuleSymbol(CONNECT))(eraser, state, failed, cancelled);
    }
    // Answers within the call and never asks the library, so the callback must have been caught by
    // Connect before.
    static void GetState(Handle, CallbackCookie, CallbackCookie failure) { m_failed(failure, CODE, "no state"); }

    static inline OnError m_failed;
    const ReplacedEntries m_entries{
        {{CONNECT, reinterpret_cast<void*>(&Connect)}, {GET_STATE, reinterpret_cast<void*>(&GetState)}}};
};

TEST(SessionFailures, AreRetriedOrEndOnTheirMessage) {
    struct Case {
        Refusals Refused;
        const char* Attempts;
        /// Empty for reaching the menu.
        std::string Message = {};
    };
    // The letters follow from the refusals. In the third case the restore finds no player, the
    // registration is told that a session already exists, and the next restore meets an empty
    // queue and succeeds: "RNR". Two refusals that only call for another try give "RRR", the third
    // of which gets through.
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
            // There is no menu to wait for here, so the game runs for a fixed time before the
            // message is looked for.
            game.Run(5);
            EXPECT_TRUE(game.Shows(each.Message)) << each.Message;
        }
        EXPECT_EQ(publisher.Attempts, each.Attempts);
    }
    // The last case is the ban, so its message is still on screen.
    game.Shot("login_banned");
}

TEST(SessionFailures, ThoseWithoutANameAreLoggedByTheirNumberAndStopTheStart) {
    const auto unnamed = static_cast<services::Session::ErrorCode>(42);
    const std::pair<Refusals, const char*> cases[] = {
        {{unnamed}, "Failed to restore session: 42"},
        {{ErrorPlayerNotFound, unnamed}, "Failed to register player: 42"},
    };
    test::MenuGame game;
    // In the second case the restore uses up ErrorPlayerNotFound, which leaves the unnamed code
    // for the registration that follows.
    for (const auto& [refused, logged] : cases) {
        game.Restart();
        const RefusingPublisher publisher(refused);
        game.Run(5);
        EXPECT_EQ(game.Logged.Count(logged), 1) << logged;
        EXPECT_EQ(World::Current().SceneName(), SceneNames::LOGIN);
    }
}

TEST(TermsOfService, ADeclineInAStateWithoutANameIsLoggedByItsNumber) {
    test::TestGame game;
    // Exists before Drive lets the game go on to the dialog, so that the dialog connects through
    // the replacement.
    const UnnamedDecline decline;
    game.Drive("wait-text DECLINE\n tap-text DECLINE\n wait-text DECLINE");
    EXPECT_EQ(game.Logged.Count(fmt::format("TOS declined: {}", UnnamedDecline::STATE)), 1);
}

TEST(Erasure, AFailedQuestionWhoseCodeHasNoNameIsLoggedByItsNumber) {
    test::MenuGame game;
    const UnnamedErasureFailure failing;
    // Starts the game over with the replacement in place, so that the new start asks its question
    // of GetState.
    game.Restart();
    game.WaitForMenu();
    // Compares the whole list, so this failure must be the only error, and it has not kept the
    // game from the menu.
    EXPECT_EQ(game.Logged.Errors(),
              std::vector{fmt::format("Failed to get the erasure state: {} no state", UnnamedErasureFailure::CODE)});
}

} // namespace
} // namespace tussel
