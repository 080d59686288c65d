/*
 * Drives one native session from its making to its disposal. The public constructor makes the
 * native object and passes it to the private one, which connects the directors that carry the
 * library's reports back to handlers. After that, reads go through Call and requests with handlers
 * through Start, both on m_session. Attach pins a long-lived handler that shares Guard with
 * disposal, so a token request and a release never overlap. Dispose disconnects the directors
 * first, then frees the native objects, then releases the pending calls.
 */
#pragma once

/// The player's identity at the publisher. It is open once RegisterPlayer, Login or Restore has succeeded; each of
/// them reports through exactly one of its two handlers.

#include "base/fields.h"
#include "services/containers/native_list.h"
#include "services/identity/player.h"

namespace tussel::services {

class Session final : public IdentitySessionBase, Stubs<"Session"> {
public:
    enum class ErrorCode {
        ErrorInvalidParameters,
        ErrorPlayerNotFound,
        ErrorPlayerDeleted,
        ErrorNotAvailable,
        ErrorNetworkFailure,
        ErrorSessionAlreadyInitialized,
        ErrorBanned,
        ErrorOtherReason
    };
    enum class IdType { PlayerId, SocialNetworkId, PlatformGamesId, DummyId };

    using NewSessionSuccessCallback = Handler<"NewSessionSuccessCallback", void()>;
    using FailureCallback = Handler<"FailureCallback", void(ErrorCode)>;
    using FindPlayersSuccessCallback = Handler<"FindPlayersSuccessCallback", void(std::map<std::string, OtherPlayer>)>;
    using UpdateAccessTokenCallback = Handler<"UpdateAccessTokenCallback", void(AccessToken)>;
    using AttachedTokenUpdateRequestedCallback = Handler<"AttachedTokenUpdateRequestedCallback", Text(), INTERIM>;

    // Throws NativeError if the library returns no session or has reported an error by the end of
    // the making.
    explicit Session(const IdentitySessionParameters& parameters);
    // Waits for a token request that is running, then marks Guard as disposed. After Dispose() the
    // same release runs a second time, so whatever ReleaseNative() calls has to bear repetition.
    ~Session() override;
    // A second call does nothing. It blocks while another thread is inside the token request
    // handler, but the handler itself may call it, since the mutex is recursive.
    void Dispose();

    static bool HasRestorableSession() { return Static<"HasRestorableSession", bool>(); }
    static Text GetEnvironment(const IdentitySessionParameters& of) {
        return Static<"GetEnvironment", Text, RAISE>(of);
    }

    void RegisterPlayer(const NewSessionSuccessCallback& onSuccess, const FailureCallback& onFailure) const {
        Start<"RegisterPlayer">(onSuccess, onFailure);
    }
    void Login(const NetworkCredentials& credentials, const NewSessionSuccessCallback& onSuccess,
               const FailureCallback& onFailure) const {
        Start<"Login", RAISE>(credentials, onSuccess, onFailure);
    }
    void Restore(const NewSessionSuccessCallback& onSuccess, const FailureCallback& onFailure) const {
        Start<"Restore_0">(onSuccess, onFailure);
    }
    // Takes a refresh token from the caller, where the overload above passes none. The text
    // argument is why this one is marked RAISE.
    void Restore(const Text& refreshToken, const NewSessionSuccessCallback& onSuccess,
                 const FailureCallback& onFailure) const {
        Start<"Restore_1", RAISE>(refreshToken, onSuccess, onFailure);
    }
    /// Joins a session that someone else drives. `onRequest` may be empty, and replaces that of an earlier call.
    void Attach(const AttachedTokenUpdateRequestedCallback& onRequest, const FailureCallback& onFailure);

    void FindPlayers(IdType type, const TextList& ids, const FindPlayersSuccessCallback& onSuccess,
                     const FailureCallback& onFailure) const {
        Start<"FindPlayers", RAISE>(type, ids, onSuccess, onFailure);
    }
    void UpdateAccessToken(const UpdateAccessTokenCallback& onSuccess, const FailureCallback& onFailure) const {
        Start<"UpdateAccessToken_0">(onSuccess, onFailure);
    }
    // Goes through Call with no handler, so the caller learns of no outcome here. Use the overload
    // above when the new token or a failure matters.
    void UpdateAccessToken() const { Call<"UpdateAccessToken_1">(); }

    /// A new proxy of the session's one player. It stays usable when the session is dropped or disposed.
    std::shared_ptr<Player> GetCurrentPlayer() const;
    AccessToken GetAccessToken() const { return Call<"GetAccessToken", AccessToken>(); }
    Text GetRefreshToken() const { return Call<"GetRefreshToken", Text>(); }
    Text GetEncodedAppEnv() const { return Call<"GetEncodedAppEnv", Text>(); }
    std::uint64_t GetSessionId() const { return Call<"GetSessionId", std::uint64_t>(); }
    Text GetAccountId() const override { return Call<"GetAccountId", Text>(); }
    Text GetSharedAccountId() const override { return Call<"GetSharedAccountId", Text>(); }
    Text GetAccessTokenString() const override { return Call<"GetAccessTokenString", Text>(); }
    /// A copy.
    IdentitySessionParameters GetParams() const override;

private:
    // Defined in session.cpp; std::shared_ptr accepts an incomplete type, which keeps the mutex
    // out of this header.
    struct Guard;

    // The base is initialised first and downcasts `sharedPtr` before it is moved into the field.
    // Moving it any earlier would leave the base with an empty pointer.
    explicit Session(SessionSharedPtr sharedPtr);
    // True passes a report function for each of the five handler kinds, false passes five nulls.
    // It calls through m_session, so disconnecting has to come before ReleaseNative().
    void ConnectDirectors(bool connected) const;
    // The caller must hold Guard's mutex. Disposed is set before anything is freed, so a request
    // handler that gets the lock later returns an empty text and does not run the caller's
    // function.
    void ReleaseNative();

    template <Literal Member, class Result = void, class... Args> Result Call(const Args&... args) const {
        return Static<Member, Result>(m_session, args...);
    }
    // Start<"Login", RAISE>(credentials, ...) looks up the "Login" entry of "Session" and passes
    // the mark on to StartCall. Without a mark it is LEAVE, as in RegisterPlayer, whose only
    // arguments are handlers.
    template <Literal Member, After Mark = LEAVE, class... Args> void Start(const Args&... args) const {
        StartCall(m_session, EntryOf<"Session", Member>::Get(), Mark, args...);
    }

    // Must stay declared before m_session, whose initialiser reads it: members are initialised in
    // the order of declaration.
    SessionSharedPtr m_sessionSharedPtr;
    NativeObject m_session;
    std::shared_ptr<Guard> m_guard;
    // Zero until the first Attach. Each Attach puts its new cookie here and releases the one it
    // replaces.
    CallbackCookie m_attachedTokenUpdatedCookie = 0;
};

TUSSEL_ENUM_NAMES(Session::ErrorCode, ErrorInvalidParameters, ErrorPlayerNotFound, ErrorPlayerDeleted,
                  ErrorNotAvailable, ErrorNetworkFailure, ErrorSessionAlreadyInitialized, ErrorBanned, ErrorOtherReason)

} // namespace tussel::services
